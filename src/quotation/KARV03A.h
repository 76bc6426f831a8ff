#pragma once

#include "common/WindowRegistry.h"
#include "platform/forms/ControlTable.h"
#include "quotation/SummaryQuotation.h"
#include "quotation/SummaryQuotationPrintout.h"

namespace vantor {

// The summary-quotation window: 18 amounts, a management cost and a tax taken as
// percentages, and the grand total, printed in English or Thai. Its stored numbers live
// as long as the program; its controls are rebuilt from the design at every opening.
class KARV03A : public SingleWindow {
public:
    explicit KARV03A(Context& context);

    const SummaryNumbers& numbers() const { return numbers_; }
    const Controls& controls() const { return controls_; }
    // Makes ahead, out of sight, what the window's first opening would otherwise make.
    static void prepare();

    void Command1_Click();   // exit
    void Command2_Click();   // show the heading panel, filled from the heading values
    void Command20_Click();  // RETURN: hide it
    void Command4_Click();   // clear
    void Command8_Click();   // calculator
    void Command12_Click();  // about box
    void Command15_Click();  // product catalogue
    void Command6_Click();   // compute
    void Command18_Click();  // management percent
    void Command19_Click();  // tax percent
    void Command3_Click();   // print in English
    void Command5_Click();   // print in Thai

protected:
    FormWindow* buildForm() override;
    void formUnloaded() override;

private:
    // The window before its controls: caption, size, colours, background.
    static FormWindow* newForm();
    // The window's controls, the same at every opening: made once per run.
    static const std::vector<ControlRow>& design();
    void print(PrintLanguage language);
    SummarySheetTexts sheetTexts() const;

    Controls controls_;
    SummaryNumbers numbers_;
};

} // namespace vantor
