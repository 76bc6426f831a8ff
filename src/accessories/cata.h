#pragma once

#include "common/WindowRegistry.h"
#include "platform/forms/ControlTable.h"

#include <vector>

namespace vantor {

// The product catalogue: nine products, a picture and three lines each, one button a
// product, and RETURN. It keeps nothing beyond what its controls show, so every opening
// starts on the introduction.
class cata : public SingleWindow {
public:
    explicit cata(Context& context);
    // Makes ahead, out of sight, what the window's first opening would otherwise make.
    static void prepare();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command10_Click();  // entry 9
    void Command9_Click();   // RETURN

    const Controls& controls() const { return controls_; }

protected:
    FormWindow* buildForm() override;
    void formUnloaded() override { controls_ = Controls(); }

private:
    // The window before its controls: caption, size, colours, background.
    static FormWindow* newForm();
    // The window's controls, the same at every opening: made once per run.
    static const std::vector<ControlRow>& design();
    static std::vector<ControlRow> rows();
    void showEntry(int entry);

    Controls controls_;
};

} // namespace vantor
