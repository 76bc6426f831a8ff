#pragma once

#include "common/WindowRegistry.h"
#include "platform/forms/ControlTable.h"

#include <vector>

namespace vantor {

// The about box: the program's author and publisher, with the publisher's address and
// telephone, and EXIT. It keeps no state.
class pgm : public SingleWindow {
public:
    explicit pgm(Context& context);
    // Makes ahead, out of sight, what the window's first opening would otherwise make.
    static void prepare();

    void Command1_Click();  // EXIT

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
    Controls controls_;
};

} // namespace vantor
