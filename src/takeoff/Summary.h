#pragma once

#include "takeoff/TakeoffMessages.h"
#include "takeoff/TakeoffState.h"

#include <QString>
#include <QStringView>
#include <array>
#include <vector>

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

// What a label is to show after an operation, by its control name.
struct LabelCaption {
    QString name;
    QString caption;
    bool operator==(const LabelCaption&) const = default;
};
using LabelCaptions = std::vector<LabelCaption>;

// The summary area's labels, by diameter from 6 to 40 mm.
inline constexpr std::array<QStringView, kDiameterCount> kLengthLabels{
    u"Label20", u"Label21", u"Label22", u"Label23", u"Label24", u"Label25", u"Label26",
    u"Label27", u"Label28", u"Label29", u"Label46", u"Label47", u"Label48"};
inline constexpr std::array<QStringView, kDiameterCount> kWeightLabels{
    u"Label34", u"Label35", u"Label36", u"Label37", u"Label38", u"Label39", u"Label40",
    u"Label41", u"Label42", u"Label43", u"Label60", u"Label61", u"Label62"};
inline constexpr QStringView kSteelWeightLabel = u"Label30";

// The texts the add reads at the moment it runs: the 13 waste percentages by diameter
// and the two ratios.
struct SummarySettingsTexts {
    std::array<QString, kDiameterCount> wastePercents;
    QString tieWireRatio;
    QString nailsRatio;
};

// Adds the pending item to the summary: totals, bar lengths with their waste, weights,
// steel, tie wire and nails; the item's results are consumed (set to 0). All or nothing:
// every value is computed first and committed only when all of them succeeded. Returns
// false, with the state untouched, on an overflow, a division by zero (a nails ratio of
// 0) or a tie wire or nails figure outside the 16-bit range.
bool addItemToSummary(TakeoffState& state, const SummarySettingsTexts& settings);

// Empties the summary to 0 (never back to empty), zeroes the item's lean concrete, sand,
// piles and set lengths, and the price table's amounts and total; unit prices stay.
void clearSummary(TakeoffState& state);

// Every summary value as its labels show it: the summary area's labels and the price
// panel's quantity labels.
LabelCaptions summaryCaptions(const TakeoffSummary& summary);

} // namespace vantor
