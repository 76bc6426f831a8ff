#pragma once

#include "common/PrintedPage.h"
#include "platform/printing/Page.h"
#include "quotation/QuotationSheet.h"

#include <QString>
#include <array>

namespace vantor {

// The texts of the sheet's boxes at the moment of a print, by field and row (from 0).
struct QuotationSheetTexts {
    QString project;      // the heading panel's project box
    QString estimator;    // the heading panel's estimator box
    QString sheetNumber;  // printed after the page label
    std::array<QString, kQuotationRowCount> itemNumber;
    std::array<QString, kQuotationRowCount> description;
    std::array<QString, kQuotationRowCount> unit;
};

// The quotation sheet on the priced-bill frame: the boxes' texts beside the stored numbers
// of the last calculation (an empty one prints nothing). A language changes the literal
// texts only.
Page QuotationSheetPrintout(const QuotationSheet& sheet, const QuotationSheetTexts& texts, PrintLanguage language);

} // namespace vantor
