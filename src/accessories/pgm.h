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

    void Command1_Click();  // EXIT

    const Controls& controls() const { return controls_; }

protected:
    FormWindow* buildForm() override;
    void formUnloaded() override { controls_ = Controls(); }

private:
    static std::vector<ControlRow> rows();
    Controls controls_;
};

} // namespace vantor
