#pragma once

#include "common/PrintedPage.h"
#include "platform/printing/Page.h"
#include "quotation/SummaryQuotation.h"

#include <QString>
#include <array>

namespace vantor {

// The texts of the window's boxes that the page prints as they stand at the print.
struct SummarySheetTexts {
    QString project;     // the heading panel's project box, also while the panel is hidden
    QString estimator;   // its estimator box
    QString pageNumber;  // the page number box
    std::array<QString, kSummaryRowCount> rowNumbers;    // row 1 at index 0
    std::array<QString, kSummaryRowCount> descriptions;  // row 1 at index 0
};

// The summary quotation on the bill frame: the header, the 18 rows, the four total lines
// and the grand total. The amounts are the stored numbers of the last compute and of the
// last percent presses; an empty one prints nothing. A language changes the twelve
// literal texts only.
Page SummaryQuotationPrintout(const SummaryNumbers& numbers, const SummarySheetTexts& texts,
                              PrintLanguage language);

} // namespace vantor
