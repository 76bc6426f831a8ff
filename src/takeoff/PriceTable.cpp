/*
 * Turns the typed unit prices into the stored price table. Each row's material and labour prices
 * are read in turn, their sum is multiplied by the row's summary quantity, and the amounts are
 * added into a total. All of this is done on a copy, and the state takes it only when every step
 * succeeds. priceAmountTexts then formats the stored values for the labels.
 */
#include "takeoff/PriceTable.h"

namespace vantor {

std::array<StoredNumber, kPriceRowCount> priceQuantities(const TakeoffSummary& s) {
    std::array<StoredNumber, kPriceRowCount> quantities;
    for (int row = 0; row < kPriceRowCount; ++row) quantities[row] = summaryValue(s, kPriceRowQuantities[row]);
    return quantities;
}

PriceOutcome calculatePrices(TakeoffState& state, const PriceTexts& material, const PriceTexts& labour) {
    // Working on a copy is what lets a failure return without touching state.Prices.
    PriceTable prices = state.Prices;
    PriceFault at;
    try {
        for (int row = 0; row < kPriceRowCount; ++row) {
            // at is set before each risky step so that the catch can name the exact price, amount
            // or total that failed.
            at = {PriceFault::MaterialPrice, row};
            prices.Rows[row].MaterialUnitPrice = ReadNumber(material[row]);
        }
        for (int row = 0; row < kPriceRowCount; ++row) {
            at = {PriceFault::LabourPrice, row};
            prices.Rows[row].LabourUnitPrice = ReadNumber(labour[row]);
        }
        const auto quantities = priceQuantities(state.Summary);
        for (int row = 0; row < kPriceRowCount; ++row) {
            at = {PriceFault::Amount, row};
            PriceRow& r = prices.Rows[row];
            // For a material price of 100, a labour price of 50 and a quantity of 3, the amount is
            // (100 + 50) × 3 = 450. Any overflow throws NumberFault.
            r.Amount = ((Checked(r.MaterialUnitPrice) + Checked(r.LabourUnitPrice)) * Checked(quantities[row])).value();
        }
        at = {PriceFault::Total};
        // Seeding the total from rows 0 and 1 assumes the table has at least two rows.
        Checked total = Checked(prices.Rows[0].Amount) + Checked(prices.Rows[1].Amount);
        for (int row = 2; row < kPriceRowCount; ++row) total = total + Checked(prices.Rows[row].Amount);
        prices.PriceTotal = total.value();
    } catch (const NumberFault&) {
        // A price beyond the range of a double, or an amount or total that overflows:
        // nothing is stored, so the bill keeps printing the last sound calculation.
        return {false, at};
    }
    // This is reached only after every price, amount and the total have been formed.
    state.Prices = prices;
    return {true, {}};
}

PriceAmountTexts priceAmountTexts(const PriceTable& prices) {
    PriceAmountTexts texts;
    for (int row = 0; row < kPriceRowCount; ++row) texts.amounts[row] = NumberText(prices.Rows[row].Amount);
    texts.total = NumberText(prices.PriceTotal);
    return texts;
}

} // namespace vantor
