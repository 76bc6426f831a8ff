#include "platform/printing/PageRenderer.h"

#include "platform/printing/PrintFont.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace vantor {

namespace {

constexpr double kTwipsPerInch = 1440;
// Rules are drawn half a point wide: the printer's thinnest line is hard to see at 600 dpi.
constexpr double kRuleWidthTwips = 10;

// The sheet of every operation, in page order.
std::vector<int> sheetsOf(const Page& page) {
    std::vector<int> sheets(page.ops.size());
    int sheet = 0;
    for (std::size_t i = 0; i < page.ops.size(); ++i) {
        sheet += page.ops[i].kind == PageOp::Kind::NewPage;
        sheets[i] = sheet;
    }
    return sheets;
}

// The X the text line at index i has to end before: the nearest text that starts to its
// right on the same Y of the same sheet, or the edge of the printable area.
double limitOf(const Page& page, const std::vector<int>& sheets, std::size_t i, double printableWidth) {
    const PageOp& line = page.ops[i];
    double limit = printableWidth;
    for (std::size_t k = 0; k < page.ops.size(); ++k) {
        const PageOp& other = page.ops[k];
        if (other.kind == PageOp::Kind::Text && sheets[k] == sheets[i] && other.y == line.y && other.x > line.x)
            limit = std::min(limit, static_cast<double>(other.x));
    }
    return limit;
}

} // namespace

double PageRenderer::textWidth(const QFont& font, const QString& text, const QPaintDevice* device) {
    const QFontMetricsF metrics(font, device);
    return metrics.horizontalAdvance(text) * kTwipsPerInch / device->logicalDpiX();
}

double PageRenderer::printableWidth(const QPaintDevice* device) {
    return device->width() * kTwipsPerInch / device->logicalDpiX();
}

std::vector<PlacedLine> PageRenderer::layout(const Page& page, double printableWidth,
                                             const QPaintDevice* device) {
    std::vector<PlacedLine> lines;
    const std::vector<int> sheets = sheetsOf(page);
    QString fontName;
    double pointSize = 0;
    for (std::size_t i = 0; i < page.ops.size(); ++i) {
        const PageOp& op = page.ops[i];
        if (op.kind == PageOp::Kind::Font) {
            fontName = op.fontName;
            pointSize = op.fontSize;
        }
        if (op.kind != PageOp::Kind::Text) continue;

        PlacedLine placed;
        placed.op = i;
        placed.limit = limitOf(page, sheets, i, printableWidth);
        placed.font = printFont(fontName, pointSize);
        const QString text = op.text();
        const double room = placed.limit - kColumnGap - op.x;
        double width = textWidth(placed.font, text, device);
        if (width > room && room > 0) {
            // Widths scale with the stretch; start from the proportional guess and step
            // down while rounding leaves the line a little too long.
            int stretch = placed.font.stretch();
            stretch = std::max(kMinimumPrintStretch,
                               static_cast<int>(std::floor(stretch * room / width)));
            for (;;) {
                placed.font.setStretch(stretch);
                width = textWidth(placed.font, text, device);
                if (width <= room || stretch <= kMinimumPrintStretch) break;
                --stretch;
            }
        }
        lines.push_back(placed);
    }
    return lines;
}

bool PageRenderer::draw(const Page& page, QPainter& painter, const QPaintDevice* device,
                        const std::function<bool()>& newSheet) {
    const double sx = device->logicalDpiX() / kTwipsPerInch;
    const double sy = device->logicalDpiY() / kTwipsPerInch;
    QPen rulePen(Qt::black);
    rulePen.setWidthF(kRuleWidthTwips * sx);
    rulePen.setCapStyle(Qt::SquareCap);

    const std::vector<PlacedLine> lines = layout(page, printableWidth(device), device);
    auto nextLine = lines.begin();
    for (std::size_t i = 0; i < page.ops.size(); ++i) {
        const PageOp& op = page.ops[i];
        if (op.kind == PageOp::Kind::Text && nextLine != lines.end() && nextLine->op == i) {
            const QFontMetricsF metrics(nextLine->font, device);
            painter.setFont(nextLine->font);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(op.x * sx, op.y * sy + metrics.ascent()), op.text());
            ++nextLine;
        } else if (op.kind == PageOp::Kind::Rule) {
            painter.setPen(rulePen);
            painter.drawLine(QPointF(op.x * sx, op.y * sy), QPointF(op.x2 * sx, op.y2 * sy));
        } else if (op.kind == PageOp::Kind::NewPage) {
            if (!newSheet || !newSheet()) return false;
        } else if (op.kind == PageOp::Kind::EndDoc) {
            break;
        }
    }
    return true;
}

bool PageRenderer::render(const Page& page, QPagedPaintDevice& device, QString* error) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };

    // The paper goes before the first stroke: a paged device takes its layout only then.
    for (const PageOp& op : page.ops) {
        if (op.kind == PageOp::Kind::Orientation)
            device.setPageOrientation(op.value == PageOp::kLandscape ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait);
        else if (op.kind == PageOp::Kind::PaperSize && op.value == PageOp::kPaperA4)
            device.setPageSize(QPageSize(QPageSize::A4));
    }

    QPainter painter;
    if (!painter.begin(&device))
        return fail(QStringLiteral("ไม่สามารถเริ่มงานพิมพ์ได้"));

    // A sheet that cannot be started ends the job there: what was drawn is not a whole
    // printout, so a printer is asked to drop it.
    if (!draw(page, painter, &device, [&device] { return device.newPage(); })) {
        if (auto* printer = dynamic_cast<QPrinter*>(&device))
            printer->abort();
        else
            painter.end();
        return fail(QStringLiteral("เครื่องพิมพ์ไม่สามารถขึ้นหน้าใหม่ได้"));
    }
    if (!painter.end())
        return fail(QStringLiteral("เครื่องพิมพ์ไม่สามารถพิมพ์หน้านี้ได้"));
    return true;
}

} // namespace vantor
