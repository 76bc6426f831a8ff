/*
 * Tests the price table. priceQuantities places each TakeoffSummary total on its price row.
 * calculatePrices reads the material and labour box texts as unit prices, multiplies each row's
 * two summed prices by its quantity, and adds the amounts into PriceTotal. priceAmountTexts turns
 * the amounts and the total into display texts. The tests trace worked numbers through these
 * steps, show how loosely box texts are read, and check that a failed calculation leaves
 * state.Prices as it was and reports the failing value.
 */
#include "takeoff/PriceTable.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

// The boxes' texts as the price panel opens.
const PriceTexts kInitialMaterial{"3000", "0", "250", "1500", "1800", "250", "18", "15", "15", "15", "15",
                                  "15",   "15", "15", "15", "15", "15", "15", "15", "15", "18"};
// Row 6 (nails) and the last row (tie wire) have labour price 0, so their amounts below are
// material only.
const PriceTexts kInitialLabour{"800", "100", "50", "300", "400", "100", "0", "2", "2", "2", "2",
                                "2",   "2",   "2",  "2",   "2",   "2",   "2", "2", "2", "0"};

constexpr int kWeight12 = 3;  // 12 mm among the diameters

// Each summary field is set to its own row number plus one, so a field placed on the wrong row
// shows up as a wrong value at that row.
TEST(PriceTable, QuantitiesFollowTheRowOrder) {
    TakeoffSummary s;
    s.PileTotal = 1;
    s.ExcavationTotal = 2;
    s.SandTotal = 3;
    s.LeanTotal = 4;
    s.ConcreteTotal = 5;
    s.FormworkTotal = 6;
    s.Nails = 7;
    // Diameter d sits on row 7 + d, so 8 + d is that row's number plus one.
    for (int d = 0; d < kDiameterCount; ++d) s.WeightByDiameter[d] = 8 + d;
    s.TieWire = 21;
    const auto quantities = priceQuantities(s);
    for (int row = 0; row < kPriceRowCount; ++row) EXPECT_EQ(quantities[row].value(), row + 1.0) << row;
}

TEST(PriceTable, BeforeAnyAddEveryAmountIsZero) {
    TakeoffState state;
    // A default summary gives every row quantity 0, so every amount is 0. The unit prices are
    // still read and stored.
    ASSERT_TRUE(calculatePrices(state, kInitialMaterial, kInitialLabour));
    const PriceAmountTexts texts = priceAmountTexts(state.Prices);
    for (const QString& amount : texts.amounts) EXPECT_EQ(amount, "0");
    EXPECT_EQ(texts.total, "0");
    EXPECT_EQ(state.Prices.Rows[0].MaterialUnitPrice.value(), 3000.0);
    EXPECT_EQ(state.Prices.Rows[20].LabourUnitPrice.value(), 0.0);
}

TEST(PriceTable, EachRowPricesItsOwnQuantity) {
    TakeoffState state;
    TakeoffSummary& s = state.Summary;
    s.PileTotal = 2;
    s.WeightByDiameter[kWeight12] = 100;
    s.Nails = 3;
    s.TieWire = 4;
    s.FormworkTotal = 2.5;
    ASSERT_TRUE(calculatePrices(state, kInitialMaterial, kInitialLabour));
    const auto& rows = state.Prices.Rows;
    EXPECT_EQ(NumberText(rows[0].Amount), "7600");          // (3000 + 800) x 2 piles
    EXPECT_EQ(NumberText(rows[5].Amount), "875");           // (250 + 100) x 2.5 m2
    EXPECT_EQ(NumberText(rows[6].Amount), "54");            // 18 x 3 kg of nails
    EXPECT_EQ(NumberText(rows[7 + kWeight12].Amount), "1700");  // (15 + 2) x 100 kg
    EXPECT_EQ(NumberText(rows[20].Amount), "72");           // 18 x 4 kg of tie wire
    // The total adds the five priced rows: 7600 + 875 + 54 + 1700 + 72 = 10301.
    EXPECT_EQ(NumberText(state.Prices.PriceTotal), "10301");

    // Index 10 of the texts is row 7 + kWeight12. Row 1 has no quantity and shows "0".
    const PriceAmountTexts texts = priceAmountTexts(state.Prices);
    EXPECT_EQ(texts.amounts[0], "7600");
    EXPECT_EQ(texts.amounts[10], "1700");
    EXPECT_EQ(texts.amounts[1], "0");
    EXPECT_EQ(texts.total, "10301");
}

TEST(PriceTable, PricesAreReadLeniently) {
    TakeoffState state;
    state.Summary.PileTotal = 1;
    state.Summary.ExcavationTotal = 1;
    state.Summary.SandTotal = 1;
    PriceTexts material = kInitialMaterial, labour = kInitialLabour;
    material[0] = "";         // an empty box counts 0
    labour[0] = "1,500";      // a thousands separator cuts the number: 1
    material[1] = "1 500";    // a blank is skipped: 1500
    labour[1] = "-100";       // negative prices are used as they are
    material[2] = "12abc";
    labour[2] = "&H10";
    // Traced per row with quantity 1: row 0 is 0 + 1 = 1, row 1 is 1500 - 100 = 1400, and row 2
    // gives 28, so "12abc" counts 12 and "&H10" counts 16.
    ASSERT_TRUE(calculatePrices(state, material, labour));
    EXPECT_EQ(NumberText(state.Prices.Rows[0].Amount), "1");
    EXPECT_EQ(NumberText(state.Prices.Rows[1].Amount), "1400");
    EXPECT_EQ(NumberText(state.Prices.Rows[2].Amount), "28");
}

TEST(PriceTable, TotalAddsTheAmountsInRowOrder) {
    // 1E17 + 1 is 1E17 in a double: the order of the sum shows in its result.
    TakeoffState state;
    state.Summary.PileTotal = 1;
    state.Summary.ExcavationTotal = 1;
    state.Summary.SandTotal = -1;
    PriceTexts material, labour;
    material.fill("0");
    labour.fill("0");
    material[0] = "1E17";
    material[1] = "1";
    material[2] = "1E17";
    // Amounts are 1E17, 1 and -1E17. Summed in row order, 1E17 + 1 rounds to 1E17 and then cancels
    // to 0. Adding the two 1E17 terms first would leave 1.
    ASSERT_TRUE(calculatePrices(state, material, labour));
    EXPECT_EQ(state.Prices.PriceTotal.value(), 0.0);
}

TEST(PriceTable, AFailingCalculationChangesNothingAndNamesTheValue) {
    struct Case {
        const char* name;
        int row;
        const char* material;
        const char* labour;
        PriceFault fault;
    };
    using F = PriceFault;
    // The first two cases fail while a price is read. In the third, 1.7E308 + 1.7E308 overflows
    // before any multiplication. In the fourth, the sum 2E300 times 1E10 piles overflows.
    const std::vector<Case> cases{
        {"a price beyond a double", 4, "1E400", "0", {F::MaterialPrice, 4}},
        {"a labour price beyond a double", 9, "0", "-1E400", {F::LabourPrice, 9}},
        {"a unit price sum beyond a double", 0, "1.7E308", "1.7E308", {F::Amount, 0}},
        {"an amount beyond a double", 0, "1E300", "1E300", {F::Amount, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TakeoffState state;
        state.Summary.PileTotal = 1E10;
        state.Summary.ConcreteTotal = 2;
        ASSERT_TRUE(calculatePrices(state, kInitialMaterial, kInitialLabour));
        const PriceTable before = state.Prices;
        PriceTexts material = kInitialMaterial, labour = kInitialLabour;
        material[c.row] = c.material;
        labour[c.row] = c.labour;
        labour[6] = "99";  // read before the fault: must not be kept either
        const PriceOutcome outcome = calculatePrices(state, material, labour);
        EXPECT_FALSE(outcome.priced);
        // A PriceFault holds a kind and a row, and the message prints both when they differ.
        EXPECT_EQ(outcome.fault, c.fault) << outcome.fault.kind << " " << outcome.fault.row;
        for (int row = 0; row < kPriceRowCount; ++row) {
            EXPECT_EQ(state.Prices.Rows[row].MaterialUnitPrice, before.Rows[row].MaterialUnitPrice) << row;
            EXPECT_EQ(state.Prices.Rows[row].LabourUnitPrice, before.Rows[row].LabourUnitPrice) << row;
            EXPECT_EQ(state.Prices.Rows[row].Amount, before.Rows[row].Amount) << row;
        }
        EXPECT_EQ(state.Prices.PriceTotal, before.PriceTotal);
    }
}

TEST(PriceTable, ATotalBeyondADoubleFails) {
    TakeoffState state;
    state.Summary.PileTotal = 1;
    state.Summary.ExcavationTotal = 1;
    PriceTexts material, labour;
    material.fill("0");
    labour.fill("0");
    material[0] = "1E308";
    material[1] = "1E308";
    const PriceOutcome outcome = calculatePrices(state, material, labour);
    EXPECT_FALSE(outcome.priced);
    // A Total fault names no row.
    EXPECT_EQ(outcome.fault, PriceFault{PriceFault::Total});
    // No calculation had succeeded yet, so "unchanged" here means the total and amounts are still
    // empty.
    EXPECT_TRUE(state.Prices.PriceTotal.isEmpty());
    EXPECT_TRUE(state.Prices.Rows[0].Amount.isEmpty());
}

} // namespace
} // namespace vantor
