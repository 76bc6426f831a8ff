#pragma once

#include "common/Numbers.h"

#include <QString>
#include <array>
#include <optional>

// The quotation sheet's numbers and their calculation: plain logic over the texts of the
// number boxes, with no widgets and no control names. Rows count from 0 here; the window
// maps row r to its controls.
namespace vantor {

inline constexpr int kQuotationRowCount = 24;

// The stored numbers of one priced row: empty until the first calculation of the run.
struct QuotationRow {
    StoredNumber Quantity;
    StoredNumber MaterialUnitCost;
    StoredNumber LabourUnitCost;
    StoredNumber RowTotal;
};

// The sheet's 97 stored numbers. They belong to the window's single instance: closing the
// window and clearing the sheet keep them; only a calculation writes them.
struct QuotationSheet {
    std::array<QuotationRow, kQuotationRowCount> Rows;
    StoredNumber SheetTotal;
};

// The typed texts the calculation reads, column by column, row by row.
struct QuotationNumberTexts {
    std::array<QString, kQuotationRowCount> quantity;
    std::array<QString, kQuotationRowCount> materialUnitCost;
    std::array<QString, kQuotationRowCount> labourUnitCost;
};

// The outcome of one calculation: the new numbers, or the row (from 0) whose typed value,
// total or running sum left the range of a double.
struct QuotationCalculation {
    std::optional<QuotationSheet> sheet;
    int tooLargeRow = -1;
};

// Reads the 72 texts leniently (quantities of every row, then material, then labour
// costs), prices each row as quantity x (material + labour) and adds the row totals from
// the first row down. Either every number is sound, or nothing is given back.
QuotationCalculation CalculateQuotationSheet(const QuotationNumberTexts& texts);

// What the total labels show of a sheet's numbers: the rows' totals, then the sheet total.
struct QuotationTotalCaptions {
    std::array<QString, kQuotationRowCount> rowTotals;
    QString sheetTotal;
};
QuotationTotalCaptions QuotationCaptions(const QuotationSheet& sheet);

// The message for a calculation that cannot be done: it names the row (from 0) whose value
// is too large, as the user counts rows, from 1.
QString QuotationTooLargeMessage(int row);

} // namespace vantor
