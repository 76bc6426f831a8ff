/*
 * Test helpers for printed pages: a Thai filler text of a chosen length, a test for printed number
 * items, and ExpectEveryLineFits. ExpectEveryLineFits lays a Page out on a PDF device and checks
 * every placed text line. Device pixels are turned into twips by multiplying by 1440 and dividing
 * by logicalDpiX. Each PlacedLine is paired by index with the page op it came from and with
 * pageInk's measured ink, so both must list the lines in the same order.
 */
#include "PrintFit.h"

#include "PrintedInk.h"
#include "TestContext.h"
#include "platform/printing/PageRenderer.h"
#include "platform/printing/PdfSink.h"
#include "platform/printing/PrintFont.h"

#include <QFontMetricsF>
#include <QPdfWriter>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <tuple>
#include <gtest/gtest.h>

namespace vantor::test {

namespace {

// Half the width a rule is drawn in: a word that ends or starts this near its middle
// touches it.
constexpr double kRuleHalfWidth = 5;

} // namespace

// Repeats the five words in turn, separated by single spaces, until the text is long enough, then
// truncates it, possibly mid-word. A length of 0 runs no iteration and returns an empty string.
QString thaiTextOfLength(int characters) {
    static const QStringList words{QStringLiteral("งานคอนกรีตเสริมเหล็ก"), QStringLiteral("ชั้นที่สอง"),
                                   QStringLiteral("พื้นและคานชั้นล่าง"), QStringLiteral("รวมค่าแรงติดตั้ง"),
                                   QStringLiteral("ผู้รับเหมาช่วง")};
    QString text;
    for (int k = 0; text.size() < characters; ++k) text += (k ? QStringLiteral(" ") : QString()) + words[k % words.size()];
    text.truncate(characters);
    return text;
}

bool isPrintedNumber(const QString& item) {
    // Matches an item that starts with a space or minus, continues with digits, points, E or
    // signs, and ends with one space. " 12.5 " matches, but "12.5" does not.
    static const QRegularExpression number(QStringLiteral("^[ -][0-9.E+-]+ $"));
    return number.match(item).hasMatch();
}

void ExpectEveryLineFits(const Page& page, const std::string& what) {
    using Kind = PageOp::Kind;
    QPdfWriter device(outputPath(QStringLiteral("measure.pdf")));
    PdfSink::setUp(device);
    const double printable = device.width() * 1440.0 / device.logicalDpiX();
    EXPECT_GT(printable, 11000) << "the rules must fit the printable width";

    const auto lines = PageRenderer::layout(page, printable, &device);
    int textOps = 0;
    // sheet[i] counts the NewPage ops up to and including op i. Ops before the first break are on
    // sheet 0, and a NewPage op already belongs to the sheet it starts.
    std::vector<int> sheet(page.ops.size());
    for (std::size_t i = 0, s = 0; i < page.ops.size(); ++i) {
        s += page.ops[i].kind == Kind::NewPage;
        sheet[i] = static_cast<int>(s);
        textOps += page.ops[i].kind == Kind::Text;
    }
    // The layout must place exactly one line per Text op.
    ASSERT_EQ(static_cast<int>(lines.size()), textOps) << what;
    const std::vector<LineInk> inks = pageInk(page, &device);
    ASSERT_EQ(inks.size(), lines.size()) << what;

    // Where each line's text lies, measured here: from its X, or ending at it.
    struct Span {
        int sheet, y;
        double left, right;
        const PageOp* op;
        QString text;
    };
    std::vector<Span> spans;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const PlacedLine& line = lines[n];
        const PageOp& op = page.ops[line.op];
        const QFontMetricsF metrics(line.font, &device);
        // Measures with the line's own font, including any narrowing stretch the layout chose.
        auto twips = [&](const QString& text) { return metrics.horizontalAdvance(text) * 1440.0 / device.logicalDpiX(); };
        const double width = twips(line.text);
        // A right-aligned op's X is where its text ends.
        const double left = op.align == PageOp::Align::Right ? op.x - width : op.x;
        const std::string quoted = "\"" + line.text.left(80).toStdString() + "\" at (" + std::to_string(op.x) + ", " +
                                   std::to_string(op.y) + ")";
        EXPECT_NEAR(line.left, left, 0.5) << what << ": " << quoted << " is drawn from " << line.left << ", not from "
                                          << left;
        EXPECT_GE(line.font.stretch(), kMinimumPrintStretch) << what << ": " << quoted;

        // A line cut short could not be held at the narrowest stretch; what it keeps is its
        // start, and no number loses a digit.
        if (line.text != op.text()) {
            EXPECT_EQ(line.font.stretch(), kMinimumPrintStretch) << what << ": " << quoted << " is cut short";
            EXPECT_TRUE(line.text.endsWith(kCutMark)) << what << ": " << quoted;
            const QString kept = line.text.chopped(kCutMark.size());
            EXPECT_TRUE(op.text().startsWith(kept)) << what << ": " << quoted;
            // The kept text must hold every item but the last, joined and trimmed, so only the
            // last item may lose characters.
            EXPECT_GE(kept.size(), op.items.mid(0, op.items.size() - 1).join(QString()).trimmed().size())
                << what << ": " << quoted << " loses more than its last item";
            EXPECT_FALSE(isPrintedNumber(op.items.last())) << what << ": " << quoted << " cuts a number";
        }

        // No word across a vertical rule, no horizontal rule through the ink.
        const LineInk& ink = inks[n];
        static const QRegularExpression word(QStringLiteral("\\S+"));
        for (const PageOp& rule : page.ops) {
            // Finds the rule's index by pointer arithmetic and skips rules printed on another
            // sheet.
            if (rule.kind != Kind::Rule || sheet[static_cast<std::size_t>(&rule - page.ops.data())] != sheet[line.op])
                continue;
            if (rule.x == rule.x2) {
                // A vertical rule that ends above the ink's top or starts below its bottom cannot
                // cross this line.
                if (std::max(rule.y, rule.y2) <= ink.top || std::min(rule.y, rule.y2) >= ink.bottom) continue;
                for (auto match = word.globalMatch(line.text); match.hasNext();) {
                    const auto m = match.next();
                    // Each word's start and end are the advance of the text before it, measured
                    // from the line's left.
                    const double start = left + twips(line.text.left(m.capturedStart()));
                    const double end = left + twips(line.text.left(m.capturedEnd()));
                    // Each word must end more than 5 twips before the rule's middle or start more
                    // than 5 twips after it.
                    EXPECT_TRUE(end < rule.x - kRuleHalfWidth || start > rule.x + kRuleHalfWidth)
                        << what << ": \"" << m.captured().left(40).toStdString() << "\" of " << quoted << " spans "
                        << start << " to " << end << ", across the rule at " << rule.x;
                }
            } else if (rule.y == rule.y2) {
                // A horizontal rule is checked only when it overlaps the line across. Its middle
                // must then stay over 5 twips above the ink or below it.
                if (std::max(rule.x, rule.x2) <= left || std::min(rule.x, rule.x2) >= left + width) continue;
                EXPECT_TRUE(rule.y + kRuleHalfWidth < ink.top || rule.y - kRuleHalfWidth > ink.bottom)
                    << what << ": the rule at " << rule.y << " runs through " << quoted << ", inked from " << ink.top
                    << " to " << ink.bottom;
            }
        }
        spans.push_back(Span{sheet[line.op], op.y, left, left + width, &op, line.text});
    }
    // Where each column of right-aligned lines (one X on one sheet) starts: at its widest line.
    std::map<std::pair<int, int>, double> columnStarts;
    for (const Span& span : spans) {
        if (span.op->align != PageOp::Align::Right) continue;
        // Keyed by sheet and X. It keeps the smallest left, which is the start of the column's
        // widest line.
        const auto [start, added] = columnStarts.try_emplace({span.sheet, span.op->x}, span.left);
        if (!added) start->second = std::min(start->second, span.left);
    }
    // On each line of each sheet, every text ends before the next one starts (before the
    // start of the next column, where that is right-aligned), and the last inside the
    // printable width.
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) {
        // Sorting by sheet, then y, then left puts the texts of one printed line next to each
        // other, left to right.
        return std::tie(a.sheet, a.y, a.left) < std::tie(b.sheet, b.y, b.left);
    });
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Span& a = spans[i];
        // A span is last on its line when the next span is on another sheet or at another y.
        const bool last = i + 1 == spans.size() || spans[i + 1].sheet != a.sheet || spans[i + 1].y != a.y;
        const Span* b = last ? nullptr : &spans[i + 1];
        // A left-aligned text followed by right-aligned text must end before that column's widest
        // start, not just before the neighbour's own left. For example, with a column at X 9000
        // whose widest line starts at 7800, the text before it must end before 7800 even where the
        // amount beside it is short.
        const double next = !b ? printable
                            : b->op->align == PageOp::Align::Right && a.op->align != PageOp::Align::Right
                                ? columnStarts.at({b->sheet, b->op->x})
                                : b->left;
        EXPECT_LT(a.right, next) << what << ": \"" << a.text.left(80).toStdString() << "\" at (" << a.op->x << ", "
                                 << a.y << ") of sheet " << a.sheet + 1 << " ends at " << a.right;
        // No text may start left of the printable area's edge.
        EXPECT_GE(a.left, 0) << what << ": \"" << a.text.left(80).toStdString() << "\"";
    }
}

} // namespace vantor::test
