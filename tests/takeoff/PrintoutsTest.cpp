/*
 * Checks that the three take-off printouts (item, summary and estimate bill) build exactly the
 * expected page operations in Thai and English, and that their printed lines fit on paper. Each
 * expected page is written as a list of Steps and expanded by expectedPage into the same PageOp
 * sequence the printouts produce. expectSamePage then compares the two op by op. Further tests
 * build every document with realistic or extreme values, write it to a PDF through PdfSink, and
 * measure the laid-out lines with the test helpers. The last test measures where the bill
 * heading's captions land against the vertical rules.
 */
#include "PrintFit.h"
#include "PrintedInk.h"
#include "TestContext.h"

#include "platform/printing/PageRenderer.h"
#include "platform/printing/PdfSink.h"
#include "platform/printing/PrintFont.h"
#include "common/BillSheet.h"
#include "takeoff/Printouts.h"

#include <QFontMetricsF>
#include <QPdfWriter>
#include <QRegularExpression>
#include <limits>
#include <gtest/gtest.h>

namespace vantor {
namespace {

using Kind = PageOp::Kind;
constexpr PrintLanguage kThai = PrintLanguage::Thai;
constexpr PrintLanguage kEnglish = PrintLanguage::English;
// Every loop over kLanguages runs the same expectation once per language and names the language in
// its failure message.
constexpr auto& kLanguages = test::kPrintLanguages;
constexpr auto nameOf = test::languageName;

// One step of an expected page, with both languages' items where it is a line.
struct Step {
    Kind kind;
    // x and y are where a text line or a rule starts; x2 and y2 are used only by rules, for the
    // end point.
    int x = 0, y = 0, x2 = 0, y2 = 0;
    double size = 0;
    QStringList thai, english;

    // A font step carries only its size; expectedPage adds the font name.
    static Step font(double size) { return {Kind::Font, 0, 0, 0, 0, size, {}, {}}; }
    static Step line(int x, int y, QStringList thai, QStringList english) {
        return {Kind::Text, x, y, 0, 0, 0, std::move(thai), std::move(english)};
    }
    // For a line whose items are the same in both languages, such as numbers or the project name.
    static Step same(int x, int y, QStringList items) { return line(x, y, items, items); }
    static Step rule(int x1, int y1, int x2, int y2) { return {Kind::Rule, x1, y1, x2, y2, 0, {}, {}}; }
};

// Builds a whole page: the two fixed opening operations, the body font at 14, the given steps, and
// EndDoc. For example, two steps give six operations in all.
Page expectedPage(const std::vector<Step>& steps, PrintLanguage language) {
    Page page;
    PageOp op;
    // The orientation and paper-size values are the ones every printout in this file is expected
    // to open with.
    op.kind = Kind::Orientation;
    op.value = 1;
    page.ops.push_back(op);
    op = PageOp();
    op.kind = Kind::PaperSize;
    op.value = 9;
    page.ops.push_back(op);
    // The body font comes before the caller's steps, so a printout that never sets its first font
    // fails on the op just after PaperSize.
    std::vector<Step> all{Step::font(14)};
    all.insert(all.end(), steps.begin(), steps.end());
    for (const Step& s : all) {
        op = PageOp();
        op.kind = s.kind;
        // Font ops set only fontName and fontSize. Text and rule ops set only coordinates and the
        // chosen language's items, so the unused fields keep their defaults and must also be
        // default in the actual op.
        if (s.kind == Kind::Font) {
            op.fontName = QStringLiteral("CordiaUPC");
            op.fontSize = s.size;
        } else {
            op.x = s.x;
            op.y = s.y;
            op.x2 = s.x2;
            op.y2 = s.y2;
            op.items = language == kThai ? s.thai : s.english;
        }
        page.ops.push_back(op);
    }
    op = PageOp();
    op.kind = Kind::EndDoc;
    page.ops.push_back(op);
    return page;
}

// Compares op by op, so that a failure names the first line that differs.
void expectSamePage(const Page& actual, const Page& expected, const char* what) {
    // Comparing only up to the shorter length keeps the indexing in range. The size check below
    // then reports any extra or absent operations once.
    const std::size_t n = std::min(actual.ops.size(), expected.ops.size());
    for (std::size_t i = 0; i < n; ++i) {
        const PageOp& a = actual.ops[i];
        const PageOp& e = expected.ops[i];
        EXPECT_EQ(a, e) << what << ": operation " << i << " at (" << e.x << ", " << e.y << ") prints \""
                        << a.text().toStdString() << "\", expected \"" << e.text().toStdString() << "\"";
    }
    // This is reached even when every shared op matches, so a page that stops early or runs on
    // still fails.
    EXPECT_EQ(actual.ops.size(), expected.ops.size()) << what;
}

const PrintHeader kHeader{QStringLiteral("อาคารทดสอบ"), QStringLiteral("ผู้ทดสอบ")};

// The rebar sets use two sizes and one empty set, so the page shows how a set with zero length
// prints.
TakeoffItem sampleItem() {
    TakeoffItem item;
    item.PileCount = 4;
    item.ExcavationVolume = 2.5;
    item.SandVolume = 0.5;
    item.LeanVolume = 0.25;
    item.ConcreteVolume = 1.8;
    item.FormworkArea = 12;
    item.Sets[0].BarSize = 12;
    item.Sets[0].TotalLength = 35.2;
    item.Sets[1].BarSize = 6;
    item.Sets[1].TotalLength = 20.25;
    item.Sets[2].TotalLength = 0;  // a set the member does not use
    return item;
}

// Each diameter k gets length 100 + k and weight 0.5 + k. summarySteps and billSteps rebuild these
// numbers with the same formulas.
TakeoffSummary sampleSummary() {
    TakeoffSummary s;
    s.PileTotal = 24;
    s.ExcavationTotal = 35.5;
    s.SandTotal = 1.25;
    s.LeanTotal = 0.5;
    s.ConcreteTotal = 12.75;
    s.FormworkTotal = 86;
    s.Nails = 9;
    for (int k = 0; k < kDiameterCount; ++k) {
        s.LengthByDiameter[static_cast<std::size_t>(k)] = 100 + k;
        s.WeightByDiameter[static_cast<std::size_t>(k)] = 0.5 + k;
    }
    // A negative total shows that the sign takes the place of the leading blank: it prints "-3 "
    // where 24 prints " 24 ".
    s.SteelWeightTotal = -3;
    s.TieWire = 12;
    return s;
}

// Row r (counted from 0) has material price 100 + r, labour price 50 + r and amount 1000 * (r + 1)
// + 0.5. The priced lambda in billSteps undoes this with row - 1.
PriceTable samplePrices() {
    PriceTable p;
    for (int r = 0; r < kPriceRowCount; ++r) {
        auto& row = p.Rows[static_cast<std::size_t>(r)];
        row.MaterialUnitPrice = 100 + r;
        row.LabourUnitPrice = 50 + r;
        row.Amount = 1000 * (r + 1) + 0.5;
    }
    p.PriceTotal = 123456.5;
    return p;
}

// The expected pages rely on this number format: 24 gives " 24 ", 0.5 gives " .5 " with no leading
// zero, and -3 gives "-3 ".
QString pn(double value) { return PrintNumberText(value); }

TEST(ItemPrintoutTest, PrintsTheThirteenLinesInBothLanguages) {
    const std::vector<Step> steps{
        Step::line(2000, 900, {"โครงการ: ", "อาคารทดสอบ"}, {"PROJECT: ", "อาคารทดสอบ"}),
        Step::font(20),
        Step::line(2000, 1200, {"รายการคำนวณ:", "F1 ฐานราก"}, {"CALCULATION:", "F1 ฐานราก"}),
        Step::font(14),
        Step::line(3000, 1600, {"เข็มจำนวน =", " 4 ", " ต้น"}, {"Use Pile =", " 4 ", " No."}),
        Step::line(3000, 1900, {"งานขุดดิน=", " 2.5 ", " ลบ.ม."}, {"EXCAVATE SOIL=", " 2.5 ", " Cu.M."}),
        Step::line(3000, 2200, {"ทรายหยาบ=", " .5 ", " ลบ.ม."}, {"Sand Volume=", " .5 ", " Cu.M."}),
        Step::line(3000, 2500, {"คอนกรีตหยาบ=", " .25 ", " ลบ.ม."}, {"Lean Concrete Volume=", " .25 ", " Cu.M."}),
        Step::line(2500, 2800, {"คอนกรีต=", " 1.8 ", " ลบ.ม."}, {"Concrete Volume=", " 1.8 ", " Cu.M."}),
        Step::line(2500, 3100, {"ไม้แบบ=", " 12 ", " ตร.ม."}, {"Form Work=", " 12 ", " Sq.M."}),
        Step::line(2500, 3400, {"ปริมาณเหล็กเสริม"}, {"Reinforcement"}),
        Step::line(3000, 3700, {" 12 ", " มม.=", " 35.2 ", " ม."}, {" 12 ", " MM.=", " 35.2 ", " M."}),
        Step::line(3000, 4000, {" 6 ", " มม.=", " 20.25 ", " ม."}, {" 6 ", " MM.=", " 20.25 ", " M."}),
        Step::line(3000, 4300, {" 0 ", " มม.=", " 0 ", " ม."}, {" 0 ", " MM.=", " 0 ", " M."}),
        Step::line(7500, 7600, {"ผู้ประมาณราคา: ", "ผู้ทดสอบ"}, {"Estimator: ", "ผู้ทดสอบ"}),
    };
    // The item name "F1 ฐานราก" is printed unchanged in both languages; only the literals around
    // it change.
    for (PrintLanguage language : kLanguages)
        expectSamePage(ItemPrintout(sampleItem(), QStringLiteral("F1 ฐานราก"), kHeader, language),
                       expectedPage(steps, language), nameOf(language));
}

TEST(ItemPrintoutTest, BeforeTheFirstCalculationValueLinesPrintTheirLiteralsAlone) {
    // A default TakeoffItem with an empty header, to see how values print before anything is
    // calculated.
    const Page page = ItemPrintout(TakeoffItem{}, QStringLiteral("?"), PrintHeader{}, kEnglish);
    QStringList lines;
    for (const PageOp& op : page.ops)
        if (op.kind == Kind::Text) lines << op.text();
    // Each op's text joins its items. The pile count and bar sizes print " 0 ", while the default
    // volumes and lengths print as empty text. So "EXCAVATE SOIL=" runs straight into " Cu.M."
    // with a single blank.
    EXPECT_EQ(lines, (QStringList{"PROJECT: ", "CALCULATION:?", "Use Pile = 0  No.", "EXCAVATE SOIL= Cu.M.",
                                  "Sand Volume= Cu.M.", "Lean Concrete Volume= Cu.M.", "Concrete Volume= Cu.M.",
                                  "Form Work= Sq.M.", "Reinforcement", " 0  MM.= M.", " 0  MM.= M.",
                                  " 0  MM.= M.", "Estimator: "}));
}

// The summary's lines in page order: 10 header and quantity lines, 13 diameter lines, then total
// weight, tie wire and estimator, 26 in all.
std::vector<Step> summarySteps() {
    std::vector<Step> steps{
        Step::line(2000, 900, {"โครงการ: ", "อาคารทดสอบ"}, {"PROJECT: ", "อาคารทดสอบ"}),
        Step::font(20),
        Step::line(2000, 1200, {"สรุปผลการคำนวณ"}, {"TOTAL CALCULATION"}),
        Step::font(14),
        Step::line(3000, 1600, {"เข็มจำนวน =", " 24 ", " ต้น"}, {"Use Pile =", " 24 ", " No."}),
        Step::line(3000, 1900, {"งานขุดดิน =", " 35.5 ", " ลบ.ม."}, {"EXCAVATION =", " 35.5 ", " Cu.M."}),
        Step::line(3000, 2200, {"ทรายหยาบ=", " 1.25 ", " ลบ.ม."}, {"Sand Volume=", " 1.25 ", " Cu.M."}),
        Step::line(3000, 2500, {"คอนกรีตหยาบ=", " .5 ", " ลบ.ม."}, {"Lean Concrete Volume=", " .5 ", " Cu.M."}),
        Step::line(2500, 2800, {"คอนกรีต=", " 12.75 ", " ลบ.ม."}, {"Concrete Volume=", " 12.75 ", " Cu.M."}),
        Step::line(2500, 3100, {"ไม้แบบ=", " 86 ", " ตร.ม."}, {"Form Work=", " 86 ", " Sq.M."}),
        Step::line(3000, 3400, {" ตะปู =", " 9 ", " กก."}, {" Use Nails =", " 9 ", " Kg."}),
        Step::line(2500, 3700, {"  ปริมาณเหล็กเสริม"}, {"  Reinforcement"}),
    };
    // The labels are padded with blanks to a fixed width of 16 characters, so the single-digit
    // sizes carry one blank more than the two-digit ones.
    const QStringList thaiLabels{
        "          6 มม.=", "          9 มม.=", "         10 มม.=", "         12 มม.=", "         15 มม.=",
        "         16 มม.=", "         19 มม.=", "         20 มม.=", "         25 มม.=", "         28 มม.=",
        "         32 มม.=", "         36 มม.=", "         40 มม.="};
    const QStringList englishLabels{
        "          6 MM.=", "          9 MM.=", "         10 MM.=", "         12 MM.=", "         15 MM.=",
        "         16 MM.=", "         19 MM.=", "         20 MM.=", "         25 MM.=", "         28 MM.=",
        "         32 MM.=", "         36 MM.=", "         40 MM.="};
    // Diameter k prints at y = 4000 + 300 * k, so the last one (k = 12) is at 7600 and the total
    // weight follows at 7900.
    for (int k = 0; k < 13; ++k)
        steps.push_back(Step::line(3000, 4000 + 300 * k,
                                   {thaiLabels[k], pn(100 + k), " ม.", "= ", pn(0.5 + k), " กก."},
                                   {englishLabels[k], pn(100 + k), " M.", "= ", pn(0.5 + k), " Kg."}));
    // The negative total prints without a leading blank (see sampleSummary).
    steps.push_back(Step::line(2500, 7900, {"รวมน้ำหนักเหล็กทั้งสิ้น=", "-3 ", " กก."},
                               {"Total Weight of Rebars=", "-3 ", " Kg."}));
    steps.push_back(Step::line(3000, 8200, {"ลวดผูกเหล็ก =", " 12 ", " กก."}, {"Use Wires =", " 12 ", " Kg."}));
    steps.push_back(Step::line(7500, 8500, {"ผู้ประมาณราคา: ", "ผู้ทดสอบ"}, {"Estimator: ", "ผู้ทดสอบ"}));
    return steps;
}

TEST(SummaryPrintoutTest, PrintsTheTwentySixLinesInBothLanguages) {
    for (PrintLanguage language : kLanguages)
        expectSamePage(SummaryPrintout(sampleSummary(), kHeader, language), expectedPage(summarySteps(), language),
                       nameOf(language));
}

TEST(SummaryPrintoutTest, BeforeAnyAddValuesAreEmptyButNailsAndTieWirePrintZero) {
    // A default summary, so only the fields that print as zero when unset show a number.
    const Page page = SummaryPrintout(TakeoffSummary{}, PrintHeader{}, kThai);
    QStringList lines;
    for (const PageOp& op : page.ops)
        if (op.kind == Kind::Text) lines << op.text();
    // 26 text lines whatever the values, so the indices below pick fixed lines. 2 is the pile
    // count, 8 the nails, 10 the 6 mm line, 23 the total weight and 24 the tie wire.
    ASSERT_EQ(lines.size(), 26);
    EXPECT_EQ(lines[2], QStringLiteral("เข็มจำนวน = ต้น"));
    EXPECT_EQ(lines[8], QStringLiteral(" ตะปู = 0  กก."));
    EXPECT_EQ(lines[10], QStringLiteral("          6 มม.= ม.=  กก."));
    EXPECT_EQ(lines[23], QStringLiteral("รวมน้ำหนักเหล็กทั้งสิ้น= กก."));
    EXPECT_EQ(lines[24], QStringLiteral("ลวดผูกเหล็ก = 0  กก."));
}

// The estimate bill's lines: text, unit, quantity and price row of each priced line.
std::vector<Step> billSteps() {
    // The header block is placed at x 1000 and 9500. The column heading is a single line between
    // rules at 1650 and 2070, and the body font is set after it.
    std::vector<Step> steps{
        Step::line(1000, 800, {"โครงการ: ", "อาคารทดสอบ"}, {"PROJECT: ", "อาคารทดสอบ"}),
        Step::line(1000, 1100, {"ผู้ประมาณราคา: ", "ผู้ทดสอบ"}, {"Estimator: ", "ผู้ทดสอบ"}),
        Step::line(9500, 1100, {"แผ่นที่ คส.-1"}, {"Page no. ST-1"}),
        Step::rule(1000, 1650, 11000, 1650),
        Step::line(1000, 1700, {StandardBillTexts(kThai).heading}, {StandardBillTexts(kEnglish).heading}),
        Step::rule(1000, 2070, 11000, 2070),
        Step::font(14),
    };
    // Each priced line is six text ops at the same y: description at 1000, unit at 3600, quantity
    // at 4500, material and labour prices at 5500 and 6700, and amount at 8000.
    auto priced = [&steps](int y, QStringList thaiText, QStringList englishText, QString thaiUnit,
                           QString englishUnit, QString quantity, int row) {
        steps.push_back(Step::line(1000, y, thaiText, englishText));
        steps.push_back(Step::line(3600, y, {thaiUnit}, {englishUnit}));
        steps.push_back(Step::same(4500, y, {quantity}));
        // row is counted from 1, hence row - 1 against samplePrices. For row 8 this gives material
        // pn(107), labour pn(57) and amount pn(8000.5).
        steps.push_back(Step::same(5500, y, {pn(100 + row - 1)}));
        steps.push_back(Step::same(6700, y, {pn(50 + row - 1)}));
        steps.push_back(Step::same(8000, y, {pn(1000 * row + 0.5)}));
    };
    priced(2100, {" 1.      เสาเข็ม"}, {" 1.      Pile"}, "ต้น", "No.", " 24 ", 1);
    priced(2400, {" 2.      ขุดดินฐานราก-กลบดิน"}, {" 2.      Excavation"}, "ลบ.ม.", "Cu.M.", " 35.5 ", 2);
    priced(2700, {" 3.      ทรายหยาบ"}, {" 3.      Sand Volume"}, "ลบ.ม.", "Cu.M.", " 1.25 ", 3);
    priced(3000, {" 4.      คอนกรีตหยาบ"}, {" 4.      Lean Concrete Volume"}, "ลบ.ม.", "Cu.M.", " .5 ", 4);
    priced(3300, {" 5.      คอนกรีตโครงสร้าง"}, {" 5.      Concrete Volume"}, "ลบ.ม.", "Cu.M.", " 12.75 ", 5);
    priced(3600, {" 6.      ไม้แบบ"}, {" 6.      Form Work"}, "ตร.ม.", "Sq.M.", " 86 ", 6);
    priced(3900, {" 7.      ตะปู"}, {" 7.      Nails"}, "กก.", "Kg.", " 9 ", 7);
    steps.push_back(Step::line(1000, 4200, {" 8.      เหล็กเสริม"}, {" 8.      Reinforcement"}));
    const QStringList diameters{"6", "9", "10", "12", "15", "16", "19", "20", "25", "28", "32", "36", "40"};
    // Diameter k takes price row 8 + k at y = 4500 + 300 * k. The quantity is the weight and the
    // description carries the length, so 6 mm is row 8 at 4500 with " 100 " metres and " .5 "
    // kilograms.
    for (int k = 0; k < 13; ++k)
        priced(4500 + 300 * k, {"         " + diameters[k] + " มม.=", pn(100 + k), " ม."},
               {"         " + diameters[k] + " MM.=", pn(100 + k), " M."}, "กก.", "Kg.", pn(0.5 + k), 8 + k);
    // Tie wire follows the thirteen diameter rows (8 to 20), so it takes row 21.
    priced(8400, {" 9.      ลวดผูกเหล็ก"}, {" 9.      Wires"}, "กก.", "Kg.", " 12 ", 21);
    // The total band sits between rules at 8800 and 9300 and uses the larger font 16.
    steps.push_back(Step::rule(1000, 8800, 11000, 8800));
    steps.push_back(Step::font(16));
    steps.push_back(Step::line(5500, 8850, {"รวมเป็นเงิน"}, {"TOTAL COST"}));
    steps.push_back(Step::same(8000, 8850, {" 123456.5 "}));
    steps.push_back(Step::rule(1000, 9300, 11000, 9300));
    // The two vertical rules run from the heading's top rule (1650) to the band's bottom rule
    // (9300).
    steps.push_back(Step::rule(7930, 1650, 7930, 9300));
    steps.push_back(Step::rule(9500, 1650, 9500, 9300));
    return steps;
}

TEST(EstimateBillTest, PrintsTheWholeBillInBothLanguages) {
    for (PrintLanguage language : kLanguages)
        expectSamePage(EstimateBill(sampleSummary(), samplePrices(), kHeader, language),
                       expectedPage(billSteps(), language), nameOf(language));
}

TEST(EstimateBillTest, WithNothingAddedOrPricedOnlyTextsUnitsNailsAndTieWirePrint) {
    const Page page = EstimateBill(TakeoffSummary{}, PriceTable{}, PrintHeader{}, kEnglish);
    // Returns the text of the first text op at exactly (x, y). "(no line)" tells an absent op
    // apart from one that prints empty text.
    auto at = [&page](int x, int y) {
        for (const PageOp& op : page.ops)
            if (op.kind == Kind::Text && op.x == x && op.y == y) return op.text();
        return QStringLiteral("(no line)");
    };
    // An unset pile quantity prints empty text, but nails and tie wire (3900, 8400) print " 0 "
    // like the other counts.
    EXPECT_EQ(at(4500, 2100), QString());
    EXPECT_EQ(at(4500, 3900), QStringLiteral(" 0 "));
    EXPECT_EQ(at(4500, 8400), QStringLiteral(" 0 "));
    EXPECT_EQ(at(1000, 4500), QStringLiteral("         6 MM.= M."));
    // The amount column and the total's value print empty when nothing is priced, while the "TOTAL
    // COST" label still prints.
    EXPECT_EQ(at(8000, 2100), QString());
    EXPECT_EQ(at(5500, 8850), QStringLiteral("TOTAL COST"));
    EXPECT_EQ(at(8000, 8850), QString());
}

// The column heading is one string: its captions and the runs of blanks between them.
TEST(BillSheetTest, ColumnHeadingsAreComposedAsDesigned) {
    // gaps holds the blank runs between consecutive captions, one fewer than the captions, and
    // length is the heading's total character count.
    struct Case {
        PrintLanguage language;
        QStringList captions;
        std::vector<int> gaps;
        int length;
    };
    const Case cases[] = {
        {kEnglish,
         {"No.", "Description", "Unit", "Quantity", "Material Cost", "Labour Cost", "Subtotal Cost", "Remark"},
         {12, 16, 9, 5, 5, 7, 11},
         134},
        {kThai,
         {"ลำดับ", "รายการ", "หน่วย", "จำนวน", "ค่าวัสดุ @", "ค่าแรง @", "รวมค่าของค่าแรง", "หมายเหตุ"},
         {13, 17, 9, 9, 8, 14, 10},
         142},
    };
    // English check: the caption lengths 3+11+4+8+13+11+13+6 = 69, plus gaps 12+16+9+5+5+7+11 =
    // 65, give 134.
    for (const Case& c : cases) {
        const QString heading = StandardBillTexts(c.language).heading;
        EXPECT_EQ(heading.size(), c.length) << nameOf(c.language);
        QString composed;
        for (int i = 0; i < c.captions.size(); ++i)
            composed += c.captions[i] + (i < static_cast<int>(c.gaps.size()) ? QString(c.gaps[i], ' ') : QString());
        EXPECT_EQ(heading, composed) << nameOf(c.language);
    }
}

TEST(BillSheetTest, AWordHeadingPrintsEachWordAtItsXAndTheBandFollowsB1AndB2) {
    // Builds a BillSheet directly, with a heading given as separate words at their own x, instead
    // of the single string used by EstimateBill.
    BillSheetParams p;
    p.projectLabel = QStringLiteral("PROJECT: ");
    p.estimatorLabel = QStringLiteral("Estimator: ");
    p.pageText = QStringLiteral("Page no. ");
    p.heading = std::vector<BillHeadingWord>{{1000, "No."}, {4500, "Description"}, {8000, "Subtotal Cost"},
                                             {9600, "Remark"}};
    // StoredNumber(-0.5) prints as "-.5 ": the minus sign replaces the leading blank and the zero
    // before the point is dropped.
    p.body = {PrintLine{1000, 2100, {QStringLiteral("1")}}, PrintLine{8000, 2100, {StoredNumber(-0.5)}}};
    // B1 places the rule above the total band, and the total line sits 50 below it (9450). B2 is
    // the bottom rule and where both vertical rules end. billSteps follows the same pattern with
    // 8800 and 9300.
    p.B1 = 9400;
    p.B2 = 9850;
    p.totalLabel = QStringLiteral("TOTAL COST");
    p.totalValue = 1234.5;
    const std::vector<Step> steps{
        Step::same(1000, 800, {"PROJECT: ", ""}),
        Step::same(1000, 1100, {"Estimator: ", ""}),
        Step::same(9500, 1100, {"Page no. "}),
        Step::rule(1000, 1650, 11000, 1650),
        Step::same(1000, 1700, {"No."}),
        Step::same(4500, 1700, {"Description"}),
        Step::same(8000, 1700, {"Subtotal Cost"}),
        Step::same(9600, 1700, {"Remark"}),
        Step::rule(1000, 2070, 11000, 2070),
        Step::font(14),
        Step::same(1000, 2100, {"1"}),
        Step::same(8000, 2100, {"-.5 "}),
        Step::rule(1000, 9400, 11000, 9400),
        Step::font(16),
        Step::same(5500, 9450, {"TOTAL COST"}),
        Step::same(8000, 9450, {" 1234.5 "}),
        Step::rule(1000, 9850, 11000, 9850),
        Step::rule(7930, 1650, 7930, 9850),
        Step::rule(9500, 1650, 9500, 9850),
    };
    expectSamePage(BillSheet(p), expectedPage(steps, kEnglish), "word heading");
}

// Every document in both languages, with values of a sizeable real take-off.
struct Document {
    std::string name;
    // Builds the document in the given language; each test calls it once per language.
    std::function<Page(PrintLanguage)> make;
};

// Item, summary and bill built from the same realistic values. The lambdas capture by value, so
// each Document stays usable after this function returns.
std::vector<Document> documentsWithRealisticValues() {
    TakeoffItem item;
    item.PileCount = 128;
    item.ExcavationVolume = 1245.38;
    item.SandVolume = 48.75;
    item.LeanVolume = 24.38;
    item.ConcreteVolume = 356.82;
    item.FormworkArea = 2874.5;
    item.Sets[0] = RebarSet{{}, 25, {}, {}, 12856.25, {}};
    item.Sets[1] = RebarSet{{}, 12, {}, {}, 4388.4, {}};
    item.Sets[2] = RebarSet{{}, 9, {}, {}, 9721.8, {}};

    TakeoffSummary s;
    s.PileTotal = 1286;
    s.ExcavationTotal = 12453.84;
    s.SandTotal = 487.52;
    s.LeanTotal = 243.76;
    s.ConcreteTotal = 3568.25;
    s.FormworkTotal = 28745.5;
    s.Nails = 2875;
    for (int k = 0; k < kDiameterCount; ++k) {
        s.LengthByDiameter[static_cast<std::size_t>(k)] = 98765.43 - 1111.11 * k;
        s.WeightByDiameter[static_cast<std::size_t>(k)] = 87654.32 - 2222.22 * k;
    }
    s.SteelWeightTotal = 987654.32;
    s.TieWire = 19753;

    PriceTable prices;
    for (int r = 0; r < kPriceRowCount; ++r) {
        auto& row = prices.Rows[static_cast<std::size_t>(r)];
        row.MaterialUnitPrice = 18500.75;
        row.LabourUnitPrice = 3250.5;
        row.Amount = 7654321.25;
    }
    prices.PriceTotal = 98765432.75;

    const PrintHeader header{QStringLiteral("อาคารพาณิชย์สี่ชั้น ถนนสายหลัก"), QStringLiteral("วิศวกรผู้ประมาณราคา")};
    return {
        {"item", [=](PrintLanguage l) { return ItemPrintout(item, QStringLiteral("F1 ฐานรากตีนเป็ด"), header, l); }},
        {"summary", [=](PrintLanguage l) { return SummaryPrintout(s, header, l); }},
        {"bill", [=](PrintLanguage l) { return EstimateBill(s, prices, header, l); }},
    };
}

TEST(PrintoutsTest, ThaiAndEnglishPagesDifferOnlyInTheirLiterals) {
    for (const Document& doc : documentsWithRealisticValues()) {
        const Page thai = doc.make(kThai);
        const Page english = doc.make(kEnglish);
        ASSERT_EQ(thai.ops.size(), english.ops.size()) << doc.name;
        int differing = 0;
        for (std::size_t i = 0; i < thai.ops.size(); ++i) {
            // Copies, so that clearing items below does not touch the pages.
            PageOp t = thai.ops[i];
            PageOp e = english.ops[i];
            ASSERT_EQ(t.items.size(), e.items.size()) << doc.name << " operation " << i;
            for (int k = 0; k < t.items.size(); ++k) {
                if (t.items[k] == e.items[k]) continue;
                ++differing;
                // Any item that differs must be a literal; a printed number that differs means a
                // value is formatted per language.
                EXPECT_FALSE(test::isPrintedNumber(t.items[k]) || test::isPrintedNumber(e.items[k]))
                    << doc.name << " operation " << i << ": a value differs between the languages";
            }
            // With the items cleared, the rest of the op (kind, coordinates, font) must be
            // identical, so both languages place every line the same.
            t.items.clear();
            e.items.clear();
            EXPECT_EQ(t, e) << doc.name << " operation " << i << " is placed differently";
        }
        // At least one item must differ, so a page that ignored the language would fail.
        EXPECT_GT(differing, 0) << doc.name;
    }
}

// Every placed line ends before the next column's X on its line and inside the printable
// width, measured on the PDF device with the font the line is drawn in. Every page is also
// written to a PDF for a person to look at.
TEST(PrintoutsTest, EveryLineEndsBeforeTheNextColumnAndInsideThePrintableWidth) {
    for (const Document& doc : documentsWithRealisticValues()) {
        for (PrintLanguage language : kLanguages) {
            const std::string what = doc.name + " " + nameOf(language);
            const Page page = doc.make(language);

            const QString file = test::outputPath(QString::fromStdString(doc.name + "-" + nameOf(language) + ".pdf"));
            // Each page is also printed to its own PDF file so it can be inspected. The assertion
            // stops this document and language if printing fails, reporting the sink's error.
            PdfSink sink(file);
            ASSERT_TRUE(sink.print(page)) << what << ": " << sink.lastError().toStdString();

            test::ExpectEveryLineFits(page, what);
        }
    }
}

// Every document with a long text in each of its boxes (item name, project, estimator)
// and the widest amounts a take-off can print: every stored number at the nine-digit
// quotation total's width, every count at its most negative.
std::vector<Document> documentsWithLongValues(const QString& text) {
    // Negative, so every amount also carries its minus sign, the widest form a number prints in.
    const double wide = -test::kNineDigitRowTotal;
    TakeoffItem item;
    // The int16 minimum, -32768, prints six characters with its sign.
    item.PileCount = std::numeric_limits<std::int16_t>::min();
    item.ExcavationVolume = item.SandVolume = item.LeanVolume = item.ConcreteVolume = item.FormworkArea = wide;
    for (RebarSet& set : item.Sets) set = RebarSet{{}, std::numeric_limits<std::int16_t>::min(), {}, {}, wide, {}};

    TakeoffSummary s;
    s.PileTotal = s.ExcavationTotal = s.SandTotal = s.LeanTotal = s.ConcreteTotal = s.FormworkTotal = wide;
    s.LengthByDiameter.fill(wide);
    s.WeightByDiameter.fill(wide);
    s.SteelWeightTotal = wide;
    s.Nails = s.TieWire = std::numeric_limits<std::int16_t>::min();

    PriceTable prices;
    // Material, labour and amount all set to the widest value in every price row.
    for (PriceRow& row : prices.Rows) row.MaterialUnitPrice = row.LabourUnitPrice = row.Amount = wide;
    prices.PriceTotal = wide;

    const PrintHeader header{text, text};
    return {
        {"item", [=](PrintLanguage l) { return ItemPrintout(item, text, header, l); }},
        {"summary", [=](PrintLanguage l) { return SummaryPrintout(s, header, l); }},
        {"bill", [=](PrintLanguage l) { return EstimateBill(s, prices, header, l); }},
    };
}

// Long texts (80 Thai characters, and 10,000 pasted in) and the widest amounts stay inside
// their rooms on every document: the texts condensed or cut with the cut mark, the amounts
// whole. The pages go to PDFs for a person to look at.
TEST(PrintoutsTest, LongTextsAndAmountsStayInsideTheirRooms) {
    // 80 characters checks the condense-or-cut path on a plausible name; 10,000 checks it on a
    // pasted block.
    for (const int length : {80, 10000}) {
        for (const Document& doc : documentsWithLongValues(test::thaiTextOfLength(length))) {
            for (PrintLanguage language : kLanguages) {
                const std::string what = doc.name + " " + nameOf(language) + " with " + std::to_string(length) +
                                         " characters";
                const Page page = doc.make(language);
                PdfSink sink(test::outputPath(QString::fromStdString(doc.name + "-long-" + std::to_string(length) +
                                                                     "-" + nameOf(language) + ".pdf")));
                ASSERT_TRUE(sink.print(page)) << what << ": " << sink.lastError().toStdString();
                test::ExpectEveryLineFits(page, what);
                // Besides fitting across, the long lines must not reach into the lines below them.
                test::expectLinesKeepClearOfTheLinesBelow(page, what);
            }
        }
    }
}

// A line's marks and tails stay clear of the lines above and below it on paper.
TEST(PrintoutsTest, NoLineInksIntoTheLineBelowIt) {
    for (const Document& doc : documentsWithRealisticValues())
        for (PrintLanguage language : kLanguages)
            test::expectLinesKeepClearOfTheLinesBelow(doc.make(language), doc.name + " " + nameOf(language));
}

// The heading is one string, so where its captions fall is up to the print face's widths:
// on paper each keeps about a millimetre clear of the amount and remark columns' rules.
TEST(PrintoutsTest, BillHeadingCaptionsKeepClearOfTheVerticalRules) {
    QPdfWriter device(test::outputPath(QStringLiteral("measure.pdf")));
    // The device is set up the way PdfSink sets up its own, so layout and metrics here use the
    // same resolution and page the printouts are drawn with.
    PdfSink::setUp(device);
    for (PrintLanguage language : kLanguages) {
        const Page page = EstimateBill(TakeoffSummary{}, PriceTable{}, PrintHeader{}, language);
        // Layout gives each line the font it is drawn in. The heading is then found by its op's y
        // of 1700.
        const auto lines = PageRenderer::layout(page, PageRenderer::printableWidth(&device), &device);
        const PlacedLine* heading = nullptr;
        for (const PlacedLine& line : lines)
            if (page.ops[line.op].y == 1700) heading = &line;
        ASSERT_NE(heading, nullptr);
        const QString text = page.ops[heading->op].text();
        const QFontMetricsF metrics(heading->font, &device);
        // Converts a character offset in the heading into page units. The device-pixel advance
        // times 1440 / dpi gives 1/1440-inch units, which are added to the heading's x of 1000.
        auto at = [&](int chars) { return 1000 + metrics.horizontalAdvance(text.left(chars)) * 1440.0 / device.logicalDpiX(); };

        // A caption is one or more non-blank runs joined by single blanks, so "Material Cost" is
        // one caption. Runs of two or more blanks separate captions.
        static const QRegularExpression caption(QStringLiteral("\\S+( \\S+)*"));
        for (auto match = caption.globalMatch(text); match.hasNext();) {
            const auto m = match.next();
            const double start = at(m.capturedStart());
            const double end = at(m.capturedEnd());
            for (int rule : {7930, 9500})
                EXPECT_TRUE(end < rule - 60 || start > rule + 60)
                    << nameOf(language) << ": \"" << m.captured().toStdString() << "\" spans " << start << " to "
                    << end << ", too near the rule at " << rule;
        }
    }
}

} // namespace
} // namespace vantor
