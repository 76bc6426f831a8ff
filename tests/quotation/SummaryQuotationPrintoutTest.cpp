/*
 * Checks the page that SummaryQuotationPrintout builds from the stored summary numbers and the
 * sheet's texts, in Thai and in English. Most tests compare it operation by operation with
 * expectedSummaryPage. The numbers are either set directly or made by ComputeSummary and the
 * percent functions, in the order the window's buttons use them. The last two tests print
 * job-sized and overlong values to PDF files and check that every line ends before the next column
 * and inside the printable width.
 */
#include "SummaryPages.h"
#include "PrintFit.h"
#include "PrintedInk.h"
#include "TestContext.h"

#include "platform/printing/PdfSink.h"
#include "quotation/SummaryQuotation.h"
#include "quotation/SummaryQuotationPrintout.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

using test::expectedSummaryPage;
using test::expectSamePage;
using test::SummaryPageValues;
// The print languages that every two-language test loops over.
constexpr auto& kLanguages = test::kPrintLanguages;
constexpr auto nameOf = test::languageName;

// The boxes as a newly opened window holds them.
SummarySheetTexts initialTexts() {
    // Matches the defaults of SummaryPageValues, so these texts and an empty value set describe
    // the same page.
    SummarySheetTexts t;
    t.project = QStringLiteral("NEW BUILDING");
    t.estimator = QStringLiteral("ENGINEER");
    t.pageNumber = QStringLiteral("สรุป");
    for (int i = 0; i < kSummaryRowCount; ++i) {
        // Row numbers are the number texts of 1 to 18, the same the expected page falls back to.
        t.rowNumbers[static_cast<std::size_t>(i)] = NumberText(std::int32_t(i + 1));
        t.descriptions[static_cast<std::size_t>(i)] = QStringLiteral("?");
    }
    return t;
}

TEST(SummaryQuotationPrintoutTest, BeforeAnyComputeOnlyTheTextsAndLabelsPrint) {
    // SummaryNumbers{} holds only empty values, so no amount, total or percentage prints.
    for (PrintLanguage language : kLanguages)
        expectSamePage(SummaryQuotationPrintout(SummaryNumbers{}, initialTexts(), language),
                       expectedSummaryPage(SummaryPageValues{}, language), nameOf(language));
}

TEST(SummaryQuotationPrintoutTest, AfterTheWorkedSequenceEveryStoredNumberPrints) {
    SummaryNumbers numbers;
    SummaryAmountTexts amounts;
    // Every row box starts as "0", as the window opens it. Compute stores these as 0, and they
    // print as " 0 ".
    amounts.rows.fill(QStringLiteral("0"));
    amounts.rows[0] = QStringLiteral("1000");
    amounts.rows[1] = QStringLiteral("2000");
    amounts.management = amounts.tax = QStringLiteral("0");
    // Compute, management percent, compute, tax percent, compute. Each percent works on the totals
    // of the compute before it: 10 % of 3000, then 7 % of 3300.
    ASSERT_TRUE(ComputeSummary(numbers, amounts).ok());
    // The percent result is fed back as the management amount, as the window's button writes it
    // into its box, so the next compute adds it.
    amounts.management = *ManagementPercentAmount(numbers, QStringLiteral("10")).shown;
    ASSERT_TRUE(ComputeSummary(numbers, amounts).ok());
    amounts.tax = *TaxPercentAmount(numbers, QStringLiteral("7")).shown;
    ASSERT_TRUE(ComputeSummary(numbers, amounts).ok());
    for (PrintLanguage language : kLanguages)
        expectSamePage(SummaryQuotationPrintout(numbers, initialTexts(), language),
                       expectedSummaryPage(test::workedSequenceValues(), language), nameOf(language));
}

// Texts print exactly as typed, numbers in their print form: a fraction without its 0,
// a negative number with its minus sign in place of the leading blank.
TEST(SummaryQuotationPrintoutTest, TextsAndNumbersPrintAsTheyStand) {
    SummaryNumbers numbers;
    // 0.5 prints as " .5 " and -1250.75 as "-1250.75 ". The stored 0 prints " 0 ", and the
    // untouched rows print nothing.
    numbers.RowAmount[0] = 0.5;
    numbers.RowAmount[1] = -1250.75;
    numbers.RowAmount[2] = 0;
    numbers.ManagementPercent = 12.5;
    SummarySheetTexts texts = initialTexts();
    // Cleared texts print as empty items, and the estimator keeps its blanks on both sides.
    texts.project.clear();
    texts.estimator = QStringLiteral("  ช่าง ");
    texts.pageNumber.clear();
    texts.rowNumbers[0] = QStringLiteral("ก.");
    texts.descriptions[0].clear();

    SummaryPageValues v;
    v.project.clear();
    v.estimator = QStringLiteral("  ช่าง ");
    v.pageNumber.clear();
    // Only row 1's number and description change; the other rows fall back to the defaults.
    v.rowNumbers = QStringList{"ก."};
    v.descriptions = QStringList{""};
    v.amounts = QStringList{" .5 ", "-1250.75 ", " 0 "};
    v.managementPercent = QStringLiteral(" 12.5 ");
    expectSamePage(SummaryQuotationPrintout(numbers, texts, PrintLanguage::English),
                   expectedSummaryPage(v, PrintLanguage::English), "english");
}

// Every text item the two languages do not share is one of the twelve literals.
TEST(SummaryQuotationPrintoutTest, ThaiAndEnglishDifferOnlyInTheTwelveLiterals) {
    SummaryNumbers numbers;
    // Every row, total and percentage holds a value, so every amount item prints and only the
    // labels can differ. Row i holds 1000.25 x i.
    for (int i = 0; i < kSummaryRowCount; ++i) numbers.RowAmount[static_cast<std::size_t>(i)] = 1000.25 * i;
    numbers.SubTotal = numbers.ManagementCost = numbers.SubTotalWithManagement = 1;
    numbers.TaxAmount = numbers.GrandTotal = numbers.ManagementPercent = numbers.TaxPercent = 2;
    const Page thai = SummaryQuotationPrintout(numbers, initialTexts(), PrintLanguage::Thai);
    const Page english = SummaryQuotationPrintout(numbers, initialTexts(), PrintLanguage::English);
    ASSERT_EQ(thai.ops.size(), english.ops.size());
    ASSERT_EQ(thai.ops.size(), 83u);  // 82 elements, the set-up being two operations
    QStringList differing;
    for (std::size_t i = 0; i < thai.ops.size(); ++i) {
        // Copies, so clearing their items below leaves both pages untouched.
        PageOp t = thai.ops[i];
        PageOp e = english.ops[i];
        ASSERT_EQ(t.items.size(), e.items.size()) << "operation " << i;
        for (int k = 0; k < t.items.size(); ++k)
            if (t.items[k] != e.items[k]) differing << e.items[k];
        t.items.clear();
        e.items.clear();
        // With the items cleared, the rest must still match: kind, position, font and size.
        EXPECT_EQ(t, e) << "operation " << i << " is placed differently";
    }
    EXPECT_EQ(differing, (QStringList{"PROJECT: ", "Estimator: ", "Page no. สรุป", "No.", "Description",
                                      "Subtotal Cost", "Remark", "SUB TOTAL", "MANAGEMENT COST", "TOTAL", "TAX",
                                      "TOTAL COST"}));
}

// Every placed line ends before the next column's X on its line and inside the printable
// width, with long values and texts of a real job; each page is written to a PDF too.
TEST(SummaryQuotationPrintoutTest, EveryLineEndsBeforeTheNextColumnAndInsideThePrintableWidth) {
    SummaryNumbers numbers;
    SummarySheetTexts texts = initialTexts();
    texts.project = QStringLiteral("อาคารพาณิชย์สี่ชั้น ถนนสายหลัก");
    texts.estimator = QStringLiteral("วิศวกรผู้ประมาณราคา");
    texts.pageNumber = QStringLiteral("สรุป-12");
    const QStringList works{"งานเตรียมการและงานดิน", "งานโครงสร้างคอนกรีตเสริมเหล็ก", "งานสถาปัตยกรรม",
                            "งานระบบไฟฟ้าและสื่อสาร", "งานระบบสุขาภิบาลและดับเพลิง", "งานภายนอกอาคาร"};
    for (int i = 0; i < kSummaryRowCount; ++i) {
        texts.descriptions[static_cast<std::size_t>(i)] = works[i % works.size()] + QStringLiteral(" ชั้นที่ 4");
        // Amounts fall by 1111111.11 a row, from 98765432.75 in the first row to 79876543.88 in
        // the 18th.
        numbers.RowAmount[static_cast<std::size_t>(i)] = 98765432.75 - 1111111.11 * i;
    }
    // Totals are set directly and are not the sum of the rows; the test looks only at how the
    // lines fit.
    numbers.SubTotal = 1234567890.25;
    numbers.ManagementPercent = 12.75;
    numbers.ManagementCost = 157407405.99;
    numbers.SubTotalWithManagement = 1391975296.24;
    numbers.TaxPercent = 7;
    numbers.TaxAmount = 97438270.74;
    numbers.GrandTotal = 1489413566.98;

    for (PrintLanguage language : kLanguages) {
        const Page page = SummaryQuotationPrintout(numbers, texts, language);
        // The PDF is written for a person to look at. A failed write stops the test and reports
        // the sink's error.
        PdfSink sink(test::outputPath(QStringLiteral("summary-quotation-%1.pdf").arg(nameOf(language))));
        ASSERT_TRUE(sink.print(page)) << sink.lastError().toStdString();
        test::expectLinesKeepClearOfTheLinesBelow(page, std::string("summary quotation ") + nameOf(language));

        test::ExpectEveryLineFits(page, nameOf(language));
    }
}

// Long inputs of everyday use: 18 amounts of 1234567.891 with 12.5 % management and 7 %
// tax, whose grand total prints unrounded, descriptions of 70, 80 and 10,000 Thai
// characters and long names in the header. Every line stays inside its room: the texts
// condensed or cut with the cut mark, the amounts whole before the rules. The pages go to
// PDFs for a person to look at.
TEST(SummaryQuotationPrintoutTest, LongTextsAndAmountsStayInsideTheirRooms) {
    SummaryNumbers numbers;
    SummaryAmountTexts amounts;
    // 18 x 1234567.891 = 22222222.038. 12.5 % of that is 2777777.75475. Their sum, 24999999.79275,
    // takes 7 % tax of 1749999.9854925, for a grand total of 26749999.7782425.
    amounts.rows.fill(QStringLiteral("1234567.891"));
    ASSERT_TRUE(ComputeSummary(numbers, amounts).ok());
    const auto management = ManagementPercentAmount(numbers, QStringLiteral("12.5"));
    ASSERT_TRUE(management.ok());
    amounts.management = *management.shown;
    ASSERT_TRUE(ComputeSummary(numbers, amounts).ok());
    const auto tax = TaxPercentAmount(numbers, QStringLiteral("7"));
    ASSERT_TRUE(tax.ok());
    amounts.tax = *tax.shown;
    ASSERT_TRUE(ComputeSummary(numbers, amounts).ok());
    // The grand total keeps 15 significant digits in its number text, so the widest amount of
    // everyday use goes on the page.
    ASSERT_EQ(NumberText(numbers.GrandTotal), QStringLiteral("26749999.7782425"));

    SummarySheetTexts texts = initialTexts();
    texts.project = test::thaiTextOfLength(80);
    texts.estimator = test::thaiTextOfLength(80);
    texts.pageNumber = test::thaiTextOfLength(70);
    // Descriptions cycle through these lengths by row index modulo 3.
    const int lengths[] = {70, 80, 10000};
    for (int i = 0; i < kSummaryRowCount; ++i) {
        // A row number far longer than the design's 1 to 18, so the number column must condense or
        // cut it.
        texts.rowNumbers[static_cast<std::size_t>(i)] = QStringLiteral("123456789");
        texts.descriptions[static_cast<std::size_t>(i)] = test::thaiTextOfLength(lengths[i % std::size(lengths)]);
    }
    for (PrintLanguage language : kLanguages) {
        const std::string what = std::string("long summary quotation ") + nameOf(language);
        const Page page = SummaryQuotationPrintout(numbers, texts, language);
        PdfSink sink(test::outputPath(QStringLiteral("summary-quotation-long-%1.pdf").arg(nameOf(language))));
        ASSERT_TRUE(sink.print(page)) << sink.lastError().toStdString();
        test::ExpectEveryLineFits(page, what);
        test::expectLinesKeepClearOfTheLinesBelow(page, what);
    }
}

} // namespace
} // namespace vantor
