#pragma once

#include "accessories/Calculator.h"
#include "common/WindowRegistry.h"
#include "platform/forms/ControlTable.h"

#include <vector>

namespace vantor {

// The pocket calculator window. Its operands live in the instance (the Calculator) for the
// whole run; the keys and the read-out are rebuilt at every opening and the load step
// resets the entry.
class fcal : public SingleWindow {
public:
    explicit fcal(Context& context);
    // Makes ahead, out of sight, what the window's first opening would otherwise make.
    static void prepare();

    void Form_Load();
    void Number_Click(int Index);    // a digit key: appends its caption
    void Operator_Click(int Index);  // "/", "+", "X", "-", "=": computes the pending operator
    void Cancel_Click();             // C
    void CancelEntry_Click();        // CE
    void Decimal_Click();            // "."
    void Percent_Click();            // "%"
    void Command1_Click();           // put the calculator away

    const Calculator& calculator() const { return calculator_; }
    const Controls& controls() const { return controls_; }

protected:
    FormWindow* buildForm() override;
    void formLoad() override { Form_Load(); }
    void formUnloaded() override { controls_ = Controls(); }

private:
    // The window before its controls: caption, size, colours, background.
    static FormWindow* newForm();
    // The window's controls, the same at every opening: made once per run.
    static const std::vector<ControlRow>& design();
    // The window's controls, the keypad among them, in twips.
    static std::vector<ControlRow> rows();
    void showDisplay();
    void tell(Calculator::Notice notice);

    Calculator calculator_;
    Controls controls_;
};

} // namespace vantor
