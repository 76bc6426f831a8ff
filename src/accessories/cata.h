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
    static std::vector<ControlRow> rows();
    void showEntry(int entry);

    Controls controls_;
};

} // namespace vantor
