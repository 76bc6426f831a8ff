#pragma once

#include "common/Numbers.h"

#include <QString>
#include <array>
#include <optional>

// The summary quotation's numbers and the three commands that write them: compute, and
// the management and tax percent buttons. Plain logic over typed texts, no widgets.
namespace vantor {

inline constexpr int kSummaryRowCount = 18;

// The window-level numbers of one summary quotation. Empty until a command first writes
// them; they outlive the closing of the window and no clear resets them.
struct SummaryNumbers {
    std::array<StoredNumber, kSummaryRowCount> RowAmount;  // row 1 at index 0
    StoredNumber SubTotal;
    StoredNumber ManagementCost;
    StoredNumber SubTotalWithManagement;
    StoredNumber TaxAmount;
    StoredNumber GrandTotal;
    StoredNumber ManagementPercent;
    StoredNumber TaxPercent;
};

// What compute reads: the 18 amount boxes, the management amount and the tax amount.
struct SummaryAmountTexts {
    std::array<QString, kSummaryRowCount> rows;  // row 1 at index 0
    QString management;
    QString tax;
};

// The three totals as their labels show them.
struct SummaryTotalTexts {
    QString subTotal;
    QString subTotalWithManagement;
    QString grandTotal;
};

// The outcome of a command: the texts to show, or the Thai message naming the value that
// left the range of a double. A command that fails has changed nothing.
template <typename Shown>
struct SummaryOutcome {
    std::optional<Shown> shown;
    QString tooLarge;

    bool ok() const { return shown.has_value(); }
};

// Reads the amounts, keeps them and sums them: rows in row order, then the management
// cost, then the tax. All or nothing.
SummaryOutcome<SummaryTotalTexts> ComputeSummary(SummaryNumbers& numbers, const SummaryAmountTexts& texts);

// A percentage of the last compute's subtotal (management) or subtotal with management
// cost (tax): keeps the percentage and gives the amount's text for its box. The amount is
// not kept: the next compute reads it back from the box. All or nothing.
SummaryOutcome<QString> ManagementPercentAmount(SummaryNumbers& numbers, const QString& percentText);
SummaryOutcome<QString> TaxPercentAmount(SummaryNumbers& numbers, const QString& percentText);

} // namespace vantor
