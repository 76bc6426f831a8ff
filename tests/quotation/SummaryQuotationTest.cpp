/*
 * Checks the summary sheet's arithmetic. ComputeSummary reads the typed row amounts and the typed
 * management and tax amounts into SummaryNumbers, then adds them into the subtotal, the subtotal
 * with management and the grand total. ManagementPercentAmount and TaxPercentAmount take a typed
 * percentage of the totals from the last compute and return the amount text the window shows; they
 * store only the percentage. A value beyond the double range makes any of these calls fail with a
 * message naming the field, and the stored numbers stay as they were.
 */
#include "quotation/SummaryQuotation.h"

#include <gtest/gtest.h>

#include <map>

namespace vantor {
namespace {

// The amount boxes as a fresh window shows them, with some rows typed over.
SummaryAmountTexts amounts(const std::map<int, QString>& typed, const QString& management = QStringLiteral("0"),
                           const QString& tax = QStringLiteral("0")) {
    // Row keys count from 1, as the sheet numbers its rows, hence the row - 1 index.
    SummaryAmountTexts texts;
    texts.rows.fill(QStringLiteral("0"));
    for (const auto& [row, text] : typed) texts.rows[static_cast<std::size_t>(row - 1)] = text;
    texts.management = management;
    texts.tax = tax;
    return texts;
}

TEST(SummaryComputeTest, ComputesTheTotalsFromTheTypedAmounts) {
    struct Case {
        const char* name;
        SummaryAmountTexts texts;
        SummaryTotalTexts shown;
        double subTotal;
    };
    // Worked cases: 1000 + 2000 = 3000 shows three times while management and tax are 0. With 300
    // and 231 typed, the totals step 3000, 3300, 3531. "1,500" reads as 1. -0.25 + 0 (for "abc")
    // is -0.25, adding 0.5 gives 0.25, and adding -1 gives -0.75.
    const Case cases[] = {
        {"every box 0", amounts({}), {"0", "0", "0"}, 0},
        {"two rows", amounts({{1, "1000"}, {2, "2000"}}), {"3000", "3000", "3000"}, 3000},
        {"management and tax typed", amounts({{1, "1000"}, {18, "2000"}}, "300", "231"), {"3000", "3300", "3531"}, 3000},
        // Each added 1 is lost to double precision, so the order of the sum shows.
        {"row order", amounts({{1, "1E16"}, {2, "1"}, {3, "1"}}), {"1E+16", "1E+16", "1E+16"}, 1e16},
        {"thousands separator cuts", amounts({{4, "1,500"}}), {"1", "1", "1"}, 1},
        {"negative and fraction", amounts({{5, "-0.25"}, {6, "abc"}}, "0.5", "-1"), {"-0.25", "0.25", "-0.75"}, -0.25},
        {"hexadecimal", amounts({{7, "&H10"}}), {"16", "16", "16"}, 16},
    };
    // A fresh SummaryNumbers for each case, so no earlier compute leaves values behind.
    for (const Case& c : cases) {
        SummaryNumbers numbers;
        const auto outcome = ComputeSummary(numbers, c.texts);
        // On failure, the tooLarge message is printed next to the case name.
        ASSERT_TRUE(outcome.ok()) << c.name << ": " << outcome.tooLarge.toStdString();
        EXPECT_EQ(outcome.shown->subTotal, c.shown.subTotal) << c.name;
        EXPECT_EQ(outcome.shown->subTotalWithManagement, c.shown.subTotalWithManagement) << c.name;
        EXPECT_EQ(outcome.shown->grandTotal, c.shown.grandTotal) << c.name;
        EXPECT_EQ(numbers.SubTotal.value(), c.subTotal) << c.name;
        // After a compute, every row and every total holds a value, even where the box was 0 or
        // unreadable.
        for (const StoredNumber& row : numbers.RowAmount) EXPECT_FALSE(row.isEmpty()) << c.name;
        for (const StoredNumber* n : {&numbers.SubTotal, &numbers.ManagementCost, &numbers.SubTotalWithManagement,
                                      &numbers.TaxAmount, &numbers.GrandTotal})
            EXPECT_FALSE(n->isEmpty()) << c.name;
        // Compute applies no percentage: the percentages stay as they were.
        EXPECT_TRUE(numbers.ManagementPercent.isEmpty()) << c.name;
        EXPECT_TRUE(numbers.TaxPercent.isEmpty()) << c.name;
    }
}

TEST(SummaryComputeTest, KeepsEveryReadAmount) {
    SummaryNumbers numbers;
    std::map<int, QString> typed;
    // Rows hold 10, 20, ... 180, which sum to 10 x 171 = 1710. The typed 7.5 and 2 are amounts,
    // not percentages, giving 1717.5 and 1719.5.
    for (int row = 1; row <= kSummaryRowCount; ++row) typed[row] = NumberText(std::int32_t(row * 10));
    ASSERT_TRUE(ComputeSummary(numbers, amounts(typed, "7.5", "2")).ok());
    for (int row = 1; row <= kSummaryRowCount; ++row)
        EXPECT_EQ(numbers.RowAmount[static_cast<std::size_t>(row - 1)].value(), row * 10);
    EXPECT_EQ(numbers.SubTotal.value(), 1710);
    EXPECT_EQ(numbers.ManagementCost.value(), 7.5);
    EXPECT_EQ(numbers.SubTotalWithManagement.value(), 1717.5);
    EXPECT_EQ(numbers.TaxAmount.value(), 2);
    EXPECT_EQ(numbers.GrandTotal.value(), 1719.5);
}

TEST(SummaryPercentTest, TakesThePercentageOfTheLastComputesTotals) {
    struct Case {
        const char* name;
        bool compute;            // compute rows 1000 and 2000 first
        QString percent;
        QString management;      // the management button's text
        QString tax;             // the tax button's text
        double keptPercent;
    };
    // Management takes its percentage of the subtotal, and tax takes its percentage of the
    // subtotal with management. After one compute both totals are 3000, so each percentage gives
    // the same amount. "5%" reads as 5, and "ten" reads as 0, which is stored.
    const Case cases[] = {
        {"before any compute an empty total counts as 0", false, "10", "0", "0", 10},
        {"ten percent", true, "10", "300", "300", 10},
        // 3000 x 0.07 is 210.00000000000003: the box shows 15 significant digits.
        {"seven percent", true, "7", "210", "210", 7},
        {"a trailing percent sign", true, "5%", "150", "150", 5},
        {"negative and over 100", true, "-150", "-4500", "-4500", -150},
        {"no number", true, "ten", "0", "0", 0},
    };
    for (const Case& c : cases) {
        SummaryNumbers numbers;
        if (c.compute) {
            ASSERT_TRUE(ComputeSummary(numbers, amounts({{1, "1000"}, {2, "2000"}})).ok());
        }
        // A copy from before the presses, to show that they change no amount or total.
        const SummaryNumbers before = numbers;
        // Both presses read the same text. The tax press uses totals that the management press
        // left alone.
        const auto management = ManagementPercentAmount(numbers, c.percent);
        ASSERT_TRUE(management.ok()) << c.name;
        EXPECT_EQ(*management.shown, c.management) << c.name;
        const auto tax = TaxPercentAmount(numbers, c.percent);
        ASSERT_TRUE(tax.ok()) << c.name;
        EXPECT_EQ(*tax.shown, c.tax) << c.name;
        // The percentage itself is the one number a press stores.
        EXPECT_EQ(numbers.ManagementPercent.value(), c.keptPercent) << c.name;
        EXPECT_EQ(numbers.TaxPercent.value(), c.keptPercent) << c.name;
        EXPECT_FALSE(numbers.ManagementPercent.isEmpty()) << c.name;
        // A percent press changes no amount and no total.
        EXPECT_EQ(numbers.ManagementCost.isEmpty(), before.ManagementCost.isEmpty()) << c.name;
        EXPECT_EQ(numbers.SubTotal, before.SubTotal) << c.name;
        EXPECT_EQ(numbers.SubTotalWithManagement, before.SubTotalWithManagement) << c.name;
        // Before any compute the grand total stays empty, since a press writes no total.
        EXPECT_EQ(numbers.GrandTotal.isEmpty(), !c.compute) << c.name;
    }
}

// The percentage is divided by 100 before it multiplies: 3300 x (7 / 100) and
// (3300 x 7) / 100 differ in the last bit.
TEST(SummaryPercentTest, DividesThePercentageFirst) {
    SummaryNumbers numbers;
    // Only the total with management is set; the tax press multiplies it by 7 / 100 = 0.07.
    numbers.SubTotalWithManagement = 3300;
    ASSERT_TRUE(TaxPercentAmount(numbers, "7").ok());
    EXPECT_EQ(3300 * (7 / 100.0), 231.00000000000003);
    EXPECT_NE(3300 * (7 / 100.0), 3300 * 7 / 100.0);
    EXPECT_EQ(*TaxPercentAmount(numbers, "7").shown, "231");
}

// A value beyond the double range is reported by name, and the command changes nothing.
TEST(SummaryOverflowTest, ATooLargeValueChangesNothingAndIsNamed) {
    // Every message ends with the same text after the named field.
    const QString tooLarge = QStringLiteral(" มีค่ามากเกินไป ไม่สามารถคำนวณได้");
    struct Case {
        const char* name;
        SummaryAmountTexts texts;
        QString message;
    };
    // Row messages number rows from 1, as typed. In the last case, -1.7E308 + 0 is still in range,
    // but adding the -1.7E308 tax goes past the lowest double.
    const Case cases[] = {
        {"row amount", amounts({{3, "1E400"}}), "จำนวนเงินแถวที่ 3" + tooLarge},
        {"negative row amount", amounts({{18, "-2D309"}}), "จำนวนเงินแถวที่ 18" + tooLarge},
        {"management amount", amounts({}, "1e309"), "ค่าดำเนินการ" + tooLarge},
        {"tax amount", amounts({}, "0", "9E999"), "ภาษี" + tooLarge},
        {"sum of the rows", amounts({{1, "1.7E308"}, {2, "1.7E308"}}), "รวมค่าของค่าแรง" + tooLarge},
        {"sum with management", amounts({{1, "1.7E308"}}, "1.7E308"), "รวมเป็นเงิน" + tooLarge},
        {"grand total", amounts({{1, "-1.7E308"}}, "0", "-1.7E308"), "รวมราคาค่าก่อสร้างทั้งสิ้น" + tooLarge},
    };
    for (const Case& c : cases) {
        SummaryNumbers numbers;
        // A successful compute comes first: row 1 at 5, management 1 and tax 2 give totals of 5, 6
        // and 8, which the failing compute must leave alone.
        ASSERT_TRUE(ComputeSummary(numbers, amounts({{1, "5"}}, "1", "2")).ok());
        const SummaryNumbers before = numbers;
        const auto outcome = ComputeSummary(numbers, c.texts);
        EXPECT_FALSE(outcome.ok()) << c.name;
        EXPECT_EQ(outcome.tooLarge, c.message) << c.name;
        for (int i = 0; i < kSummaryRowCount; ++i)
            EXPECT_EQ(numbers.RowAmount[static_cast<std::size_t>(i)].value(),
                      before.RowAmount[static_cast<std::size_t>(i)].value())
                << c.name;
        EXPECT_EQ(numbers.SubTotal.value(), 5) << c.name;
        EXPECT_EQ(numbers.ManagementCost.value(), 1) << c.name;
        EXPECT_EQ(numbers.SubTotalWithManagement.value(), 6) << c.name;
        EXPECT_EQ(numbers.TaxAmount.value(), 2) << c.name;
        EXPECT_EQ(numbers.GrandTotal.value(), 8) << c.name;
    }
}

TEST(SummaryOverflowTest, ATooLargePercentOrAmountChangesNothingAndIsNamed) {
    const QString tooLarge = QStringLiteral(" มีค่ามากเกินไป ไม่สามารถคำนวณได้");
    SummaryNumbers numbers;
    // With management 0, the subtotal and the total with management are both 1E306 after this
    // compute.
    ASSERT_TRUE(ComputeSummary(numbers, amounts({{1, "1E306"}})).ok());
    ASSERT_TRUE(ManagementPercentAmount(numbers, "1").ok());
    ASSERT_TRUE(TaxPercentAmount(numbers, "2").ok());

    auto management = ManagementPercentAmount(numbers, "1E400");
    EXPECT_FALSE(management.ok());
    EXPECT_EQ(management.tooLarge, "เปอร์เซ็นต์ค่าดำเนินการ" + tooLarge);
    // The percentage itself is in range, so the message names the computed amount rather than the
    // percentage.
    management = ManagementPercentAmount(numbers, "1E5");  // 1E306 x 1000
    EXPECT_FALSE(management.ok());
    EXPECT_EQ(management.tooLarge, "ค่าดำเนินการที่คำนวณได้" + tooLarge);
    auto tax = TaxPercentAmount(numbers, "-1E400");
    EXPECT_FALSE(tax.ok());
    EXPECT_EQ(tax.tooLarge, "เปอร์เซ็นต์ภาษี" + tooLarge);
    // 1E303 / 100 x 1E306 is 1E607. The percentage fits, but the tax it gives does not.
    tax = TaxPercentAmount(numbers, "1E303");
    EXPECT_FALSE(tax.ok());
    EXPECT_EQ(tax.tooLarge, "ภาษีที่คำนวณได้" + tooLarge);

    // The failed presses leave the percentages from the earlier successful presses.
    EXPECT_EQ(numbers.ManagementPercent.value(), 1);
    EXPECT_EQ(numbers.TaxPercent.value(), 2);
}

} // namespace
} // namespace vantor
