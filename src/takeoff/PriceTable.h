#pragma once

#include "takeoff/Summary.h"
#include "takeoff/TakeoffState.h"

#include <QString>
#include <array>

// The price table of the take-off: 21 fixed rows, each priced as (material + labour unit
// price) x the row's quantity from the summary. Plain logic over TakeoffState, no widgets.
namespace vantor {

// What each row prices, in price-table order: piles, excavation, sand, lean concrete,
// concrete, formwork, nails, the 13 bar diameters' weights from 6 to 40 mm, tie wire.
// The window's price panel, its grid and the priced bill all follow this order.
inline constexpr std::array<SummaryQuantity, kPriceRowCount> kPriceRowQuantities = [] {
    std::array<SummaryQuantity, kPriceRowCount> rows{};
    int row = 0;
    for (auto kind : {SummaryQuantity::Piles, SummaryQuantity::Excavation, SummaryQuantity::Sand,
                      SummaryQuantity::Lean, SummaryQuantity::Concrete, SummaryQuantity::Formwork,
                      SummaryQuantity::Nails})
        rows[row++] = {kind};
    for (int d = 0; d < kDiameterCount; ++d) rows[row++] = SummaryQuantity::weight(d);
    rows[row++] = {SummaryQuantity::TieWire};
    return rows;
}();

// A row opens a numbered item unless it continues the item above (the reinforcement's
// diameters are one item); items are numbered from 1.
constexpr bool opensPriceItem(int row) {
    return row == 0 || kPriceRowQuantities[row].kind != kPriceRowQuantities[row - 1].kind;
}
constexpr int priceItemNumber(int row) {
    int number = 0;
    for (int r = 0; r <= row; ++r) number += opensPriceItem(r) ? 1 : 0;
    return number;
}

// The unit a row's quantity is counted in.
enum class PriceUnit { Piles, CubicMetres, SquareMetres, Kilograms };
constexpr PriceUnit priceUnit(SummaryQuantity quantity) {
    switch (quantity.kind) {
    case SummaryQuantity::Piles: return PriceUnit::Piles;
    case SummaryQuantity::Formwork: return PriceUnit::SquareMetres;
    case SummaryQuantity::Excavation:
    case SummaryQuantity::Sand:
    case SummaryQuantity::Lean:
    case SummaryQuantity::Concrete: return PriceUnit::CubicMetres;
    default: return PriceUnit::Kilograms;
    }
}

// Each row's quantity as the summary holds it now; nails and tie wire are whole numbers.
std::array<StoredNumber, kPriceRowCount> priceQuantities(const TakeoffSummary& summary);

// The typed unit prices, by row.
using PriceTexts = std::array<QString, kPriceRowCount>;

// The value a refused price calculation could not use or form.
struct PriceFault {
    enum Kind { MaterialPrice, LabourPrice, Amount, Total };
    Kind kind = Total;
    int row = -1;  // all but Total
    bool operator==(const PriceFault&) const = default;
};

struct PriceOutcome {
    bool priced = false;
    PriceFault fault;  // when not priced
    explicit operator bool() const { return priced; }
};

// Reads the 42 unit prices, prices every row against the summary's quantities and sums
// the amounts in row order. All or nothing: refused, with the state untouched and the
// value at fault named, when a price or a result leaves the range of a double.
PriceOutcome calculatePrices(TakeoffState& state, const PriceTexts& material, const PriceTexts& labour);

// The table's stored amounts and total as their labels show them.
struct PriceAmountTexts {
    std::array<QString, kPriceRowCount> amounts;  // by row
    QString total;
};
PriceAmountTexts priceAmountTexts(const PriceTable& prices);

} // namespace vantor
