#pragma once

#include "common/WindowRegistry.h"
#include "platform/forms/ControlTable.h"
#include "quotation/QuotationSheet.h"
#include "quotation/QuotationSheetPrintout.h"

#include <vector>

namespace vantor {

// The quotation sheet window: 24 priced rows typed by hand, calculated and printed on one
// page in English or Thai. The sheet's stored numbers live as long as the program; the
// controls, and with them every typed text, are rebuilt from the design at every opening.
//
// The window is a thin shell: its handlers read the controls through the design table,
// call the sheet's logic and write the results back.
class EST : public SingleWindow {
public:
    explicit EST(Context& context);

    // The stored numbers of the last calculation of the run.
    const QuotationSheet& sheet() const { return sheet_; }
    const Controls& controls() const { return controls_; }
    // Makes ahead, out of sight, what the window's first opening would otherwise make.
    static void prepare();

    void Command1_Click();   // leave the window
    void Command4_Click();   // clear the sheet
    void Command16_Click();  // show the heading panel
    void Command18_Click();  // RETURN: hide it
    void Command15_Click();  // product catalogue
    void Command8_Click();   // calculator
    void Command9_Click();   // OPEN
    void Command10_Click();  // SAVE
    void Command6_Click();   // calculate
    void Command3_Click();   // print in English
    void Command5_Click();   // print in Thai

    // What a print reads of the boxes now.
    QuotationSheetTexts printTexts() const;

protected:
    FormWindow* buildForm() override;
    void formUnloaded() override;

private:
    // The window before its controls: caption, size, colours, background.
    static FormWindow* newForm();
    // The window's controls, the same at every opening: made once per run.
    static const std::vector<ControlRow>& design();
    static std::vector<ControlRow> rows();
    void print(PrintLanguage language);

    Controls controls_;
    QuotationSheet sheet_;
};

} // namespace vantor
