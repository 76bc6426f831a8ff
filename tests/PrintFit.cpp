#include "PrintFit.h"

#include "TestContext.h"
#include "platform/printing/PageRenderer.h"
#include "platform/printing/PdfSink.h"
#include "platform/printing/PrintFont.h"

#include <QFontMetricsF>
#include <QPdfWriter>
#include <algorithm>
#include <map>
#include <tuple>
#include <gtest/gtest.h>

namespace vantor::test {

void ExpectEveryLineFits(const Page& page, const std::string& what) {
    using Kind = PageOp::Kind;
    QPdfWriter device(outputPath(QStringLiteral("measure.pdf")));
    PdfSink::setUp(device);
    const double printable = device.width() * 1440.0 / device.logicalDpiX();
    EXPECT_GT(printable, 11000) << "the rules must fit the printable width";

    const auto lines = PageRenderer::layout(page, printable, &device);
    int textOps = 0;
    std::vector<int> sheet(page.ops.size());
    for (std::size_t i = 0, s = 0; i < page.ops.size(); ++i) {
        s += page.ops[i].kind == Kind::NewPage;
        sheet[i] = static_cast<int>(s);
        textOps += page.ops[i].kind == Kind::Text;
    }
    ASSERT_EQ(static_cast<int>(lines.size()), textOps) << what;

    // Where each line's text lies, measured here: from its X, or ending at it.
    struct Span {
        int sheet, y;
        double left, right;
        const PageOp* op;
    };
    std::vector<Span> spans;
    for (const PlacedLine& line : lines) {
        const PageOp& op = page.ops[line.op];
        const QFontMetricsF metrics(line.font, &device);
        const double width = metrics.horizontalAdvance(op.text()) * 1440.0 / device.logicalDpiX();
        const double left = op.align == PageOp::Align::Right ? op.x - width : op.x;
        EXPECT_NEAR(line.left, left, 0.5) << what << ": \"" << op.text().toStdString() << "\" is drawn from "
                                          << line.left << ", not from " << left;
        EXPECT_GE(line.font.stretch(), kMinimumPrintStretch) << what;
        spans.push_back(Span{sheet[line.op], op.y, left, left + width, &op});
    }
    // Where each column of right-aligned lines (one X on one sheet) starts: at its widest line.
    std::map<std::pair<int, int>, double> columnStarts;
    for (const Span& span : spans) {
        if (span.op->align != PageOp::Align::Right) continue;
        const auto [start, added] = columnStarts.try_emplace({span.sheet, span.op->x}, span.left);
        if (!added) start->second = std::min(start->second, span.left);
    }
    // On each line of each sheet, every text ends before the next one starts (before the
    // start of the next column, where that is right-aligned), and the last inside the
    // printable width.
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) {
        return std::tie(a.sheet, a.y, a.left) < std::tie(b.sheet, b.y, b.left);
    });
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Span& a = spans[i];
        const bool last = i + 1 == spans.size() || spans[i + 1].sheet != a.sheet || spans[i + 1].y != a.y;
        const Span* b = last ? nullptr : &spans[i + 1];
        const double next = !b ? printable
                            : b->op->align == PageOp::Align::Right && a.op->align != PageOp::Align::Right
                                ? columnStarts.at({b->sheet, b->op->x})
                                : b->left;
        EXPECT_LT(a.right, next) << what << ": \"" << a.op->text().toStdString() << "\" at (" << a.op->x << ", " << a.y
                                 << ") of sheet " << a.sheet + 1 << " ends at " << a.right;
        EXPECT_GE(a.left, 0) << what << ": \"" << a.op->text().toStdString() << "\"";
    }
}

} // namespace vantor::test
