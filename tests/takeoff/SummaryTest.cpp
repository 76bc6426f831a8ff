/*
 * Checks the takeoff summary rules. addItemToSummary folds a calculated item into the running
 * totals, applying per-diameter waste, and then zeroes the item's results. clearSummary zeroes the
 * totals and the priced amounts. summaryLabelLayouts gives each quantity one label. The helpers
 * write set sizes, lengths and member quantities straight into TakeoffState.Item, so every test
 * fills the item before each add. Values are compared as the texts summaryText and NumberText
 * produce, and a failing add is checked field by field against a copy of the state taken before
 * the call.
 */
#include "takeoff/PriceTable.h"
#include "takeoff/Summary.h"
#include "takeoff/TakeoffLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace vantor {
namespace {

// Maps a bar diameter in millimetres to its column in the per-diameter arrays by a linear search
// of RebarDiameters; an unknown diameter records a non-fatal failure and falls back to column 0 so
// the test carries on.
int column(int diameter) {
    for (int d = 0; d < kDiameterCount; ++d)
        if (RebarDiameters[d] == diameter) return d;
    ADD_FAILURE() << "no diameter " << diameter;
    return 0;
}

// A calculated item as the calculation leaves it: three sets with their summary sizes
// and lengths, and the member's quantities.
struct CalculatedItem {
    // By default the three sets are 12, 15 and 6 mm, with 17.6, 9.6 and 33.6 m, and there are 4 of
    // formwork; these are the figures the worked cases below trace.
    std::array<int, 3> sizes{12, 15, 6};
    std::array<double, 3> lengths{17.6, 9.6, 33.6};
    double formwork = 4;
    double concrete = 0, lean = 0, sand = 0, excavation = 0;
    std::int16_t piles = 0;
};

// Writes the given values where a calculation would leave them. Each set's size goes both to
// SummarySize, the diameter its length is filed under, and to BarSize, which the add clears.
void calculate(TakeoffState& state, const CalculatedItem& given) {
    TakeoffItem& item = state.Item;
    for (int k = 0; k < 3; ++k) {
        item.Sets[k].SummarySize = given.sizes[k];
        // BarSize is 16-bit, hence the narrowing cast.
        item.Sets[k].BarSize = static_cast<std::int16_t>(given.sizes[k]);
        item.Sets[k].TotalLength = given.lengths[k];
    }
    item.FormworkArea = given.formwork;
    item.ConcreteVolume = given.concrete;
    item.LeanVolume = given.lean;
    item.SandVolume = given.sand;
    item.ExcavationVolume = given.excavation;
    item.PileCount = given.piles;
}

// Every waste box reads 0 and the ratios are the standard ones. The worked numbers show those to
// be formwork divided by 5 for nails and steel weight times 0.035 for tie wire.
SummarySettingsTexts noWaste() {
    SummarySettingsTexts settings;
    settings.wastePercents.fill(QStringLiteral("0"));
    settings.nailsRatio = kStandardNailsRatioText.toString();
    settings.tieWireRatio = kStandardTieWireRatioText.toString();
    return settings;
}

// Standard waste on top of noWaste; the worked cases show 5 % for 6 mm, 9 % for 12 mm and 11 % for
// 15 mm, e.g. 17.6 m × 1.09 = 19.184 m.
SummarySettingsTexts standardWaste() {
    SummarySettingsTexts settings = noWaste();
    for (int d = 0; d < kDiameterCount; ++d) settings.wastePercents[d] = StandardWastePercents[d].toString();
    return settings;
}

// Every value the summary shows: the nine totals, each diameter's length and weight.
std::vector<SummaryQuantity> everyQuantity() {
    using Q = SummaryQuantity;
    // Nine whole-summary values, then a length and a weight for each diameter, so the list holds 9
    // + 2 × kDiameterCount entries, the count the layout test expects labels for.
    std::vector<SummaryQuantity> all{{Q::Piles}, {Q::Excavation}, {Q::Sand},    {Q::Lean},       {Q::Concrete},
                                     {Q::Formwork}, {Q::Nails}, {Q::TieWire}, {Q::SteelWeight}};
    for (int d = 0; d < kDiameterCount; ++d) {
        all.push_back(Q::length(d));
        all.push_back(Q::weight(d));
    }
    return all;
}

// Checks each summary value, each priced amount and the price total through the texts the window
// would show.
void expectEveryValueZero(const TakeoffState& state) {
    for (SummaryQuantity q : everyQuantity())
        EXPECT_EQ(summaryText(state.Summary, q), "0") << q.kind << " " << q.diameter;
    const PriceAmountTexts amounts = priceAmountTexts(state.Prices);
    for (const QString& amount : amounts.amounts) EXPECT_EQ(amount, "0");
    EXPECT_EQ(amounts.total, "0");
}

// Uses exact equality on every summary field, including the stored waste factors and ratios, and
// on every item field the add reads or clears; a failed add must restore all of them exactly, not
// just within rounding.
void expectSameState(const TakeoffState& a, const TakeoffState& b) {
    const TakeoffSummary &x = a.Summary, &y = b.Summary;
    EXPECT_EQ(x.ConcreteTotal, y.ConcreteTotal);
    EXPECT_EQ(x.FormworkTotal, y.FormworkTotal);
    EXPECT_EQ(x.LeanTotal, y.LeanTotal);
    EXPECT_EQ(x.SandTotal, y.SandTotal);
    EXPECT_EQ(x.PileTotal, y.PileTotal);
    EXPECT_EQ(x.ExcavationTotal, y.ExcavationTotal);
    EXPECT_EQ(x.LengthByDiameter, y.LengthByDiameter);
    EXPECT_EQ(x.WeightByDiameter, y.WeightByDiameter);
    EXPECT_EQ(x.SteelWeightTotal, y.SteelWeightTotal);
    EXPECT_EQ(x.TieWire, y.TieWire);
    EXPECT_EQ(x.Nails, y.Nails);
    EXPECT_EQ(x.WasteFactors, y.WasteFactors);
    EXPECT_EQ(x.TieWireRatio, y.TieWireRatio);
    EXPECT_EQ(x.NailsRatio, y.NailsRatio);
    const TakeoffItem &i = a.Item, &j = b.Item;
    EXPECT_EQ(i.ConcreteVolume, j.ConcreteVolume);
    EXPECT_EQ(i.FormworkArea, j.FormworkArea);
    EXPECT_EQ(i.LeanVolume, j.LeanVolume);
    EXPECT_EQ(i.SandVolume, j.SandVolume);
    EXPECT_EQ(i.ExcavationVolume, j.ExcavationVolume);
    EXPECT_EQ(i.PileCount, j.PileCount);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(i.Sets[k].TotalLength, j.Sets[k].TotalLength);
        EXPECT_EQ(i.Sets[k].BarSize, j.Sets[k].BarSize);
        EXPECT_EQ(i.Sets[k].SummarySize, j.Sets[k].SummarySize);
    }
}

// What the worked summaries show, by diameter and for the derived values.
struct Expected {
    const char* name;
    std::vector<CalculatedItem> items;
    SummarySettingsTexts settings;
    std::map<int, std::pair<const char*, const char*>> lengthAndWeight;  // the other diameters show 0
    // Display texts of the steel weight total, tie wire, nails and formwork total.
    const char* steel;
    const char* tieWire;
    const char* nails;
    const char* formwork;
};

TEST(SummaryAdd, WorkedSummariesShowTheirValues) {
    // Weights trace at 0.88 kg/m for 12 mm, e.g. 17.6 m gives 15.488 kg. Steel sums the three
    // weights to 36.2912, tie wire 36.2912 × 0.035 = 1.27 shows 1, and nails 4 / 5 = 0.8 shows 1.
    // Added twice with waste, 79.05184 × 0.035 = 2.77 gives 3 and 8 / 5 = 1.6 gives 2, so the
    // counts come from the whole totals, not from summing each item's rounded count.
    const std::vector<Expected> cases{
        {"one item, no waste", {CalculatedItem{}}, noWaste(),
         {{6, {"33.6", "7.4592"}}, {12, {"17.6", "15.488"}}, {15, {"9.6", "13.344"}}},
         "36.2912", "1", "1", "4"},
        {"one item, standard waste", {CalculatedItem{}}, standardWaste(),
         {{6, {"35.28", "7.83216"}}, {12, {"19.184", "16.88192"}}, {15, {"10.656", "14.81184"}}},
         "39.52592", "1", "1", "4"},
        {"the same item added twice, standard waste", {CalculatedItem{}, CalculatedItem{}}, standardWaste(),
         {{6, {"70.56", "15.66432"}}, {12, {"38.368", "33.76384"}}, {15, {"21.312", "29.62368"}}},
         "79.05184", "3", "2", "8"},
        {"a footing: three 12 mm sets in one column", {CalculatedItem{{12, 12, 12}, {10, 20, 30}, 0}}, standardWaste(),
         {{12, {"65.4", "57.552"}}}, "57.552", "2", "0", "0"},
        {"a set of length 0 adds nothing to its diameter", {CalculatedItem{{12, 15, 6}, {10, 0, 0}, 0}}, noWaste(),
         {{12, {"10", "8.8"}}}, "8.8", "0", "0", "0"},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.name);
        TakeoffState state;
        // The item is filled again before each add because the add zeroes its lengths and
        // quantities; a second add without this would add nothing.
        for (const CalculatedItem& item : c.items) {
            calculate(state, item);
            ASSERT_TRUE(addItemToSummary(state, c.settings));
        }
        using Q = SummaryQuantity;
        auto shown = [&state](SummaryQuantity q) { return summaryText(state.Summary, q); };
        // Diameters absent from the case's map must show 0, so a length filed under the wrong
        // diameter fails on both columns; in the footing case all three 12 mm sets land in one
        // column, 60 m × 1.09 = 65.4 m.
        for (int d = 0; d < kDiameterCount; ++d) {
            const auto it = c.lengthAndWeight.find(RebarDiameters[d]);
            const QString length = it == c.lengthAndWeight.end() ? "0" : it->second.first;
            const QString weight = it == c.lengthAndWeight.end() ? "0" : it->second.second;
            EXPECT_EQ(shown(Q::length(d)), length) << RebarDiameters[d] << " mm";
            EXPECT_EQ(shown(Q::weight(d)), weight) << RebarDiameters[d] << " mm";
        }
        EXPECT_EQ(shown({Q::SteelWeight}), c.steel);
        EXPECT_EQ(shown({Q::TieWire}), c.tieWire);
        EXPECT_EQ(shown({Q::Nails}), c.nails);
        EXPECT_EQ(shown({Q::Formwork}), c.formwork);
    }
}

TEST(SummaryAdd, NailsRoundHalvesToTheEvenNeighbour) {
    for (auto [formwork, nails] : {std::pair{12.5, 2}, {17.5, 4}, {7.5, 2}, {12.6, 3}}) {
        TakeoffState state;
        // All lengths are zero, so only the formwork feeds the summary.
        calculate(state, CalculatedItem{{6, 6, 6}, {0, 0, 0}, formwork});
        ASSERT_TRUE(addItemToSummary(state, noWaste()));
        EXPECT_EQ(state.Summary.Nails, nails) << formwork;
    }
}

TEST(SummaryAdd, AccumulatesTheMemberQuantitiesAndConsumesTheItem) {
    TakeoffState state;
    // Fields in order are sizes, lengths, formwork, then concrete 1.5, lean 0.1, sand 0.2,
    // excavation 3 and piles 4; adding twice doubles them to the expected 3, 0.2, 0.4, 6 and 8.
    const CalculatedItem given{{12, 15, 6}, {17.6, 9.6, 33.6}, 4, 1.5, 0.1, 0.2, 3, 4};
    calculate(state, given);
    ASSERT_TRUE(addItemToSummary(state, noWaste()));
    // The first add consumed the item, so it is filled again.
    calculate(state, given);
    ASSERT_TRUE(addItemToSummary(state, noWaste()));

    using Q = SummaryQuantity;
    const std::vector<std::pair<SummaryQuantity, QString>> expected{
        {{Q::Piles}, "8"}, {{Q::Excavation}, "6"}, {{Q::Sand}, "0.4"}, {{Q::Lean}, "0.2"}, {{Q::Concrete}, "3"},
    };
    for (const auto& [quantity, text] : expected) EXPECT_EQ(summaryText(state.Summary, quantity), text) << quantity.kind;

    // The item's results are consumed, its bar sizes too; the summary sizes stay.
    const TakeoffItem& item = state.Item;
    for (double v : {item.ConcreteVolume.value(), item.FormworkArea.value(), item.ExcavationVolume.value(),
                     item.LeanVolume.value(), item.SandVolume.value()})
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(item.PileCount, 0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(item.Sets[k].TotalLength.value(), 0.0);
        EXPECT_EQ(item.Sets[k].BarSize, 0);
        EXPECT_EQ(item.Sets[k].SummarySize.value(), given.sizes[k]);
    }
}

// Waste is applied to an item's lengths when it is added and stays in the total, while the ratios
// are applied at each add to the summary's whole steel weight and formwork.
TEST(SummaryAdd, WasteActsOnLaterItemsAndRatiosOnTheWholeSummary) {
    TakeoffState state;
    // 100 m of 12 mm with 10 of formwork; under standard waste 100 × 1.09 = 109 m.
    const CalculatedItem bar12{{12, 12, 12}, {100, 0, 0}, 10};
    calculate(state, bar12);
    ASSERT_TRUE(addItemToSummary(state, standardWaste()));  // 109 m
    calculate(state, bar12);
    ASSERT_TRUE(addItemToSummary(state, noWaste()));        // + 100 m
    EXPECT_EQ(NumberText(state.Summary.LengthByDiameter[column(12)]), "209");
    // 209 m × 0.88 kg/m = 183.92 kg.
    EXPECT_EQ(NumberText(state.Summary.WeightByDiameter[column(12)]), "183.92");
    EXPECT_EQ(state.Summary.TieWire, 6);  // 183.92 x 0.035 = 6.4372
    EXPECT_EQ(state.Summary.Nails, 4);    // 20 / 5

    SummarySettingsTexts changed = noWaste();
    changed.tieWireRatio = "0.1";
    changed.nailsRatio = "2";
    // An empty item with new ratios adds nothing, yet tie wire becomes 183.92 × 0.1 = 18.392 → 18
    // and nails 20 / 2 = 10, so the new ratios reach everything added before.
    calculate(state, CalculatedItem{{12, 12, 12}, {0, 0, 0}, 0});
    ASSERT_TRUE(addItemToSummary(state, changed));
    EXPECT_EQ(state.Summary.TieWire, 18);  // 18.392
    EXPECT_EQ(state.Summary.Nails, 10);
}

TEST(SummaryAdd, LenientAndNegativeSettingsAreUsedAsRead) {
    TakeoffState state;
    SummarySettingsTexts settings = noWaste();
    // Settings are not range-checked: −10 % waste shortens 100 m to 90 m, and a nails ratio of −2
    // gives 3 / −2 = −1.5, which rounds to the even −2.
    settings.wastePercents[column(12)] = "-10";
    settings.wastePercents[column(6)] = "";          // an empty box adds no waste
    settings.tieWireRatio = "0,035";                 // a decimal comma reads 0
    settings.nailsRatio = "-2";
    calculate(state, CalculatedItem{{12, 6, 6}, {100, 10, 0}, 3});
    ASSERT_TRUE(addItemToSummary(state, settings));
    EXPECT_EQ(NumberText(state.Summary.LengthByDiameter[column(12)]), "90");
    EXPECT_EQ(NumberText(state.Summary.LengthByDiameter[column(6)]), "10");
    EXPECT_EQ(state.Summary.TieWire, 0);
    EXPECT_EQ(state.Summary.Nails, -2);  // -1.5 to the even neighbour
}

// A fault anywhere leaves summary and item exactly as they were, so that a second press
// after mending the box adds the item once; the refusal names the value to mend.
TEST(SummaryAdd, AFailingAddChangesNothingAndNamesTheValue) {
    struct Case {
        const char* name;
        CalculatedItem item;
        SummarySettingsTexts settings;
        // Holds the kind of fault and, for a waste percentage, the diameter column at fault.
        SummaryFault fault;
    };
    using F = SummaryFault;
    SummarySettingsTexts zeroNails = noWaste();
    zeroNails.nailsRatio = "0";
    SummarySettingsTexts lettersNails = noWaste();
    lettersNails.nailsRatio = "abc";
    SummarySettingsTexts hugeWaste = noWaste();
    // 1E308 reads as a finite double, but the factor it gives overflows once it is applied to 1e10
    // m.
    hugeWaste.wastePercents[column(12)] = "1E308";
    SummarySettingsTexts unreadableWaste = noWaste();
    // 1E400 is beyond a double, so the text itself cannot be read, and the fault names column(40).
    unreadableWaste.wastePercents[column(40)] = "1E400";
    SummarySettingsTexts tinyNails = noWaste();
    tinyNails.nailsRatio = "1E-320";  // the quotient leaves the range of a double
    // In the nails case 163840 / 5 = 32768, one past the 16-bit maximum of 32767. The last case's
    // steel weight sum is reported as a Totals fault.
    const std::vector<Case> cases{
        {"nails ratio 0", CalculatedItem{}, zeroNails, {F::NailsRatio}},
        {"nails ratio that reads 0", CalculatedItem{{12, 15, 6}, {1, 1, 1}, 0}, lettersNails, {F::NailsRatio}},
        {"tie wire beyond 16 bits", CalculatedItem{{40, 40, 40}, {100000, 0, 0}, 4}, noWaste(), {F::TieWireRatio}},
        {"nails beyond 16 bits", CalculatedItem{{12, 15, 6}, {1, 1, 1}, 163840}, noWaste(), {F::NailsRatio}},
        {"a waste factor that overflows a length", CalculatedItem{{12, 15, 6}, {1e10, 0, 0}, 4}, hugeWaste,
         {F::WastePercent, column(12)}},
        {"a waste percentage beyond a double", CalculatedItem{}, unreadableWaste, {F::WastePercent, column(40)}},
        {"a nails quotient beyond a double", CalculatedItem{{12, 15, 6}, {1, 1, 1}, 1e300}, tinyNails,
         {F::NailsRatio}},
        {"a steel weight beyond a double", CalculatedItem{{12, 10, 6}, {1.5e308, 1.7e308, 0}, 0}, noWaste(),
         {F::Totals}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TakeoffState state;
        // A first add with standard waste makes the summary non-empty, so an unchanged state is
        // distinguishable from a reset one.
        calculate(state, CalculatedItem{});
        ASSERT_TRUE(addItemToSummary(state, standardWaste()));
        calculate(state, c.item);
        // The copy is taken with the pending item in place, so the comparison also proves a failed
        // add does not consume the item.
        const TakeoffState before = state;
        const SummaryAddOutcome outcome = addItemToSummary(state, c.settings);
        EXPECT_FALSE(outcome.added);
        EXPECT_EQ(outcome.fault, c.fault) << outcome.fault.kind << " " << outcome.fault.diameter;
        expectSameState(state, before);
    }
}

// Compares a failed-then-successful add with a single add; any partial write by the failed add,
// such as a stored waste factor or ratio, would make the two states differ.
TEST(SummaryAdd, RetryAfterAFailureCountsTheItemOnce) {
    TakeoffState once, retried;
    calculate(once, CalculatedItem{});
    ASSERT_TRUE(addItemToSummary(once, noWaste()));

    SummarySettingsTexts zeroNails = noWaste();
    zeroNails.nailsRatio = "0";
    calculate(retried, CalculatedItem{});
    EXPECT_FALSE(addItemToSummary(retried, zeroNails));
    ASSERT_TRUE(addItemToSummary(retried, noWaste()));
    expectSameState(retried, once);
}

// The first price row holds (1 + 1) × 2 = 4 for two piles, and a later add that raises piles to 5
// leaves that amount and the total at 4, since adding does not recalculate prices.
TEST(SummaryAdd, AddingLeavesThePricesAsTheyWere) {
    TakeoffState state;
    calculate(state, CalculatedItem{{12, 15, 6}, {0, 0, 0}, 0, 0, 0, 0, 0, 2});
    ASSERT_TRUE(addItemToSummary(state, noWaste()));
    PriceTexts material, labour;
    material.fill("1");
    labour.fill("1");
    ASSERT_TRUE(calculatePrices(state, material, labour));
    calculate(state, CalculatedItem{{12, 15, 6}, {0, 0, 0}, 0, 0, 0, 0, 0, 3});
    ASSERT_TRUE(addItemToSummary(state, noWaste()));
    EXPECT_EQ(summaryText(state.Summary, {SummaryQuantity::Piles}), "5");
    EXPECT_EQ(state.Prices.Rows[0].Amount.value(), 4.0);
    EXPECT_EQ(state.Prices.PriceTotal.value(), 4.0);
}

// On a fresh state clearSummary writes an actual 0 into each total, so the values are no longer
// empty, while unit prices that were never read stay empty.
TEST(SummaryClear, BeforeAnyAddEveryValueBecomesZeroNotEmpty) {
    TakeoffState state;
    clearSummary(state);
    expectEveryValueZero(state);
    EXPECT_FALSE(state.Summary.PileTotal.isEmpty());
    EXPECT_FALSE(state.Summary.LengthByDiameter[12].isEmpty());
    // Prices never calculated stay unread.
    EXPECT_TRUE(state.Prices.Rows[0].MaterialUnitPrice.isEmpty());
}

// Builds a priced summary with nonzero totals and then a pending item with different sizes, so
// both the summary reset and the partial item reset can be told apart from leftover values.
TEST(SummaryClear, ZeroesSummaryPartOfTheItemAndThePricedAmounts) {
    TakeoffState state;
    calculate(state, CalculatedItem{{12, 15, 6}, {17.6, 9.6, 33.6}, 4, 1.5, 0.1, 0.2, 3, 4});
    ASSERT_TRUE(addItemToSummary(state, standardWaste()));
    PriceTexts material, labour;
    material.fill("10");
    labour.fill("2.5");
    ASSERT_TRUE(calculatePrices(state, material, labour));
    ASSERT_NE(state.Prices.PriceTotal.value(), 0.0);
    // A pending item: calculated but not added.
    calculate(state, CalculatedItem{{16, 20, 9}, {5, 6, 7}, 4, 1.5, 0.1, 0.2, 3, 4});

    clearSummary(state);

    const TakeoffSummary& s = state.Summary;
    for (double v : {s.ConcreteTotal.value(), s.FormworkTotal.value(), s.LeanTotal.value(), s.SandTotal.value(),
                     s.PileTotal.value(), s.ExcavationTotal.value(), s.SteelWeightTotal.value()})
        EXPECT_EQ(v, 0.0);
    for (int d = 0; d < kDiameterCount; ++d) {
        EXPECT_EQ(s.LengthByDiameter[d].value(), 0.0);
        EXPECT_EQ(s.WeightByDiameter[d].value(), 0.0);
    }
    EXPECT_EQ(s.TieWire, 0);
    EXPECT_EQ(s.Nails, 0);

    // The pending item loses its lean concrete, sand, piles and set lengths only.
    const TakeoffItem& item = state.Item;
    EXPECT_EQ(item.LeanVolume.value(), 0.0);
    EXPECT_EQ(item.SandVolume.value(), 0.0);
    EXPECT_EQ(item.PileCount, 0);
    // Concrete 1.5, formwork 4 and excavation 3 are the pending item's own values, which the clear
    // keeps.
    EXPECT_EQ(item.ConcreteVolume.value(), 1.5);
    EXPECT_EQ(item.FormworkArea.value(), 4.0);
    EXPECT_EQ(item.ExcavationVolume.value(), 3.0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(item.Sets[k].TotalLength.value(), 0.0);
    EXPECT_EQ(item.Sets[0].BarSize, 16);
    EXPECT_EQ(item.Sets[2].SummarySize.value(), 9.0);

    // Amounts and total to 0, the unit prices read stay.
    for (const PriceRow& row : state.Prices.Rows) {
        EXPECT_EQ(row.Amount.value(), 0.0);
        EXPECT_EQ(row.MaterialUnitPrice.value(), 10.0);
        EXPECT_EQ(row.LabourUnitPrice.value(), 2.5);
    }
    EXPECT_EQ(state.Prices.PriceTotal.value(), 0.0);
    // The same zeros also read as "0" through the display texts.
    expectEveryValueZero(state);
}

// The window's summary area shows every value of the summary in a label of its own.
TEST(SummaryLayout, EveryValueHasOneLabelOfItsOwn) {
    std::vector<SummaryQuantity> shown;
    std::set<QString> names;
    // Collects what each label shows and rejects a repeated label name through the set insert's
    // result.
    for (const SummaryLabelLayout& row : summaryLabelLayouts()) {
        shown.push_back(row.shows);
        EXPECT_TRUE(names.insert(row.label.name).second) << row.label.name.toStdString();
    }
    const std::vector<SummaryQuantity> all = everyQuantity();
    EXPECT_EQ(shown.size(), all.size());
    // Each quantity must appear exactly once; with equal sizes this also rules out labels showing
    // anything outside the list.
    for (SummaryQuantity q : all) EXPECT_EQ(std::count(shown.begin(), shown.end(), q), 1) << q.kind << " " << q.diameter;
}

} // namespace
} // namespace vantor
