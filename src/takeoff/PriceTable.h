#pragma once

#include "takeoff/Summary.h"
#include "takeoff/TakeoffState.h"

#include <QString>
#include <QStringView>
#include <array>

// The price table of the take-off: 21 fixed rows, each priced as (material + labour unit
// price) x the row's quantity from the summary. Plain logic over TakeoffState, no widgets.
namespace vantor {

// The controls of one price row: its two unit-price boxes, its quantity and amount
// labels on the price panel, and the summary-area label that shows the same quantity.
struct PriceRowControls {
    QStringView materialBox;
    QStringView labourBox;
    QStringView quantityLabel;
    QStringView amountLabel;
    QStringView summaryLabel;
};

// Rows in price-table order: piles, excavation, sand, lean concrete, concrete, formwork,
// nails, the 13 bar diameters from 6 to 40 mm, tie wire.
inline constexpr std::array<PriceRowControls, kPriceRowCount> kPriceRows{{
    {u"Text34", u"Text55", u"Label84", u"Label105", u"Label49"},
    {u"Text35", u"Text56", u"Label85", u"Label106", u"Label33"},
    {u"Text36", u"Text57", u"Label86", u"Label107", u"Label50"},
    {u"Text37", u"Text58", u"Label87", u"Label108", u"Label53"},
    {u"Text38", u"Text59", u"Label88", u"Label109", u"Label32"},
    {u"Text39", u"Text60", u"Label89", u"Label110", u"Label31"},
    {u"Text40", u"Text61", u"Label90", u"Label111", u"Label52"},
    {u"Text41", u"Text62", u"Label91", u"Label112", kWeightLabels[0]},
    {u"Text42", u"Text63", u"Label92", u"Label113", kWeightLabels[1]},
    {u"Text43", u"Text64", u"Label93", u"Label114", kWeightLabels[2]},
    {u"Text44", u"Text65", u"Label94", u"Label115", kWeightLabels[3]},
    {u"Text45", u"Text66", u"Label95", u"Label116", kWeightLabels[4]},
    {u"Text46", u"Text67", u"Label96", u"Label117", kWeightLabels[5]},
    {u"Text47", u"Text68", u"Label97", u"Label118", kWeightLabels[6]},
    {u"Text48", u"Text69", u"Label98", u"Label119", kWeightLabels[7]},
    {u"Text49", u"Text70", u"Label99", u"Label120", kWeightLabels[8]},
    {u"Text50", u"Text71", u"Label100", u"Label121", kWeightLabels[9]},
    {u"Text51", u"Text72", u"Label101", u"Label122", kWeightLabels[10]},
    {u"Text52", u"Text73", u"Label102", u"Label123", kWeightLabels[11]},
    {u"Text53", u"Text74", u"Label103", u"Label124", kWeightLabels[12]},
    {u"Text54", u"Text75", u"Label104", u"Label125", u"Label51"},
}};
inline constexpr QStringView kPriceTotalLabel = u"Label126";

// Each row's quantity as the summary holds it now; nails and tie wire are whole numbers.
std::array<StoredNumber, kPriceRowCount> priceQuantities(const TakeoffSummary& summary);

// The typed unit prices, by row.
using PriceTexts = std::array<QString, kPriceRowCount>;

// Reads the 42 unit prices, prices every row against the summary's quantities and sums
// the amounts in row order. All or nothing: returns false, with the state untouched,
// when a price or a result leaves the range of a double.
bool calculatePrices(TakeoffState& state, const PriceTexts& material, const PriceTexts& labour);

// The amount labels and the total label as the table's stored values show them.
LabelCaptions priceCaptions(const PriceTable& prices);

} // namespace vantor
