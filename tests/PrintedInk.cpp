/*
 * Measures where each laid-out text line of a page puts its ink on a paint device, and checks that
 * lines on the same sheet keep clear of the lines below them. pageInk lays the page out with the
 * renderer at the device's printable width, then turns each line's advance and outline bounds from
 * device pixels into twips. expectLinesKeepClearOfTheLinesBelow measures on a PDF writer prepared
 * as the PDF sink prepares it, assigns every operation a sheet by counting NewPage operations, and
 * compares every pair of measured lines.
 */
#include "PrintedInk.h"

#include "TestContext.h"
#include "platform/printing/PageRenderer.h"
#include "platform/printing/PdfSink.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPdfWriter>
#include <gtest/gtest.h>

namespace vantor::test {

namespace {
constexpr double kTwipsPerInch = 1440;
} // namespace

std::vector<LineInk> pageInk(const Page& page, const QPaintDevice* device) {
    std::vector<LineInk> inks;
    // Pixels become twips by 1440 / dpi, e.g. 1.2 twips per pixel at 1200 dpi; X and Y are kept
    // apart because a device may have different resolutions across and down.
    const double twipsPerPixelX = kTwipsPerInch / device->logicalDpiX();
    const double twipsPerPixelY = kTwipsPerInch / device->logicalDpiY();
    for (const PlacedLine& line : PageRenderer::layout(page, PageRenderer::printableWidth(device), device)) {
        const PageOp& op = page.ops[line.op];
        const QString& text = line.text;
        const QFontMetricsF onDevice(line.font, device);
        // The outlines come at the screen's size of the font: bring them to the device's.
        const QFontMetricsF onScreen(line.font);
        const double toDevice = onDevice.height() / onScreen.height();
        QPainterPath outline;
        outline.addText(0, 0, line.font, text);
        const QRectF ink = outline.boundingRect();

        LineInk placed;
        placed.op = line.op;
        placed.left = line.left;
        // The right end is the pen advance, not the ink, so trailing blanks widen the span.
        placed.right = line.left + onDevice.horizontalAdvance(text) * twipsPerPixelX;
        // op.y is the top of the line box; the outline was added at y = 0 on the baseline, so ink
        // above it has negative coordinates and is added to this baseline.
        const double baseline = op.y + onDevice.ascent() * twipsPerPixelY;
        // A line of blanks has no ink: it keeps its baseline as both ends.
        placed.top = baseline + (outline.isEmpty() ? 0 : ink.top() * toDevice * twipsPerPixelY);
        placed.bottom = baseline + (outline.isEmpty() ? 0 : ink.bottom() * toDevice * twipsPerPixelY);
        inks.push_back(placed);
    }
    return inks;
}

void expectLinesKeepClearOfTheLinesBelow(const Page& page, const std::string& what) {
    QPdfWriter device(outputPath(QStringLiteral("measure-heights.pdf")));
    PdfSink::setUp(device);
    const std::vector<LineInk> inks = pageInk(page, &device);
    // Lines of different sheets of a job never meet.
    std::vector<int> sheet(page.ops.size());
    // s counts the NewPage operations up to and including i, so a NewPage belongs to the sheet it
    // opens: Text, NewPage, Text gives sheets 0, 1, 1.
    for (std::size_t i = 0, s = 0; i < page.ops.size(); ++i) {
        s += page.ops[i].kind == PageOp::Kind::NewPage;
        sheet[i] = static_cast<int>(s);
    }
    for (const LineInk& upper : inks) {
        for (const LineInk& lower : inks) {
            const PageOp& a = page.ops[upper.op];
            const PageOp& b = page.ops[lower.op];
            if (sheet[upper.op] != sheet[lower.op]) continue;
            // Only a line strictly lower (which excludes the line itself and lines on the same
            // row) whose span overlaps is compared; spans that only touch at an edge do not
            // overlap.
            if (b.y <= a.y || lower.right <= upper.left || lower.left >= upper.right) continue;
            // Strictly less: ink ending exactly where the next line's ink starts counts as
            // touching.
            EXPECT_LT(upper.bottom, lower.top)
                << what << ": \"" << a.text().left(80).toStdString() << "\" at (" << a.x << ", " << a.y
                << ") inks down to " << upper.bottom << ", \"" << b.text().left(80).toStdString() << "\" at (" << b.x
                << ", " << b.y << ") inks from " << lower.top;
        }
    }
}

} // namespace vantor::test
