/*
 * Checks that QuotationSheetPrintout turns a calculated QuotationSheet and its typed texts into
 * exactly the expected page operations, in every print language. expectedSheet rebuilds the whole
 * page through ExpectedPage from the header texts, one ExpectedRow per row and the printed total,
 * and expectSamePage compares it with the real printout op by op. Other tests check that Thai and
 * English pages differ only in their five literals, and that realistic and very long inputs stay
 * inside their columns when measured on a PDF device, where they are also written for viewing.
 */
#include "PrintFit.h"
#include "PrintedInk.h"
#include "TestContext.h"

#include "platform/printing/PdfSink.h"
#include "quotation/QuotationSheet.h"
#include "quotation/QuotationSheetPrintout.h"

#include <gtest/gtest.h>
#include <set>

namespace vantor {
namespace {

using Kind = PageOp::Kind;
constexpr PrintLanguage kThai = PrintLanguage::Thai;
constexpr PrintLanguage kEnglish = PrintLanguage::English;
constexpr auto& kLanguages = test::kPrintLanguages;
constexpr auto nameOf = test::languageName;

// The five literals of each language, as the user reads them on paper.
struct Literals {
    QString project, estimator, page, heading, total;
};

// Any language other than Thai gets the English literals. The statics are built once and returned
// by reference.
const Literals& literals(PrintLanguage language) {
    static const Literals thai{
        QStringLiteral("โครงการ: "), QStringLiteral("ผู้ประมาณราคา: "), QStringLiteral("แผ่นที่ "),
        QStringLiteral("ลำดับ             รายการ                 หน่วย         จำนวน         ค่าวัสดุ @        "
                       "ค่าแรง @              รวมค่าของค่าแรง          หมายเหตุ"),
        QStringLiteral("รวมเป็นเงิน")};
    static const Literals english{
        QStringLiteral("PROJECT: "), QStringLiteral("Estimator: "), QStringLiteral("Page no. "),
        QStringLiteral("No.            Description                Unit         Quantity     Material Cost     "
                       "Labour Cost       Subtotal Cost           Remark"),
        QStringLiteral("TOTAL COST")};
    return language == kThai ? thai : english;
}

// The page as it must come out, built op by op from what the sheet holds.
class ExpectedPage {
public:
    Page page;

    // Every font op names CordiaUPC, so only the size varies between calls.
    void font(double size) {
        PageOp op;
        op.kind = Kind::Font;
        op.fontName = QStringLiteral("CordiaUPC");
        op.fontSize = size;
        page.ops.push_back(op);
    }
    // items holds the parts of one printed line, such as a literal and the value that follows it.
    void text(int x, int y, QStringList items) {
        PageOp op;
        op.kind = Kind::Text;
        op.x = x;
        op.y = y;
        op.items = std::move(items);
        page.ops.push_back(op);
    }
    // The rule runs from (x1, y1) to (x2, y2) and reuses x and y for its start.
    void rule(int x1, int y1, int x2, int y2) {
        PageOp op;
        op.kind = Kind::Rule;
        op.x = x1;
        op.y = y1;
        op.x2 = x2;
        op.y2 = y2;
        page.ops.push_back(op);
    }
    // Used for the set-up and end ops, which carry only a number.
    void setting(Kind kind, int value) {
        PageOp op;
        op.kind = kind;
        op.value = value;
        page.ops.push_back(op);
    }
};

// Each row: item number, description, unit, then the four printed numbers.
struct ExpectedRow {
    QString item, description, unit, quantity, material, labour, total;
};

// header must hold at least three entries: project, estimator and sheet number, in that order. The
// order of the pushes matters, because expectSamePage compares ops by position.
Page expectedSheet(PrintLanguage language, const QStringList& header, const std::vector<ExpectedRow>& rows,
                   const QString& totalValue) {
    const Literals& l = literals(language);
    ExpectedPage e;
    e.setting(Kind::Orientation, 1);
    e.setting(Kind::PaperSize, 9);
    e.font(14);
    e.text(1000, 800, {l.project, header[0]});
    e.text(1000, 1100, {l.estimator, header[1]});
    e.text(9500, 1100, {l.page + header[2]});
    e.rule(1000, 1650, 11000, 1650);
    e.text(1000, 1700, {l.heading});
    e.rule(1000, 2070, 11000, 2070);
    e.font(14);
    // Rows start at 2100 and step 300 apart. With 24 rows the last one sits at 2100 + 23 × 300 =
    // 8700, above the rule at 9400.
    int y = 2100;
    // Each row adds seven text ops, one per column, even when the text is empty.
    for (const ExpectedRow& row : rows) {
        e.text(1000, y, {row.item});
        e.text(1400, y, {row.description});
        e.text(3600, y, {row.unit});
        e.text(4500, y, {row.quantity});
        e.text(5500, y, {row.material});
        e.text(6700, y, {row.labour});
        e.text(8000, y, {row.total});
        y += 300;
    }
    e.rule(1000, 9400, 11000, 9400);
    e.font(16);
    e.text(5500, 9450, {l.total});
    e.text(8000, 9450, {totalValue});
    e.rule(1000, 9850, 11000, 9850);
    // The two vertical rules run from the heading rule down to the bottom rule, with the total
    // column at 8000 between them.
    e.rule(7930, 1650, 7930, 9850);
    e.rule(9500, 1650, 9500, 9850);
    e.setting(Kind::EndDoc, 0);
    return e.page;
}

// Compares op by op, so that a failure names the first line that differs.
void expectSamePage(const Page& actual, const Page& expected, const char* what) {
    // Compares only the common prefix first, so that a longer or shorter page still reports every
    // differing op before the size check.
    const std::size_t n = std::min(actual.ops.size(), expected.ops.size());
    for (std::size_t i = 0; i < n; ++i) {
        const PageOp& a = actual.ops[i];
        const PageOp& e = expected.ops[i];
        EXPECT_EQ(a, e) << what << ": operation " << i << " at (" << e.x << ", " << e.y << ") prints \""
                        << a.text().toStdString() << "\", expected \"" << e.text().toStdString() << "\"";
    }
    EXPECT_EQ(actual.ops.size(), expected.ops.size()) << what;
    // The expected page has 10 ops before the rows, 7 per row and 8 after them. With 24 rows that
    // gives 10 + 168 + 8 = 186, so changing the row layout or the row count fails here.
    EXPECT_EQ(expected.ops.size(), 185u + 1u) << "the orientation and paper are two operations of one set-up";
}

// The boxes as a newly opened window holds them.
QuotationSheetTexts initialTexts() {
    // The last three members are the per-row arrays, filled in the loop below.
    QuotationSheetTexts texts{QStringLiteral("NEW BUILDING"), QStringLiteral("ENGINEER"), QStringLiteral("?"), {}, {}, {}};
    for (int r = 0; r < kQuotationRowCount; ++r) {
        texts.itemNumber[r] = NumberText(static_cast<std::int32_t>(r + 1));
        texts.description[r] = QStringLiteral("?");
        texts.unit[r] = QStringLiteral("?");
    }
    return texts;
}

// Every typed number is "0", so a test only sets the cells it cares about.
QuotationNumberTexts zeros() {
    QuotationNumberTexts texts;
    texts.quantity.fill(QStringLiteral("0"));
    texts.materialUnitCost.fill(QStringLiteral("0"));
    texts.labourUnitCost.fill(QStringLiteral("0"));
    return texts;
}

// An empty sheet has no calculated values, so the four number columns and the total print as empty
// strings.
TEST(QuotationPrintoutTest, AFreshSheetPrintsItsTextsAndNoNumbers) {
    std::vector<ExpectedRow> rows;
    for (int r = 0; r < kQuotationRowCount; ++r)
        rows.push_back({NumberText(static_cast<std::int32_t>(r + 1)), "?", "?", "", "", "", ""});
    for (PrintLanguage language : kLanguages)
        expectSamePage(QuotationSheetPrintout(QuotationSheet{}, initialTexts(), language),
                       expectedSheet(language, {"NEW BUILDING", "ENGINEER", "?"}, rows, QString()), nameOf(language));
}

// Row 0 totals 2 × (100.5 + 20) = 241 and row 1 totals -3 × (0.5 + 1.5) = -6, so the sheet total
// is 235. The material and labour columns print the unit costs, not their products.
TEST(QuotationPrintoutTest, ACalculatedSheetPrintsEveryNumberInItsPrintForm) {
    QuotationNumberTexts typed = zeros();
    typed.quantity[0] = "2";
    typed.materialUnitCost[0] = "100.5";
    typed.labourUnitCost[0] = "20";
    typed.quantity[1] = "-3";
    typed.materialUnitCost[1] = "0.5";
    typed.labourUnitCost[1] = "1.5";
    const QuotationSheet sheet = *CalculateQuotationSheet(typed).sheet;

    QuotationSheetTexts texts = initialTexts();
    texts.project = QStringLiteral("อาคารทดสอบ");
    // An empty estimator still prints its literal, followed by an empty part.
    texts.estimator = QString();
    texts.sheetNumber = QStringLiteral("3");
    texts.description[0] = QStringLiteral("  งานคอนกรีต ");  // printed whole, blanks and all
    texts.unit[0] = QStringLiteral("ลบ.ม.");
    // Row 24 gets an empty item number, which must print as an empty text op.
    texts.itemNumber[23] = QString();

    // The print form wraps a number in a trailing blank and a leading blank or minus sign, and
    // drops the zero before the point, as " .5 " shows.
    std::vector<ExpectedRow> rows{{"1", "  งานคอนกรีต ", "ลบ.ม.", " 2 ", " 100.5 ", " 20 ", " 241 "},
                                  {"2", "?", "?", "-3 ", " .5 ", " 1.5 ", "-6 "}};
    for (int r = 2; r < kQuotationRowCount; ++r)
        rows.push_back({r == 23 ? QString() : NumberText(static_cast<std::int32_t>(r + 1)), "?", "?", " 0 ", " 0 ",
                        " 0 ", " 0 "});
    for (PrintLanguage language : kLanguages)
        expectSamePage(QuotationSheetPrintout(sheet, texts, language),
                       expectedSheet(language, {"อาคารทดสอบ", "", "3"}, rows, QStringLiteral(" 235 ")),
                       nameOf(language));
}

// A sizeable real quotation: long Thai descriptions, large amounts, fractions.
QuotationSheet realisticSheet() {
    QuotationNumberTexts typed;
    for (int r = 0; r < kQuotationRowCount; ++r) {
        // Odd rows get a positive quantity and even rows a negative one, so both signs appear in
        // the amounts.
        typed.quantity[r] = QString::fromLatin1(r % 2 ? "12875.75" : "-9876.5");
        typed.materialUnitCost[r] = QString::fromLatin1("18500.25");
        typed.labourUnitCost[r] = QString::fromLatin1("3250.125");
    }
    return *CalculateQuotationSheet(typed).sheet;
}

QuotationSheetTexts realisticTexts() {
    QuotationSheetTexts texts{QStringLiteral("อาคารพาณิชย์สี่ชั้น ถนนสายหลัก"), QStringLiteral("วิศวกรผู้ประมาณราคา"),
                              QStringLiteral("12/24"), {}, {}, {}};
    for (int r = 0; r < kQuotationRowCount; ++r) {
        // Item numbers carry a trailing dot, such as "1.", which differs from the plain NumberText
        // form.
        texts.itemNumber[r] = QStringLiteral("%1.").arg(NumberText(static_cast<std::int32_t>(r + 1)));
        texts.description[r] = QStringLiteral("งานคอนกรีตโครงสร้างชั้นสอง");
        texts.unit[r] = QStringLiteral("ลบ.ม.");
    }
    return texts;
}

TEST(QuotationPrintoutTest, ThaiAndEnglishPagesDifferOnlyInTheirFiveLiterals) {
    const Page thai = QuotationSheetPrintout(realisticSheet(), realisticTexts(), kThai);
    const Page english = QuotationSheetPrintout(realisticSheet(), realisticTexts(), kEnglish);
    ASSERT_EQ(thai.ops.size(), english.ops.size());
    std::set<std::pair<int, int>> differing;
    for (std::size_t i = 0; i < thai.ops.size(); ++i) {
        // Copies are taken so that the texts can be cleared and the rest of each op (kind,
        // position, font) compared.
        PageOp t = thai.ops[i];
        PageOp e = english.ops[i];
        if (t.items != e.items) differing.insert({t.x, t.y});
        t.items.clear();
        e.items.clear();
        EXPECT_EQ(t, e) << "operation " << i << " is placed differently";
    }
    // These are the positions of the project, estimator, page, heading and total literals. The
    // header values share an op with their literal, so only these five positions may differ.
    EXPECT_EQ(differing, (std::set<std::pair<int, int>>{{1000, 800}, {1000, 1100}, {9500, 1100}, {1000, 1700},
                                                        {5500, 9450}}));
}

// Every placed line ends before the next column's X on its line and inside the printable
// width, measured on the PDF device with the font it is drawn in. Both pages are also
// written to PDFs for a person to look at.
TEST(QuotationPrintoutTest, EveryLineEndsBeforeTheNextColumnAndInsideThePrintableWidth) {
    for (PrintLanguage language : kLanguages) {
        const Page page = QuotationSheetPrintout(realisticSheet(), realisticTexts(), language);
        // Each language is written to its own PDF file, named after the language.
        PdfSink sink(test::outputPath(QStringLiteral("quotation-sheet-%1.pdf").arg(QLatin1String(nameOf(language)))));
        ASSERT_TRUE(sink.print(page)) << sink.lastError().toStdString();
        test::expectLinesKeepClearOfTheLinesBelow(page, std::string("quotation sheet ") + nameOf(language));

        // Fitting is measured with the font each line is drawn in on the PDF device.
        test::ExpectEveryLineFits(page, nameOf(language));
    }
}

// Long inputs of everyday use: descriptions of 70 and 80 Thai characters, one of 10,000
// pasted in, long names in the header and the units, and nine-digit quantities and costs,
// whose totals print in exponent form. Every line stays inside its room: the texts
// condensed or cut with the cut mark, the amounts whole between their column and the next
// or the rules. The pages go to PDFs for a person to look at.
TEST(QuotationPrintoutTest, LongTextsAndAmountsStayInsideTheirRooms) {
    QuotationNumberTexts typed;
    for (int r = 0; r < kQuotationRowCount; ++r)
        typed.quantity[r] = typed.materialUnitCost[r] = typed.labourUnitCost[r] = QStringLiteral("999999999");
    const QuotationCalculation calculated = CalculateQuotationSheet(typed);
    ASSERT_TRUE(calculated.sheet);
    ASSERT_EQ(calculated.sheet->Rows[0].RowTotal.value(), test::kNineDigitRowTotal);

    QuotationSheetTexts texts{test::thaiTextOfLength(80), test::thaiTextOfLength(80), test::thaiTextOfLength(70),
                              {}, {}, {}};
    // Descriptions cycle through these lengths by row, so the 10,000-character paste appears every
    // fourth row.
    const int lengths[] = {70, 80, 10000, 1};
    for (int r = 0; r < kQuotationRowCount; ++r) {
        texts.itemNumber[r] = QStringLiteral("123456789");
        texts.description[r] = test::thaiTextOfLength(lengths[r % std::size(lengths)]);
        // Odd rows get the long unit and even rows the short one.
        texts.unit[r] = r % 2 ? QStringLiteral("ลูกบาศก์เมตร") : QStringLiteral("เมตร");
    }
    for (PrintLanguage language : kLanguages) {
        const std::string what = std::string("long quotation sheet ") + nameOf(language);
        const Page page = QuotationSheetPrintout(*calculated.sheet, texts, language);
        PdfSink sink(test::outputPath(QStringLiteral("quotation-sheet-long-%1.pdf").arg(QLatin1String(nameOf(language)))));
        ASSERT_TRUE(sink.print(page)) << sink.lastError().toStdString();
        test::ExpectEveryLineFits(page, what);
        // Both the fit and the clearance checks run on the same page for each language, with a
        // label that names the language.
        test::expectLinesKeepClearOfTheLinesBelow(page, what);
    }
}

} // namespace
} // namespace vantor
