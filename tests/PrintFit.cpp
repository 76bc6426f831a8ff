#include "PrintFit.h"

#include "TestContext.h"
#include "platform/printing/PageRenderer.h"
#include "platform/printing/PdfSink.h"
#include "platform/printing/PrintFont.h"

#include <QFontMetricsF>
#include <QPdfWriter>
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

    for (const PlacedLine& line : lines) {
        const PageOp& op = page.ops[line.op];
        double nextColumn = printable;
        for (std::size_t k = 0; k < page.ops.size(); ++k) {
            const PageOp& other = page.ops[k];
            if (other.kind == Kind::Text && sheet[k] == sheet[line.op] && other.y == op.y && other.x > op.x)
                nextColumn = std::min(nextColumn, double(other.x));
        }
        const QFontMetricsF metrics(line.font, &device);
        const double end = op.x + metrics.horizontalAdvance(op.text()) * 1440.0 / device.logicalDpiX();
        EXPECT_LT(end, nextColumn) << what << ": \"" << op.text().toStdString() << "\" at (" << op.x << ", " << op.y
                                   << ") of sheet " << sheet[line.op] + 1 << " ends at " << end;
        EXPECT_GE(line.font.stretch(), kMinimumPrintStretch) << what;
    }
}

} // namespace vantor::test
