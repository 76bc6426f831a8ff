#include "quotation/QuotationSheetPrintout.h"

#include "common/BillSheet.h"

namespace vantor {

namespace {

// The total band of a sheet of 24 rows: its rule lies a little below the last row, and
// the foot rule, where the verticals end, 450 twips lower.
constexpr int kTotalRuleY = 9400;
constexpr int kFootRuleY = 9850;

} // namespace

Page QuotationSheetPrintout(const QuotationSheet& sheet, const QuotationSheetTexts& texts, PrintLanguage language) {
    using namespace bill;
    const BillTexts& literals = StandardBillTexts(language);
    BillSheetParams p;
    p.projectLabel = literals.projectLabel;
    p.projectText = texts.project;
    p.estimatorLabel = literals.estimatorLabel;
    p.estimatorText = texts.estimator;
    p.pageText = literals.pageLabel + texts.sheetNumber;
    p.heading = literals.heading;
    for (int r = 0; r < kQuotationRowCount; ++r) {
        const int y = lineY(r);
        const QuotationRow& row = sheet.Rows[r];
        p.body.push_back(PrintLine{kNumberX, y, {texts.itemNumber[r]}});
        p.body.push_back(PrintLine{kDescriptionX, y, {texts.description[r]}});
        p.body.push_back(PrintLine{kUnitX, y, {texts.unit[r]}});
        p.body.push_back(PrintLine{kQuantityX, y, {row.Quantity}});
        p.body.push_back(PrintLine{kMaterialX, y, {row.MaterialUnitCost}});
        p.body.push_back(PrintLine{kLabourX, y, {row.LabourUnitCost}});
        p.body.push_back(PrintLine{kAmountX, y, {row.RowTotal}});
    }
    p.B1 = kTotalRuleY;
    p.B2 = kFootRuleY;
    p.totalLabel = literals.totalLabel;
    p.totalValue = sheet.SheetTotal;
    return BillSheet(p);
}

} // namespace vantor
