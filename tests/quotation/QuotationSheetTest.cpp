/*
 * Checks how the quotation sheet is worked out from the texts in its number boxes. Each row total
 * is the quantity times the sum of the material and labour unit costs, the rows add up from the
 * first down into the sheet total, and the captions show each total as number text. Texts go in
 * exactly as the window's boxes hold them, so thousands separators, blanks, hexadecimal and D
 * exponents are part of what is checked. A value beyond the double range gives no sheet and names
 * its row instead.
 */
#include "quotation/QuotationSheet.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <map>

namespace vantor {
namespace {

// A sheet typed as the window opens it ("0" in every number box), with a few rows changed:
// row (from 0) -> quantity, material, labour.
struct Typed {
    QString quantity, material, labour;
};

// Every box starts at "0" and only the listed rows are overwritten. Row keys index the arrays
// directly, so they must lie from 0 to kQuotationRowCount - 1.
QuotationNumberTexts sheetWith(const std::map<int, Typed>& rows) {
    QuotationNumberTexts texts;
    texts.quantity.fill(QStringLiteral("0"));
    texts.materialUnitCost.fill(QStringLiteral("0"));
    texts.labourUnitCost.fill(QStringLiteral("0"));
    for (const auto& [r, typed] : rows) {
        texts.quantity[r] = typed.quantity;
        texts.materialUnitCost[r] = typed.material;
        texts.labourUnitCost[r] = typed.labour;
    }
    return texts;
}

TEST(QuotationCalculationTest, RowTotalsAndTheSheetTotalFollowTheTypedNumbers) {
    struct Case {
        const char* what;
        std::map<int, Typed> rows;
        std::map<int, double> rowTotals;  // rows not listed total 0
        double sheetTotal;
        QString sheetCaption;
    };
    // Above 2^53 a double's spacing is 2, so 1e16 + 1 rounds back to 1e16. Adding two rows of 1 to
    // it leaves the total at 1e16.
    const double big = 1e16;
    // Worked cases: 2 x (100.5 + 20) = 241; "1,500" reads as 1, giving 1 x 10; " 1 2 " reads as
    // 12; 5 x 10 + (-2) x (10 + 5) = 20; "&H10" reads as 16 and "1D1" as 10, so row 23 totals 16 x
    // 10 = 160.
    const Case cases[] = {
        {"initial zeros", {}, {}, 0, "0"},
        {"the plain case", {{0, {"2", "100.5", "20"}}}, {{0, 241}}, 241, "241"},
        {"no quantity", {{3, {"0", "55", "7"}}}, {}, 0, "0"},
        {"no unit costs", {{3, {"12", "0", "0"}}}, {}, 0, "0"},
        {"thousands separator cuts the number", {{0, {"1,500", "10", "0"}}}, {{0, 10}}, 10, "10"},
        {"empty and wordy boxes count 0", {{0, {"", "abc", "x5"}}, {1, {"3", "", "2"}}}, {{1, 6}}, 6, "6"},
        {"blanks inside a number are skipped", {{0, {" 1 2 ", "1", "0"}}}, {{0, 12}}, 12, "12"},
        {"negative quantity lowers the total", {{0, {"5", "10", "0"}}, {1, {"-2", "10", "5"}}},
         {{0, 50}, {1, -30}}, 20, "20"},
        {"0.1 + 0.2 keeps the full double", {{0, {"1", "0.1", "0.2"}}}, {{0, 0.1 + 0.2}}, 0.1 + 0.2, "0.3"},
        {"rows are added from the first down", {{0, {"1", "1E16", "0"}}, {1, {"1", "1", "0"}}, {2, {"1", "1", "0"}}},
         {{0, big}, {1, 1}, {2, 1}}, big, "1E+16"},
        {"the last row counts", {{23, {"&H10", "1D1", "0"}}}, {{23, 160}}, 160, "160"},
    };
    // ASSERT_TRUE inside the loop ends the whole test at the first case that yields no sheet, so
    // later cases are not run.
    for (const Case& c : cases) {
        const QuotationCalculation result = CalculateQuotationSheet(sheetWith(c.rows));
        ASSERT_TRUE(result.sheet) << c.what;
        const QuotationSheet& sheet = *result.sheet;
        // Every row is checked, not only the listed ones. An untyped row must hold a stored 0, not
        // an empty value.
        for (int r = 0; r < kQuotationRowCount; ++r) {
            const auto it = c.rowTotals.find(r);
            const double expected = it == c.rowTotals.end() ? 0.0 : it->second;
            EXPECT_FALSE(sheet.Rows[r].RowTotal.isEmpty()) << c.what << " row " << r;
            // Exact double equality: each expected value is written so the compiler computes it
            // the same way, such as 0.1 + 0.2.
            EXPECT_EQ(sheet.Rows[r].RowTotal.value(), expected) << c.what << " row " << r;
        }
        EXPECT_EQ(sheet.SheetTotal.value(), c.sheetTotal) << c.what;
        // The caption rounds where the number does not. 0.1 + 0.2 is stored as 0.30000000000000004
        // but shows "0.3", and 1e16 shows in exponent form.
        EXPECT_EQ(QuotationCaptions(sheet).sheetTotal, c.sheetCaption) << c.what;
    }
}

TEST(QuotationCalculationTest, KeepsWhatItReadAndShowsEveryTotalAsNumberText) {
    const QuotationCalculation result =
        CalculateQuotationSheet(sheetWith({{0, {"2", "100.5", "20"}}, {4, {"1", "0.1", "0.2"}}}));
    ASSERT_TRUE(result.sheet);
    const QuotationRow& first = result.sheet->Rows[0];
    EXPECT_EQ(first.Quantity.value(), 2);
    EXPECT_EQ(first.MaterialUnitCost.value(), 100.5);
    EXPECT_EQ(first.LabourUnitCost.value(), 20);
    EXPECT_NE(result.sheet->Rows[4].RowTotal.value(), 0.3);  // the label rounds, the number does not

    const QuotationTotalCaptions captions = QuotationCaptions(*result.sheet);
    EXPECT_EQ(captions.rowTotals[0], "241");
    EXPECT_EQ(captions.rowTotals[4], "0.3");
    // Row 4 holds 1 x (0.1 + 0.2). The sheet total 241 + 0.30000000000000004 shows "241.3", and
    // the untyped row 1 still shows "0".
    EXPECT_EQ(captions.rowTotals[1], "0");
    EXPECT_EQ(captions.sheetTotal, "241.3");
}

// A value beyond the range of a double gives nothing back and names its row; a sound
// sheet never shows "inf" or "nan".
TEST(QuotationCalculationTest, AValueTooLargeNamesItsRowAndStoresNothing) {
    struct Case {
        const char* what;
        std::map<int, Typed> rows;
        int row;
    };
    // Worked overflows: 1.7E308 + 1.7E308 passes the largest double; 1E200 x (1E200 + 0) is 1E400;
    // two rows of 1.7E308 overflow the running sum at the second of them, index 5. The reported
    // row is the first one found in reading order.
    const Case cases[] = {
        {"typed quantity", {{6, {"1E309", "1", "1"}}}, 6},
        {"typed labour cost", {{11, {"1", "1", "-2D400"}}}, 11},
        {"unit costs add up too far", {{2, {"1", "1.7E308", "1.7E308"}}}, 2},
        {"row total", {{8, {"1E200", "1E200", "0"}}}, 8},
        {"running sum", {{0, {"1", "1.7E308", "0"}}, {5, {"1", "1.7E308", "0"}}}, 5},
        // The first column is read before the second: the later row's quantity is found first.
        {"columns are read in turn", {{1, {"1", "1E999", "0"}}, {9, {"1E999", "1", "0"}}}, 9},
    };
    for (const Case& c : cases) {
        const QuotationCalculation result = CalculateQuotationSheet(sheetWith(c.rows));
        EXPECT_FALSE(result.sheet) << c.what;
        // The reported row counts from 0, like the keys of the typed rows.
        EXPECT_EQ(result.tooLargeRow, c.row) << c.what;
    }
    // The message numbers rows from 1, so index 6 appears as row 7.
    EXPECT_EQ(QuotationTooLargeMessage(6), QStringLiteral("ตัวเลขในแถวที่ 7 มีค่ามากเกินไป ไม่สามารถคำนวณได้"));
}

TEST(QuotationCalculationTest, TinyValuesAreNotFaults) {
    // 1E-200 x 1E-200 underflows to 0. The sheet is still returned and the row total is exactly 0.
    const QuotationCalculation result = CalculateQuotationSheet(sheetWith({{0, {"1E-200", "1E-200", "0"}}}));
    ASSERT_TRUE(result.sheet);
    EXPECT_EQ(result.sheet->Rows[0].RowTotal.value(), 0.0);
}

} // namespace
} // namespace vantor
