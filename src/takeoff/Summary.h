#pragma once

#include "takeoff/TakeoffMessages.h"
#include "takeoff/TakeoffState.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

// The running take-off summary: adding a calculated item with its waste allowances,
// clearing, and the texts its labels show. Plain logic over TakeoffState, no widgets.
namespace vantor {

// Waste allowances in percent of bar length, by diameter from 6 to 40 mm, as the standard
// button writes them into the waste boxes; the none button writes kNoWasteText.
inline constexpr std::array<QStringView, kDiameterCount> StandardWastePercents{
    u"5", u"7", u"8", u"9", u"11", u"13", u"13", u"13", u"15", u"15", u"15", u"15", u"15"};
inline constexpr QStringView kNoWasteText = u"0";

// The waste setting exists only as the caption of the mode label.
enum class WasteMode { Standard, None, Custom };
QString wasteModeCaption(WasteMode mode);

// The standard nail and tie-wire ratios, as their boxes show them: square metres of
// formwork per kilogram of nails, kilograms of tie wire per kilogram of steel.
inline constexpr QStringView kStandardNailsRatioText = u"5";
inline constexpr QStringView kStandardTieWireRatioText = u"0.035";

// One value of the summary, as a window or a document names it: a total, or a
// diameter's length or weight.
struct SummaryQuantity {
    enum Kind : std::uint8_t {
        // The priced quantities, in the order of the price table's items.
        Piles, Excavation, Sand, Lean, Concrete, Formwork, Nails, Weight, TieWire,
        // Shown, not priced.
        Length, SteelWeight,
    };
    Kind kind = Piles;
    int diameter = -1;  // Weight and Length: the index into RebarDiameters

    static constexpr SummaryQuantity weight(int d) { return {Weight, d}; }
    static constexpr SummaryQuantity length(int d) { return {Length, d}; }
    constexpr bool operator==(const SummaryQuantity&) const = default;
};

// The summary's value of a quantity; nails and tie wire are whole numbers.
StoredNumber summaryValue(const TakeoffSummary& summary, SummaryQuantity quantity);
// The same value as a label shows it.
QString summaryText(const TakeoffSummary& summary, SummaryQuantity quantity);

// The texts the add reads at the moment it runs: the 13 waste percentages by diameter
// and the two ratios.
struct SummarySettingsTexts {
    std::array<QString, kDiameterCount> wastePercents;
    QString tieWireRatio;
    QString nailsRatio;
};

// The value a refused add could not use: a diameter's waste percentage, a ratio, or the
// summary's totals themselves.
struct SummaryFault {
    enum Kind { WastePercent, TieWireRatio, NailsRatio, Totals };
    Kind kind = Totals;
    int diameter = -1;  // WastePercent: the index into RebarDiameters
    bool operator==(const SummaryFault&) const = default;
};

struct SummaryAddOutcome {
    bool added = false;
    SummaryFault fault;  // when not added
    explicit operator bool() const { return added; }
};

// Adds the pending item to the summary: totals, bar lengths with their waste, weights,
// steel, tie wire and nails; the item's results are consumed (set to 0). All or nothing:
// every value is computed first and committed only when all of them succeeded. Refused,
// with the state untouched and the value at fault named, on an overflow, a division by
// zero (a nails ratio of 0) or a tie wire or nails figure outside the 16-bit range.
SummaryAddOutcome addItemToSummary(TakeoffState& state, const SummarySettingsTexts& settings);

// Empties the summary to 0 (never back to empty), zeroes the item's lean concrete, sand,
// piles and set lengths, and the price table's amounts and total; unit prices stay.
void clearSummary(TakeoffState& state);

} // namespace vantor
