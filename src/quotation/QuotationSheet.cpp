#include "quotation/QuotationSheet.h"

namespace vantor {

namespace {

// A number fault tagged with the row it arose in.
struct RowFault {
    int row;
};

template <typename Step>
auto inRow(int row, Step&& step) {
    try {
        return step();
    } catch (const NumberFault&) {
        throw RowFault{row};
    }
}

} // namespace

QuotationCalculation CalculateQuotationSheet(const QuotationNumberTexts& texts) {
    QuotationSheet sheet;
    try {
        // Every box is read before anything is computed, one column after the other.
        for (int r = 0; r < kQuotationRowCount; ++r)
            sheet.Rows[r].Quantity = inRow(r, [&] { return ReadNumber(texts.quantity[r]); });
        for (int r = 0; r < kQuotationRowCount; ++r)
            sheet.Rows[r].MaterialUnitCost = inRow(r, [&] { return ReadNumber(texts.materialUnitCost[r]); });
        for (int r = 0; r < kQuotationRowCount; ++r)
            sheet.Rows[r].LabourUnitCost = inRow(r, [&] { return ReadNumber(texts.labourUnitCost[r]); });

        // The two unit costs are added first; their sum is multiplied by the quantity.
        for (int r = 0; r < kQuotationRowCount; ++r) {
            QuotationRow& row = sheet.Rows[r];
            row.RowTotal = inRow(r, [&] {
                return Checked(row.Quantity.value()) *
                       (Checked(row.MaterialUnitCost.value()) + Checked(row.LabourUnitCost.value()));
            });
        }

        // From the first row down, so that each addition rounds as the user reads the sheet.
        Checked total(sheet.Rows[0].RowTotal.value());
        for (int r = 1; r < kQuotationRowCount; ++r)
            total = inRow(r, [&] { return total + Checked(sheet.Rows[r].RowTotal.value()); });
        sheet.SheetTotal = total;
    } catch (const RowFault& fault) {
        return QuotationCalculation{std::nullopt, fault.row};
    }
    return QuotationCalculation{sheet, -1};
}

QuotationTotalCaptions QuotationCaptions(const QuotationSheet& sheet) {
    QuotationTotalCaptions captions;
    for (int r = 0; r < kQuotationRowCount; ++r) captions.rowTotals[r] = NumberText(sheet.Rows[r].RowTotal);
    captions.sheetTotal = NumberText(sheet.SheetTotal);
    return captions;
}

QString QuotationTooLargeMessage(int row) {
    return QStringLiteral("ตัวเลขในแถวที่ %1 มีค่ามากเกินไป ไม่สามารถคำนวณได้")
        .arg(NumberText(static_cast<std::int32_t>(row + 1)));
}

} // namespace vantor
