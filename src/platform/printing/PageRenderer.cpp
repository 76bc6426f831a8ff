#include "platform/printing/PageRenderer.h"

#include "platform/printing/LineFit.h"
#include "platform/printing/PrintFont.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace vantor {

namespace {

constexpr double kTwipsPerInch = 1440;
// Rules are drawn half a point wide: the printer's thinnest line is hard to see at 600 dpi.
constexpr double kRuleWidthTwips = 10;

// Where a text line stands: lines that share a sheet and a Y sort next to each other,
// in the order of their X.
struct Place {
    int sheet = 0;
    int y = 0;
    int x = 0;
    std::size_t line = 0;  // index into the placed lines

    auto key() const { return std::tie(sheet, y, x, line); }
};

// The printed width of a text, in twips, for the device.
LineWidth twipsOn(const QPaintDevice* device) {
    return [device](const QFont& font, const QString& text) { return PageRenderer::textWidth(font, text, device); };
}

// A vertical rule of a sheet, from its top to its bottom.
struct VerticalRule {
    int sheet = 0;
    double x = 0, top = 0, bottom = 0;
};

// Whether the text, drawn from left in the font, has a character other than a blank
// within gap of x.
bool inksNear(const QFont& font, const QString& text, double left, double x, double gap, const QPaintDevice* device) {
    auto startOf = [&](qsizetype k) { return left + PageRenderer::textWidth(font, text.left(k), device); };
    // The first character that ends beyond x - gap.
    qsizetype low = 0, high = text.size();
    while (low < high) {
        const qsizetype middle = (low + high) / 2;
        if (startOf(middle + 1) > x - gap) high = middle;
        else low = middle + 1;
    }
    for (qsizetype k = low; k < text.size() && startOf(k) < x + gap; ++k)
        if (!text.at(k).isSpace()) return true;
    return false;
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
    std::vector<Place> places;
    std::vector<VerticalRule> rules;
    QFont font = printFont(QString(), 0);
    int sheet = 0;
    for (std::size_t i = 0; i < page.ops.size(); ++i) {
        const PageOp& op = page.ops[i];
        if (op.kind == PageOp::Kind::Font) {
            font = printFont(op.fontName, op.fontSize);
        } else if (op.kind == PageOp::Kind::NewPage) {
            ++sheet;
        } else if (op.kind == PageOp::Kind::Text) {
            places.push_back(Place{sheet, op.y, op.x, lines.size()});
            lines.push_back(PlacedLine{i, font, static_cast<double>(op.x), printableWidth, op.text()});
        } else if (op.kind == PageOp::Kind::Rule && op.x == op.x2) {
            rules.push_back(VerticalRule{sheet, static_cast<double>(op.x), static_cast<double>(std::min(op.y, op.y2)),
                                         static_cast<double>(std::max(op.y, op.y2))});
        }
    }
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.key() < b.key(); });

    auto isRight = [&](const Place& place) { return page.ops[lines[place.line].op].align == PageOp::Align::Right; };
    auto rowEnd = [&](std::size_t begin) {
        std::size_t end = begin;
        while (end < places.size() && places[end].sheet == places[begin].sheet && places[end].y == places[begin].y) ++end;
        return end;
    };
    // The vertical rules that pass beside a line: those of its sheet that reach into the
    // height of its line.
    const double twipsPerPixelY = kTwipsPerInch / device->logicalDpiY();
    auto besideLine = [&](const Place& place, const QFont& lineFont) {
        const QFontMetricsF metrics(lineFont, device);
        const double top = place.y, bottom = place.y + (metrics.ascent() + metrics.descent()) * twipsPerPixelY;
        std::vector<const VerticalRule*> beside;
        for (const VerticalRule& rule : rules)
            if (rule.sheet == place.sheet && rule.top < bottom && rule.bottom > top) beside.push_back(&rule);
        return beside;
    };

    // Right-aligned lines first: each ends at its X, with the room back to the previous
    // column's X on its line or a rule between them.
    for (std::size_t begin = 0, end; begin < places.size(); begin = end) {
        end = rowEnd(begin);
        double previousX = 0;
        for (std::size_t k = begin; k < end; ++k) {
            if (k > begin && places[k - 1].x < places[k].x) previousX = places[k - 1].x;
            if (!isRight(places[k])) continue;
            PlacedLine& line = lines[places[k].line];
            double roomStart = previousX;
            for (const VerticalRule* rule : besideLine(places[k], line.font))
                if (rule->x > roomStart && rule->x < places[k].x) roomStart = rule->x;
            const double width = condenseToRoom(line.font, line.text, places[k].x - roomStart - kColumnGap, twipsOn(device));
            line.left = places[k].x - width;
            line.limit = places[k].x;
        }
    }

    // A column of right-aligned lines (one X on one sheet) starts where its widest line,
    // its heading and its total included, starts: the lines before it end there on every
    // row, not where a short entry of their own row would let them run on to, so that the
    // column reads as one.
    std::map<std::pair<int, int>, double> columnStarts;  // by sheet and X
    for (const Place& place : places) {
        if (!isRight(place)) continue;
        const auto [start, added] = columnStarts.try_emplace({place.sheet, place.x}, lines[place.line].left);
        if (!added) start->second = std::min(start->second, lines[place.line].left);
    }
    auto startOf = [&](const Place& place) {
        return isRight(place) ? columnStarts.at({place.sheet, place.x}) : lines[place.line].left;
    };

    // A left-aligned line in its room up to limit: condensed, its room ended sooner at the
    // first rule beside it that one of its words would cross, and cut where the narrowest
    // stretch cannot hold it.
    auto fitLeftAligned = [&](const Place& place, PlacedLine& line, double limit) {
        const double x = place.x;
        double width = condenseToRoom(line.font, line.text, limit - kColumnGap - x, twipsOn(device));
        const std::vector<const VerticalRule*> beside = besideLine(place, line.font);
        for (bool narrowed = true; narrowed;) {
            narrowed = false;
            for (const VerticalRule* rule : beside) {
                if (rule->x <= x || rule->x >= limit || rule->x >= x + width + kColumnGap) continue;
                if (!inksNear(line.font, line.text, x, rule->x, kColumnGap, device)) continue;
                limit = rule->x;
                width = condenseToRoom(line.font, line.text, limit - kColumnGap - x, twipsOn(device));
                narrowed = true;
                break;
            }
        }
        line.limit = limit;
        if (width > limit - kColumnGap - x) line.text = cutToRoom(line.font, line.text, limit - kColumnGap - x, twipsOn(device));
    };

    // Then every other line, up to the nearest column that starts to its right on its line,
    // from the rightmost X leftwards; lines at the same X do not narrow each other.
    for (std::size_t begin = 0, end; begin < places.size(); begin = end) {
        end = rowEnd(begin);
        double nextStart = printableWidth;
        for (std::size_t runEnd = end, runBegin; runEnd > begin; runEnd = runBegin) {
            runBegin = runEnd - 1;
            while (runBegin > begin && places[runBegin - 1].x == places[runEnd - 1].x) --runBegin;
            for (std::size_t k = runBegin; k < runEnd; ++k)
                if (!isRight(places[k])) fitLeftAligned(places[k], lines[places[k].line], nextStart);
            for (std::size_t k = runBegin; k < runEnd; ++k) nextStart = std::min(nextStart, startOf(places[k]));
        }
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
    // Lines in a row mostly share their font: set it, and measure its ascent, once for them.
    std::optional<QFont> font;
    double ascent = 0;
    bool textPen = false;
    for (std::size_t i = 0; i < page.ops.size(); ++i) {
        const PageOp& op = page.ops[i];
        if (op.kind == PageOp::Kind::Text && nextLine != lines.end() && nextLine->op == i) {
            if (!font || *font != nextLine->font) {
                font = nextLine->font;
                ascent = QFontMetricsF(*font, device).ascent();
                painter.setFont(*font);
            }
            if (!textPen) painter.setPen(Qt::black);
            textPen = true;
            painter.drawText(QPointF(nextLine->left * sx, op.y * sy + ascent), nextLine->text);
            ++nextLine;
        } else if (op.kind == PageOp::Kind::Rule) {
            textPen = false;
            painter.setPen(rulePen);
            painter.drawLine(QPointF(op.x * sx, op.y * sy), QPointF(op.x2 * sx, op.y2 * sy));
        } else if (op.kind == PageOp::Kind::NewPage) {
            if (!newSheet || !newSheet()) return false;
            // A new sheet starts from the painter's state anew.
            font.reset();
            textPen = false;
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
    // printout, and the caller drops it.
    if (!draw(page, painter, &device, [&device] { return device.newPage(); })) {
        painter.end();
        return fail(QStringLiteral("เครื่องพิมพ์ไม่สามารถขึ้นหน้าใหม่ได้"));
    }
    if (!painter.end())
        return fail(QStringLiteral("เครื่องพิมพ์ไม่สามารถพิมพ์หน้านี้ได้"));
    return true;
}

} // namespace vantor
