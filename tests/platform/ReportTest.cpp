/*
 * Tests the counted-list report from the stored rows to the printed page. Each fixture test writes
 * a new database with writeList. It then calls press, which sets the ReportControl's data file,
 * template, destination and action in that order. Afterwards it checks either the Page jobs the
 * recording sink received or the one message the recording dialogs showed. Expected jobs are built
 * from small PageOp factories and compared op by op, and some jobs are also written with PdfSink
 * and read back through pdftotext to check where words land on paper. The remaining tests call the
 * template parser, ReadReportData, NumberFormat and ComposeReport directly: how faults name their
 * line and key, how long names are quoted, and how numbers and dates are formatted.
 */
#include "PrintFit.h"
#include "PrintedInk.h"
#include "TestContext.h"
#include "TestDatabase.h"

#include "platform/data/Database.h"
#include "platform/printing/PdfSink.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportTemplate.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <charconv>
#include <gtest/gtest.h>
#include <map>

// Thai in failure messages, not code units.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vantor {
namespace {

using Kind = PageOp::Kind;

// The template the program uses, taken from the resource folder fixed at build time. Faulty
// templates are made by editing its text with shippedWith, so any change to this file moves the
// line numbers the fault tests expect.
const QString kShippedTemplate = QStringLiteral(VANTOR_RESOURCE_DIR "/vantor.rpt");
// A fixed clock for ReportControl, so the header's print-date line reads the same whatever day the
// tests run.
const QDate kPrintDay(2026, 12, 13);

using CountedRow = test::TestDatabase::CountedRow;

// Makes the database file afresh with the program's schema and these rows as its counted
// list: what a press finds is only what was stored before it.
void writeList(const QString& path, const std::vector<CountedRow>& rows) {
    // Removing the file first means createFromScript starts from nothing, so no row from an
    // earlier call or an earlier test can remain. EachPressPrintsTheRowsStoredAtThatMoment relies
    // on this when it rewrites the list between presses.
    QFile::remove(path);
    Database::createFromScript(path, test::schemaScript());
    const auto db = Database::open(path);
    // All rows go in under one transaction. An ASSERT_TRUE failure inside the lambda returns from
    // the lambda only, so the rows after a failed insert are not written.
    db->inTransaction([&] {
        QSqlQuery query(db->connection());
        // Values are bound by position, 0 for Name and 1 for Unit, into data2, the table the
        // shipped template reads.
        query.prepare(QStringLiteral("INSERT INTO data2 (Name, Unit) VALUES (?, ?)"));
        for (const CountedRow& row : rows) {
            query.bindValue(0, row.name);
            query.bindValue(1, row.unit);
            ASSERT_TRUE(query.exec());
        }
    });
}

// Names with marks stacked above and below their consonants, and quantities up to 9,999.
const std::vector<CountedRow> kSmallList = {
    {QStringLiteral("เครื่องปั๊มน้ำอัตโนมัติ"), 1500},
    {QStringLiteral("ลวดผูกเหล็ก                   "), 2},  // stored padded, as the catalogue pads
    {QStringLiteral("ท่อน้ำทิ้งพีวีซี ชั้น ๘.๕ ฟุ้ง"), 9999},
};

// 201 rows, the most the list holds, every tenth name long, one of them longer than the
// template prints (100 characters); the total passes 1,000,000.
constexpr int kCutRow = 200;
// Row i's quantity is 4000 + 20 * i, so row 1 holds 4,020 and row 201 holds 8,020. The total is
// 201 * 4000 + 20 * (201 * 202 / 2) = 804,000 + 406,020 = 1,210,020, the figure the full-list test
// expects under its footer.
std::vector<CountedRow> fullList() {
    std::vector<CountedRow> rows;
    for (int i = 1; i <= 201; ++i) {
        QString name = QStringLiteral("รายการที่ ") + WholeNumberText(i) + QStringLiteral(" ปูนซีเมนต์ผสมเสร็จ");
        // Twenty rows (10, 20, …, 200) get the long suffix, so several full-length names share
        // each sheet.
        if (i % 10 == 0)
            name += QStringLiteral(" สำหรับงานพื้นชั้นที่สองกั้นห้องน้ำ ผนังกันซึมเกรดพิเศษ (ถุงละ ๕๐ กิโลกรัม) ส่งถึงหน้างาน");
        // Row kCutRow is replaced after the suffix is added, so it is 150 Ws long. The full-list
        // test expects only its first 100 characters to print.
        if (i == kCutRow) name = QString(150, QLatin1Char('W'));
        rows.push_back({name, 4000 + 20 * i});
    }
    return rows;
}

// The fixture owns a fresh test database with its folder, the recording sink and dialogs inside
// TestContext, and a ReportControl wired to both. Members are built in declaration order: dir
// refers to db.dir, so db must come first, and report takes t's sink and dialogs, so t must come
// before report.
struct ReportFixture : ::testing::Test {
    test::TestDatabase db;
    QTemporaryDir& dir = db.dir;
    test::TestContext t;
    // The clock lambda always returns kPrintDay, whatever the real date.
    ReportControl report{t.sink, t.dialogs, [] { return kPrintDay; }};

    QString database() const { return db.path; }

    // A press of the main window's print button: the four settings, in their order.
    void press(const QString& templatePath = kShippedTemplate) {
        // Each press sets all four settings again, so a test can change the database or template
        // between presses without resetting the control.
        report.DataFiles(0) = database();
        report.ReportFileName = templatePath;
        report.Destination = ReportControl::crptToPrinter;
        // The action is set last because it starts the print with the settings above. The
        // destination-other-than-printer case sets these by hand so that it can choose another
        // destination.
        report.setAction(1);
    }
};

// The expected job, written out step by step.
PageOp op(Kind kind) {
    // The factories fill only the fields each PageOp kind uses and leave the rest at their
    // defaults. Comparing ops with == therefore also checks that the report leaves those fields at
    // their defaults.
    PageOp o;
    o.kind = kind;
    return o;
}
PageOp font(double size) {
    PageOp o = op(Kind::Font);
    o.fontName = QStringLiteral("CordiaUPC");
    o.fontSize = size;
    return o;
}
// The items are the parts of one printed line, such as the page caption and its number. The tests
// compare their joined text() against whole strings, for example the three-part count line in the
// footer.
PageOp text(int x, int y, QStringList items) {
    PageOp o = op(Kind::Text);
    o.x = x;
    o.y = y;
    o.items = std::move(items);
    return o;
}
// A right-aligned line ends at x rather than starting there, as the quantity column does at 10900.
PageOp right(int x, int y, QStringList items) {
    PageOp o = text(x, y, std::move(items));
    o.align = PageOp::Align::Right;
    return o;
}
PageOp rule(int x1, int y1, int x2, int y2) {
    PageOp o = op(Kind::Rule);
    o.x = x1;
    o.y = y1;
    o.x2 = x2;
    o.y2 = y2;
    return o;
}

// Three rows fit one sheet. The header is followed by one detail line every 300 twips from 2100,
// then the footer with the count (3) and the total 1500 + 2 + 9999 = 11,501.
TEST_F(ReportFixture, ASmallListPrintsAsOneSheetWithItsCountAndTotal) {
    writeList(database(), kSmallList);
    press();
    EXPECT_TRUE(t.dialogs.calls.empty()) << t.dialogs.messages().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(t.sink.pages.size(), 1u);

    // Orientation and paper size lead the job, ahead of any drawing op.
    PageOp portrait = op(Kind::Orientation);
    portrait.value = PageOp::kPortrait;
    PageOp a4 = op(Kind::PaperSize);
    a4.value = PageOp::kPaperA4;
    Page expected;
    expected.ops = {
        portrait, a4,
        // page header, from the top at 600
        rule(1000, 1600, 11000, 1600), rule(1000, 2000, 11000, 2000),
        font(20), text(1000, 600, {QStringLiteral("รายการนับจำนวนวัสดุและอุปกรณ์")}),
        font(14), text(9600, 700, {QStringLiteral("หน้า "), QStringLiteral("1")}),
        text(1000, 1100, {QStringLiteral("วันที่พิมพ์ "), QStringLiteral("13/12/2569")}),
        text(1000, 1650, {QStringLiteral("รายการ")}), right(10900, 1650, {QStringLiteral("จำนวน")}),
        // one line a row, 300 apart; trailing blanks of a name are not printed
        text(1000, 2100, {QStringLiteral("เครื่องปั๊มน้ำอัตโนมัติ")}), right(10900, 2100, {QStringLiteral("1,500")}),
        text(1000, 2400, {QStringLiteral("ลวดผูกเหล็ก")}), right(10900, 2400, {QStringLiteral("2")}),
        text(1000, 2700, {QStringLiteral("ท่อน้ำทิ้งพีวีซี ชั้น ๘.๕ ฟุ้ง")}), right(10900, 2700, {QStringLiteral("9,999")}),
        // report footer
        rule(1000, 3100, 11000, 3100), rule(8900, 3650, 11000, 3650), rule(8900, 3700, 11000, 3700),
        font(16), text(1000, 3200, {QStringLiteral("รวม "), QStringLiteral("3"), QStringLiteral(" รายการ")}),
        text(7000, 3200, {QStringLiteral("รวมจำนวน")}), right(10900, 3200, {QStringLiteral("11,501")}),
        op(Kind::EndDoc)};
    // Sizes are compared first so that the loop below indexes inside both lists; an extra or
    // dropped op fails here once instead of at every later index.
    ASSERT_EQ(t.sink.pages[0].ops.size(), expected.ops.size());
    for (std::size_t i = 0; i < expected.ops.size(); ++i)
        EXPECT_EQ(t.sink.pages[0].ops[i], expected.ops[i]) << "operation " << i << ": "
                                                            << t.sink.pages[0].ops[i].text().toStdString();
    test::ExpectEveryLineFits(t.sink.pages[0], "small list");
    // The sink records the busy state it is given on each job; exactly one true entry means the
    // wait cursor was raised once for the one job.
    EXPECT_EQ(t.sink.busy, std::vector<bool>{true}) << "the wait cursor shows while the list prints";
    // After the print no override cursor is left set.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A list loaded from a text file keeps its quantities as text: those the engine would store as
// whole numbers print and total as numbers; a text that is none stops the print, named by its
// start however long it is.
TEST_F(ReportFixture, QuantitiesStoredAsTextPrintAsNumbers) {
    // Running writeList with no rows still creates the schema, which the next statement then
    // replaces with a table whose columns are text.
    writeList(database(), {});
    // The stored texts ' 12 ', '+7' and '3.0' are expected to print as 12, 7 and 3. With 1500 the
    // total is 1500 + 12 + 7 + 3 = 1,522.
    db.run(QStringLiteral("DROP TABLE data2; CREATE TABLE data2 (Name TEXT, Unit TEXT);"
                          "INSERT INTO data2 VALUES ('ปูน', '1500'), ('หิน', ' 12 '), ('ทราย', '+7'), ('เหล็ก', '3.0')"));
    press();
    EXPECT_TRUE(t.dialogs.calls.empty()) << t.dialogs.messages().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(t.sink.pages.size(), 1u);
    QStringList printed;
    // Every op is listed, fonts and rules too. The entry after a name's index is therefore the op
    // right after it in the job, which must be its quantity.
    for (const PageOp& o : t.sink.pages[0].ops) printed << o.text();
    // Each name's line, then its quantity's; the total after its caption.
    const std::pair<const char*, const char*> lines[] = {
        {"ปูน", "1,500"}, {"หิน", "12"}, {"ทราย", "7"}, {"เหล็ก", "3"}, {"รวมจำนวน", "1,522"}};
    for (const auto& [name, number] : lines) {
        const qsizetype at = printed.indexOf(QString::fromUtf8(name));
        ASSERT_GE(at, 0) << name;
        EXPECT_EQ(printed.value(at + 1), QString::fromLatin1(number)) << name;
    }

    // Clearing the recorded jobs lets the second press's lack of output be checked on its own.
    t.sink.pages.clear();
    // hex(zeroblob(2000000)) yields 4,000,000 '0' characters, and replace turns them into 'x'. The
    // quantity becomes a four-million-character text that is no number.
    db.run(QStringLiteral("UPDATE data2 SET Unit = replace(hex(zeroblob(2000000)), '0', 'x') WHERE Name = 'หิน'"));
    press();
    EXPECT_TRUE(t.sink.pages.empty());
    ASSERT_EQ(t.dialogs.calls.size(), 1u);
    // The message quotes only the start of the text, ending in an ellipsis, and stays under 300
    // characters in all.
    EXPECT_TRUE(t.dialogs.calls[0].text.contains(QStringLiteral("xxxx…"))) << t.dialogs.calls[0].text.left(200).toStdString();
    EXPECT_LT(t.dialogs.calls[0].text.size(), 300);
}

// A word the PDF shows, as pdftotext reads the file back the way a viewer lays it out: its
// text and its box, in points from the paper's top-left corner.
struct PdfWord {
    // Coordinates as pdftotext reports them: xMin and xMax run left to right, and yMin and yMax
    // run downward from the top edge.
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// Runs pdftotext with -bbox, writing to standard output ("-"), and pulls each word element out
// with the pattern. Captures 1 to 4 are the box and capture 5 is the text. A run that fails or
// takes longer than 60 seconds is reported, and whatever output there is is still parsed.
std::vector<PdfWord> pdfWords(const QString& pdfPath) {
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    EXPECT_TRUE(run.waitForFinished(60000) && run.exitCode() == 0) << run.readAllStandardError().toStdString();
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re"));
    // std::from_chars reads the coordinates with a '.' decimal point whatever the locale. A value
    // it cannot parse stays 0.
    auto number = [](const QString& text) {
        const QByteArray digits = text.toLatin1();
        double x = 0;
        std::from_chars(digits.constData(), digits.constData() + digits.size(), x);
        return x;
    };
    std::vector<PdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        words.push_back({match.captured(5), number(match.captured(1)), number(match.captured(2)),
                         number(match.captured(3)), number(match.captured(4))});
    }
    return words;
}

// The right edge of every word the PDF shows, in points, by its text.
std::multimap<QString, double> wordRightEdges(const QString& pdfPath) {
    std::multimap<QString, double> edges;
    for (const PdfWord& word : pdfWords(pdfPath)) edges.emplace(word.text, word.xMax);
    return edges;
}

// The template's quantity column, 10900 twips from the printable area's corner, in points
// from the paper's, which lies 6.35 mm further out.
const double kQuantityColumnPoints = 10900 / 20.0 + PdfSink::kMarginMillimetres / 25.4 * 72;

// The quantities, their heading and their total end at one X on paper, so that digits of
// one place stand under each other.
TEST_F(ReportFixture, TheQuantityColumnAndItsTotalEndAtOneXOnThePdf) {
    writeList(database(), kSmallList);
    press();
    ASSERT_EQ(t.sink.pages.size(), 1u);
    const QString path = test::outputPath(QStringLiteral("counted-list-small.pdf"));
    PdfSink pdf(path);
    ASSERT_TRUE(pdf.print(t.sink.pages[0])) << pdf.lastError().toStdString();

    // 10900 twips is 545 pt from the printable area's corner. kQuantityColumnPoints adds the
    // sink's margin converted at 72 pt per 25.4 mm, and each right edge must lie within half a
    // point of that sum.
    const auto edges = wordRightEdges(path);
    const double column = kQuantityColumnPoints;
    // The heading as pdftotext writes it back: the sara am of "จำนวน" as its two parts.
    const QString heading = QStringLiteral("จ\u0E4D\u0E32นวน");
    for (const QString& word : {heading, QStringLiteral("1,500"), QStringLiteral("2"), QStringLiteral("9,999"),
                                QStringLiteral("11,501")}) {
        const auto found = edges.find(word);
        ASSERT_NE(found, edges.end()) << word.toStdString();
        EXPECT_NEAR(found->second, column, 0.5) << word.toStdString();
    }
}

// The quantities stand right-aligned, so a short one leaves room beside it; a long name
// there still stops before the column's left edge (its widest entry, the heading included)
// on paper, so that the column reads as one, as it does on every other row.
TEST_F(ReportFixture, ANameStopsBeforeTheQuantityColumnOnThePdf) {
    // Two very long names sit beside short quantities (2 and 7), and a short name sits beside a
    // seven-digit one. The column's left edge is set by its widest entry, not by the number on
    // each row.
    const std::vector<CountedRow> rows = {
        {QStringLiteral("WELDED WIRE MESH WM-200, MW 4 MM, WIDTH 2 M, LENGTH 6 M, MADE TO MEASURE FOR MAIN WALKWAY WORKS"), 2},
        {QStringLiteral("ทรายหยาบ"), 1250000},
        {QStringLiteral("เหล็กเส้นกลม ๙ มม. ยาว ๑๐ เมตร ผูกมัดละ ๑๐ เส้น ส่งถึงหน้างานพร้อมลวดผูกเหล็กเบอร์ ๑๘ ม้วนละ ๑ กก."), 7},
    };
    writeList(database(), rows);
    press();
    ASSERT_EQ(t.sink.pages.size(), 1u);
    test::ExpectEveryLineFits(t.sink.pages[0], "long names");
    const QString path = test::outputPath(QStringLiteral("counted-list-long-names.pdf"));
    PdfSink pdf(path);
    ASSERT_TRUE(pdf.print(t.sink.pages[0])) << pdf.lastError().toStdString();

    const std::vector<PdfWord> words = pdfWords(path);
    // The column: the words that end at its X, from the heading down to the total.
    double columnLeft = kQuantityColumnPoints, columnTop = 1e9, columnBottom = -1e9;
    QStringList column;
    for (const PdfWord& word : words) {
        // Only words whose right edge is within half a point of the column's X belong to the
        // column.
        if (std::abs(word.xMax - kQuantityColumnPoints) > 0.5) continue;
        column << word.text;
        columnLeft = std::min(columnLeft, word.xMin);
        columnTop = std::min(columnTop, word.yMin);
        columnBottom = std::max(columnBottom, word.yMax);
    }
    column.sort();
    // Sorted, the column holds the heading, the three quantities and the total 2 + 1,250,000 + 7 =
    // 1,250,009, and nothing else.
    EXPECT_EQ(column, (QStringList{QStringLiteral("1,250,000"), QStringLiteral("1,250,009"), QStringLiteral("2"),
                                   QStringLiteral("7"), QStringLiteral("จ\u0E4D\u0E32นวน")}));
    // Every other word beside the column, the long names' included, ends before it starts.
    int beside = 0;
    for (const PdfWord& word : words) {
        const double middle = (word.yMin + word.yMax) / 2;
        // A word counts as beside the column when its vertical middle lies between the column's
        // top and bottom. Words of the column itself are skipped by their text.
        if (column.contains(word.text) || middle < columnTop || middle > columnBottom) continue;
        ++beside;
        EXPECT_LT(word.xMax, columnLeft) << "\"" << word.text.toStdString() << "\" ends at " << word.xMax
                                         << " pt, the quantity column starts at " << columnLeft << " pt";
    }
    // More than ten words must have been checked, so that a read-back that found no names cannot
    // pass unnoticed.
    EXPECT_GT(beside, 10) << "the names were not read back";
}

// With no rows the job is still one sheet holding the header and footer. The count line reads 0,
// and the last text op, the total, is 0.
TEST_F(ReportFixture, AnEmptyListPrintsItsHeadingAndZeroTotals) {
    writeList(database(), {});
    press();
    ASSERT_EQ(t.sink.pages.size(), 1u);
    const Page& page = t.sink.pages[0];
    EXPECT_EQ(page.sheetCount(), 1);
    QStringList texts;
    for (const PageOp& o : page.ops)
        if (o.kind == Kind::Text) texts << o.text();
    EXPECT_TRUE(texts.contains(QStringLiteral("รวม 0 รายการ")));
    EXPECT_EQ(texts.last(), QStringLiteral("0"));
}

// The rows of every sheet, split at the new-page operations.
std::vector<std::vector<PageOp>> sheetsOf(const Page& page) {
    // The list starts with one sheet, so ops before the first NewPage belong to sheet one. Only
    // Text and Rule ops are kept, so the indexes below count lines and rules and skip fonts,
    // orientation and the end of the document.
    std::vector<std::vector<PageOp>> sheets(1);
    for (const PageOp& o : page.ops) {
        if (o.kind == Kind::NewPage)
            sheets.emplace_back();
        else if (o.kind == Kind::Text || o.kind == Kind::Rule)
            sheets.back().push_back(o);
    }
    return sheets;
}

// 201 rows at 44 a sheet fill four sheets (176 rows) and leave 25 for a fifth. The fifth sheet's
// rows end with y = 2100 + 25 * 300 = 9600, and the total then sits at 9800.
TEST_F(ReportFixture, AFullListRunsOnOverSheetsWithTheHeaderOnEachAndTheTotalsOnTheLast) {
    const std::vector<CountedRow> rows = fullList();
    writeList(database(), rows);
    press();
    ASSERT_EQ(t.sink.pages.size(), 1u) << "one job";
    const Page& page = t.sink.pages[0];
    const auto sheets = sheetsOf(page);
    // Rows start at 2100 and keep 300 each above the foot at 15400: 44 a sheet.
    ASSERT_EQ(sheets.size(), 5u);
    EXPECT_EQ(page.sheetCount(), 5);

    const int headerOps = 7;  // two rules, five lines
    int row = 0;
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const auto& sheet = sheets[s];
        ASSERT_GE(sheet.size(), std::size_t(headerOps));
        for (int i = 0; i < headerOps; ++i) {
            // Sheet one's header is the pattern; only the page number, items[1] of the page line,
            // changes from sheet to sheet.
            PageOp want = sheets[0][i];
            if (want.text().startsWith(QStringLiteral("หน้า "))) want.items[1] = WholeNumberText(s + 1);
            EXPECT_EQ(sheet[i], want) << "sheet " << s + 1 << " header operation " << i;
        }
        int y = 2100;
        std::size_t i = headerOps;
        // The loop walks name and quantity pairs while the next op is text at x 1000 and at the
        // expected y. It stops at the footer or at the end of a sheet, and row carries on across
        // sheets.
        for (; i + 1 < sheet.size() && sheet[i].kind == Kind::Text && sheet[i].x == 1000 && sheet[i].y == y;
             i += 2, y += 300, ++row) {
            // Row kCutRow is expected cut to 100 characters, the template's limit.
            EXPECT_EQ(sheet[i].text(), row + 1 == kCutRow ? rows[row].name.left(100) : rows[row].name)
                << "row " << row + 1;
            // NumberFormat{true, 1} is what the shipped template's quantity format parses to, as
            // TheShippedTemplateReads asserts.
            EXPECT_EQ(sheet[i + 1], right(10900, y, {NumberFormat{true, 1}.apply(rows[row].unit)}))
                << "row " << row + 1;
        }
        EXPECT_LE(y, 15400) << "sheet " << s + 1 << " ends at its foot";
        if (s + 1 < sheets.size()) {
            EXPECT_EQ(i, sheet.size()) << "sheet " << s + 1 << " holds rows only below its header";
            // A sheet before the last must stop at exactly 44 rows: 2100 + 44 * 300 = 15300, and
            // one more row would pass the foot at 15400.
            EXPECT_EQ(y, 2100 + 44 * 300) << "sheet " << s + 1 << " is filled";
        } else {
            // After the last row come three rules, then the count line at i + 3, the caption at i
            // + 4 and the total at i + 5; sheetsOf has already dropped the font op between them.
            ASSERT_EQ(sheet.size() - i, 6u) << "the footer's three rules and three lines";
            EXPECT_EQ(sheet[i + 3].text(), QStringLiteral("รวม 201 รายการ"));
            EXPECT_EQ(sheet[i + 5].text(), QStringLiteral("1,210,020"));
            EXPECT_EQ(sheet[i + 5].y, y + 200);
        }
    }
    EXPECT_EQ(row, 201) << "every row printed once, in the table's order";

    test::ExpectEveryLineFits(page, "201 rows");
    test::expectLinesKeepClearOfTheLinesBelow(page, "201 rows");
    PdfSink pdf(test::outputPath(QStringLiteral("counted-list-201-rows.pdf")));
    EXPECT_TRUE(pdf.print(page)) << pdf.lastError().toStdString();
}

// The second list replaces the first file entirely, so its job holds only two rows. Its total is
// 1500 + 7 = 1,507, with no trace of the earlier rows.
TEST_F(ReportFixture, EachPressPrintsTheRowsStoredAtThatMoment) {
    writeList(database(), kSmallList);
    press();
    writeList(database(), {{QStringLiteral("อิฐมอญ"), 1500}, {QStringLiteral("ทรายหยาบ"), 7}});
    press();
    ASSERT_EQ(t.sink.pages.size(), 2u) << "two presses, two jobs";
    auto lines = [](const Page& page) {
        QStringList texts;
        for (const PageOp& o : page.ops)
            if (o.kind == Kind::Text && o.y >= 2100) texts << o.text();
        return texts;
    };
    // Only the first job's first row is compared; it shows that job was built from the list stored
    // before the first press.
    EXPECT_EQ(lines(t.sink.pages[0]).mid(0, 2),
              (QStringList{QStringLiteral("เครื่องปั๊มน้ำอัตโนมัติ"), QStringLiteral("1,500")}));
    EXPECT_EQ(lines(t.sink.pages[1]), (QStringList{QStringLiteral("อิฐมอญ"), QStringLiteral("1,500"),
                                                   QStringLiteral("ทรายหยาบ"), QStringLiteral("7"),
                                                   QStringLiteral("รวม 2 รายการ"), QStringLiteral("รวมจำนวน"),
                                                   QStringLiteral("1,507")}));
}

// The table is the one the file names so: a name that holds double quotes of its own is
// read as itself, not as the table its unquoted letters spell.
TEST_F(ReportFixture, ATableIsReadByItsOwnNameWhateverItHolds) {
    writeList(database(), kSmallList);
    // In SQL, """data2""" names a table whose name is "data2" with its quotes. The plain data2
    // table still holds kSmallList's three rows.
    db.run(QStringLiteral("CREATE TABLE \"\"\"data2\"\"\" (Name TEXT, Unit INTEGER);"
                          "INSERT INTO \"\"\"data2\"\"\" VALUES ('อิฐมอญ', 75);"));
    ReportTemplate report = ReadReportTemplate(kShippedTemplate);
    // The template's table name keeps its quotes. Reading one row, 75 of one item, shows the
    // quoted table was read and not the three-row data2.
    report.table = QStringLiteral("\"data2\"");
    const ReportData data = ReadReportData(database(), report);
    ASSERT_EQ(data.rows.size(), 1u);
    // column gives the index of a field within each row, so rows are read by the field's name
    // rather than by a fixed position.
    EXPECT_EQ(data.rows[0][static_cast<size_t>(data.column(QStringLiteral("Name")))].toString(), QStringLiteral("อิฐมอญ"));
}

// A template that differs from the shipped one by a few replaced texts.
QByteArray shippedWith(const std::vector<std::pair<const char*, const char*>>& replacements) {
    QFile file(kShippedTemplate);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray json = file.readAll();
    for (const auto& [from, to] : replacements) {
        EXPECT_TRUE(json.contains(from)) << from;
        json.replace(from, to);
    }
    return json;
}

// Every fault of a print: one Thai message, and nothing reaches the printer.
TEST_F(ReportFixture, EveryFailureIsToldInThaiAndPrintsNothing) {
    // Each case prepares one fault and lists fragments its single message must hold, so the
    // wording around them may change freely.
    struct Case {
        const char* what;
        std::function<void(ReportFixture&)> arrange;
        QStringList expected;  // parts of the message
    };
    // The template is written as vantor.rpt in the fixture's folder, the same path the first case
    // presses with. The loop removes that file before each case, so in that case it is absent.
    auto templateFile = [](ReportFixture& f, const QByteArray& json) {
        const QString path = f.dir.filePath(QStringLiteral("vantor.rpt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
        return path;
    };
    const std::vector<Case> cases = {
        {"missing template",
         [](ReportFixture& f) { f.press(f.dir.filePath(QStringLiteral("vantor.rpt"))); },
         {QStringLiteral("ไม่พบแบบรายงาน"), QStringLiteral("vantor.rpt")}},
        {"malformed template",
         [&](ReportFixture& f) { f.press(templateFile(f, shippedWith({{"\"top\": 600,", "\"top\": 600"}}))); },
         {QStringLiteral("ใช้ไม่ได้"), QStringLiteral("บรรทัดที่ 2"), QStringLiteral("JSON")}},
        {"a field the table lacks",
         [&](ReportFixture& f) { f.press(templateFile(f, shippedWith({{"\"field\": \"Unit\"", "\"field\": \"Units\""}}))); },
         {QStringLiteral("บรรทัดที่ 27"), QStringLiteral("detail.lines[1].items[0].field"), QStringLiteral("\"Units\""),
          QStringLiteral("data2")}},
        {"a table the file lacks",
         [&](ReportFixture& f) { f.press(templateFile(f, shippedWith({{"\"data2\"", "\"data3\""}}))); },
         {QStringLiteral("ไม่พบตาราง data3")}},
        {"missing database",
         [](ReportFixture& f) {
             QFile::remove(f.database());
             f.press();
             // The report must not open the path in a way that creates an empty database where
             // none was.
             EXPECT_FALSE(QFile::exists(f.database())) << "a missing file is never created";
         },
         {QStringLiteral("ไม่พบแฟ้มฐานข้อมูล"), QStringLiteral("vantor.db")}},
        {"a file that is no database",
         [](ReportFixture& f) {
             QFile file(f.database());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             // 4096 bytes of 'x' make a file that exists but holds no database.
             file.write(QByteArray(4096, 'x'));
             file.close();
             f.press();
         },
         {QStringLiteral("แฟ้มฐานข้อมูล"), QStringLiteral("ไม่ได้")}},
        {"a file locked by another program",
         [](ReportFixture& f) {
             test::LockedByAnotherProgram lock(f.database());
             f.press();
         },
         {QStringLiteral("ถูกโปรแกรมอื่นล็อกไว้"), QStringLiteral("database is locked")}},
        {"a quantity that is no number",
         [](ReportFixture& f) {
             // Setting the second row's quantity to a Thai word, not digits, makes the message
             // name row 2 and the Unit field.
             f.db.run(QStringLiteral("UPDATE data2 SET Unit = 'ห้า' WHERE rowid = 2"));
             f.press();
         },
         {QStringLiteral("แถวที่ 2"), QStringLiteral("Unit")}},
        {"the printer fails",
         [](ReportFixture& f) {
             f.t.sink.failNext = true;
             f.press();
         },
         {QStringLiteral("ไม่สามารถพิมพ์ได้")}},
        {"a destination other than the printer",
         [](ReportFixture& f) {
             // press always picks the printer, so this case sets the settings itself to choose the
             // window as destination.
             f.report.DataFiles(0) = f.database();
             f.report.ReportFileName = kShippedTemplate;
             f.report.Destination = ReportControl::crptToWindow;
             f.report.setAction(1);
         },
         {QStringLiteral("เครื่องพิมพ์")}},
    };
    for (const Case& c : cases) {
        ReportFixture& f = *this;
        // Every case starts alike: no written template, the database rebuilt with kSmallList, and
        // a sink that will not fail.
        QFile::remove(f.dir.filePath(QStringLiteral("vantor.rpt")));
        QFile::remove(database());
        t.sink.failNext = false;
        writeList(database(), kSmallList);
        c.arrange(f);
        EXPECT_TRUE(t.sink.pages.empty()) << c.what;
        // Exactly one dialog call, a critical message, and no job on the sink.
        ASSERT_EQ(t.dialogs.calls.size(), 1u) << c.what;
        const auto& call = t.dialogs.calls[0];
        EXPECT_EQ(call.kind, QStringLiteral("message")) << c.what;
        EXPECT_EQ(call.icon, Dialogs::Icon::Critical) << c.what;
        for (const QString& part : c.expected)
            EXPECT_TRUE(call.text.contains(part)) << c.what << ": " << call.text.toStdString();
        // Clearing the records keeps one case's message or job from counting in the next.
        t.dialogs.calls.clear();
        t.sink.pages.clear();
    }
}

TEST(ReportTemplateTest, TheShippedTemplateReads) {
    const ReportTemplate r = ReadReportTemplate(kShippedTemplate);
    EXPECT_EQ(r.table, QStringLiteral("data2"));
    EXPECT_EQ(r.orientation, PageOp::kPortrait);
    EXPECT_EQ(r.paper, PageOp::kPaperA4);
    QStringList fields;
    for (const ReportItem* item : r.fieldItems()) fields << item->text;
    // Field references are listed in template order: the detail's name and quantity, then the two
    // fields the footer counts and sums.
    EXPECT_EQ(fields, (QStringList{"Name", "Unit", "Name", "Unit"}));
    ASSERT_EQ(r.detail.lines.size(), 2u);
    EXPECT_TRUE(r.detail.lines[1].items[0].formatted);
    EXPECT_EQ(r.detail.lines[1].items[0].format, (NumberFormat{true, 1}));

    // As an editor may save it, with a byte-order mark first.
    QFile file(kShippedTemplate);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A UTF-8 byte-order mark before the JSON must not stop the template from reading.
    EXPECT_EQ(ParseReportTemplate("\xEF\xBB\xBF" + file.readAll(), kShippedTemplate).table, QStringLiteral("data2"));
}

// Each fault names the line and the key at fault.
TEST(ReportTemplateTest, AFaultyTemplateIsRefusedWithItsLineAndKey) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> change;
        QString line;
        QString key;
    };
    // Each change makes one fault. The message must give the line where it is found and the key's
    // dotted path, which is not always the key that was changed: lowering bottom to 1500 is
    // reported at detail.height.
    const std::vector<Case> cases = {
        {{{"\"height\": 300,", "\"heigth\": 300,"}}, QStringLiteral("บรรทัดที่ 24"), QStringLiteral("detail.heigth")},
        {{{"\"height\": 300,", ""}}, QStringLiteral("บรรทัดที่ 23"), QStringLiteral("detail.height")},
        {{{"\"font\": \"total\", \"items\": [{ \"sum\"", "\"font\": \"bold\", \"items\": [{ \"sum\""}},
         QStringLiteral("บรรทัดที่ 35"), QStringLiteral("reportFooter.lines[2].font")},
        {{{"\"field\": \"Unit\", \"format\": \"##,##0\"", "\"field\": \"Unit\", \"format\": \"#.##\""}}, QStringLiteral("บรรทัดที่ 27"),
         QStringLiteral("detail.lines[1].items[0].format")},
        {{{"{ \"count\": \"Name\"", "{ \"field\": \"Name\""}}, QStringLiteral("บรรทัดที่ 33"),
         QStringLiteral("reportFooter.lines[0].items[1].field")},
        {{{"\"special\": \"printDate\"", "\"special\": \"today\""}}, QStringLiteral("บรรทัดที่ 14"),
         QStringLiteral("pageHeader.lines[2].items[1].special")},
        {{{"\"bottom\": 15400", "\"bottom\": 1500"}}, QStringLiteral("บรรทัดที่ 24"), QStringLiteral("detail.height")},
        {{{"\"paper\": \"A4\"", "\"paper\": \"A3\""}}, QStringLiteral("บรรทัดที่ 2"), QStringLiteral("page.paper")},
        {{{"\"y\": 1050, \"font\": \"body\",  \"items\": [\"รายการ\"]", "\"y\": 1500, \"font\": \"body\",  \"items\": [\"รายการ\"]"}},
         QStringLiteral("บรรทัดที่ 15"), QStringLiteral("pageHeader.lines[3].y")},
        {{{"\"align\": \"right\", \"font\": \"body\", \"items\": [{ \"field\"", "\"align\": \"centre\", \"font\": \"body\", \"items\": [{ \"field\""}},
         QStringLiteral("บรรทัดที่ 27"), QStringLiteral("detail.lines[1].align")},
        // A key given twice is refused at its second appearance, whichever object holds it.
        {{{"  \"reportFooter\": {", "  \"detail\": { \"height\": 200 },\n  \"reportFooter\": {"}},
         QStringLiteral("บรรทัดที่ 30"), QStringLiteral("detail")},
        {{{"\"total\": { \"name\": \"CordiaUPC\", \"size\": 16 }", "\"total\": { \"name\": \"CordiaUPC\", \"size\": 16 }, \"body\": { \"name\": \"X\", \"size\": 9 }"}},
         QStringLiteral("บรรทัดที่ 6"), QStringLiteral("fonts.body")},
        {{{"{ \"x\": 1000, \"font\": \"body\", \"items\": [{ \"field\": \"Name\"", "{ \"x\": 1000, \"font\": \"body\", \"x\": 2000, \"items\": [{ \"field\": \"Name\""}},
         QStringLiteral("บรรทัดที่ 26"), QStringLiteral("detail.lines[0].x")},
    };
    // Parsing must throw. A template it accepts is a failure, and the message must begin with the
    // template's path and contain "<line> (<key>):".
    for (const Case& c : cases) {
        const QByteArray json = shippedWith(c.change);
        try {
            ParseReportTemplate(json, QStringLiteral("/x/vantor.rpt"));
            ADD_FAILURE() << "accepted: " << c.key.toStdString();
        } catch (const ReportFault& fault) {
            EXPECT_TRUE(fault.message().startsWith(QStringLiteral("แบบรายงาน /x/vantor.rpt ใช้ไม่ได้")))
                << fault.message().toStdString();
            EXPECT_TRUE(fault.message().contains(c.line + QStringLiteral(" (") + c.key + QStringLiteral("):")))
                << c.key.toStdString() << ": " << fault.message().toStdString();
        }
    }
    // Not JSON at all, and JSON that is not a template.
    for (const auto& [json, line] : std::vector<std::pair<QByteArray, QString>>{
             {"{\n  \"page\": {\n    \"top\": 1,,\n", QStringLiteral("บรรทัดที่ 3: เขียนผิดรูปแบบ JSON")},
             {"[1, 2]", QStringLiteral("บรรทัดที่ 1: แบบรายงานต้องเป็นกลุ่มค่า { }")}}) {
        try {
            ParseReportTemplate(json, QStringLiteral("t.rpt"));
            ADD_FAILURE() << json.toStdString();
        } catch (const ReportFault& fault) {
            EXPECT_TRUE(fault.message().contains(line)) << fault.message().toStdString();
        }
    }
}

// A runaway key or value (a whole file pasted into it) is quoted by its first 40
// characters: the message stays short enough to read and to show at once.
TEST(ReportTemplateTest, AMessageQuotesAtMostTheFirstFortyCharactersOfAKey) {
    // A million copies of U+0E01 make the key; a 40-copy string is what the message may show.
    const QString longKey = QString(1000000, QChar(0x0E01));  // ก, a million times
    const QString shown = QString(40, QChar(0x0E01));
    struct Case {
        const char* what;
        QByteArray json;
    };
    const Case cases[] = {
        {"an unknown key", shippedWith({{"\"height\": 300,", "\"height\": 300, \"KEY\": 1,"}})},
        {"a key given twice", shippedWith({{"\"height\": 300,", "\"height\": 300, \"KEY\": 1, \"KEY\": 2,"}})},
        {"an unknown font name", shippedWith({{"\"font\": \"total\", \"items\": [{ \"sum\"", "\"font\": \"KEY\", \"items\": [{ \"sum\""}})},
        {"a font named by it with a bad size", shippedWith({{"\"title\": {", "\"KEY\": { \"name\": \"A\", \"size\": 0 }, \"title\": {"}})},
    };
    for (const Case& c : cases) {
        QByteArray json = c.json;
        // The placeholder is swapped in the UTF-8 bytes, so the key reaches the parser as a real
        // Thai string.
        json.replace("KEY", longKey.toUtf8());
        try {
            ParseReportTemplate(json, QStringLiteral("t.rpt"));
            ADD_FAILURE() << "accepted: " << c.what;
        } catch (const ReportFault& fault) {
            // The message stays under 400 characters, shows the first 40 characters and an
            // ellipsis, and never a 41st character.
            EXPECT_LT(fault.message().size(), 400) << c.what;
            EXPECT_TRUE(fault.message().contains(shown + QStringLiteral("…"))) << c.what;
            EXPECT_FALSE(fault.message().contains(shown + QChar(0x0E01))) << c.what;
        }
    }
}

// A template's runaway field or table name that the file lacks is quoted the same way.
TEST_F(ReportFixture, AMissingFieldOrTableIsQuotedByItsFirstFortyCharacters) {
    const QString longName = QString(1000000, QChar(0x0E01));
    const QString shown = QString(40, QChar(0x0E01));
    struct Case {
        const char* what;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {"a field", "\"field\": \"Unit\"", "\"field\": \"NAME\""},
        {"a table", "\"data2\"", "\"NAME\""},
    };
    writeList(database(), kSmallList);
    for (const Case& c : cases) {
        QByteArray json = shippedWith({{c.from, c.to}});
        json.replace("NAME", longName.toUtf8());
        // The parse succeeds, because a field or table name is checked against the database only
        // when ReadReportData reads it.
        const ReportTemplate report = ParseReportTemplate(json, QStringLiteral("t.rpt"));
        try {
            ReadReportData(database(), report);
            ADD_FAILURE() << "read: " << c.what;
        } catch (const ReportFault& fault) {
            EXPECT_LT(fault.message().size(), 400) << c.what;
            EXPECT_TRUE(fault.message().contains(shown + QStringLiteral("…"))) << c.what;
            EXPECT_FALSE(fault.message().contains(shown + QChar(0x0E01))) << c.what;
        }
    }
}

TEST(ReportTemplateTest, NumbersPrintWithTheirFormat) {
    struct Case {
        const char* pattern;
        std::int64_t value;
        const char* text;
    };
    // The shared pattern groups in threes with commas. "0000" pads to four digits, and "#" prints
    // 0 as nothing. INT64_MIN, whose size cannot be negated in an int64, must still print all its
    // digits.
    const Case cases[] = {
        {"##,##0", 0, "0"},          {"##,##0", 1502, "1,502"},         {"##,##0", 999, "999"},
        {"##,##0", 1000, "1,000"},   {"##,##0", 1210020, "1,210,020"}, {"##,##0", -1502, "-1,502"},
        {"0000", 42, "0042"},        {"#", 0, ""},                      {"#", 123456, "123456"},
        {"##,##0", INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) {
        NumberFormat f;
        ASSERT_TRUE(NumberFormat::parse(QString::fromLatin1(c.pattern), &f)) << c.pattern;
        EXPECT_EQ(f.apply(c.value), QString::fromLatin1(c.text)) << c.pattern << " " << c.value;
    }
    NumberFormat f;
    // A pattern with a decimal point, with extra text, or with no digit placeholder is refused.
    for (const char* bad : {"", ",", "#.##", "0.00", "##,##0 บาท"})
        EXPECT_FALSE(NumberFormat::parse(QString::fromUtf8(bad), &f)) << bad;
    // The date prints as day/month/year with the year 543 above the one given.
    EXPECT_EQ(PrintDateText(QDate(2027, 1, 5)), QStringLiteral("05/01/2570"));
}

// A cut name keeps each consonant with the marks stacked on it.
TEST(ReportLayoutTest, ANameLongerThanItsRoomIsCutBetweenWholeCharacters) {
    // Lowering maxChars to 3 forces a cut in the first name while the second still fits.
    ReportTemplate r = ParseReportTemplate(
        shippedWith({{"\"maxChars\": 100", "\"maxChars\": 3"}}), QStringLiteral("t.rpt"));
    ReportData data;
    data.fields = QStringList{"Name", "Unit"};
    data.rows = {{QStringLiteral("ปั๊มน้ำบาดาล"), 5}, {QStringLiteral("ทีวี"), QVariant()}};
    // ComposeReport works on in-memory ReportData, so this test needs no database or sink.
    const Page page = ComposeReport(r, data, kPrintDay);
    QStringList details;
    for (const PageOp& o : page.ops)
        if (o.kind == Kind::Text && o.y >= 2100 && o.y < 2700) details << o.text();
    // The null quantity of the second row prints as an empty string, not as 0.
    EXPECT_EQ(details, (QStringList{QStringLiteral("ปั๊มน้ำ"), QStringLiteral("5"), QStringLiteral("ทีวี"),
                                    QString()}));
}

} // namespace
} // namespace vantor

