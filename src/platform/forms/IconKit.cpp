#include "platform/forms/IconKit.h"

#include "platform/forms/Fonts.h"

#include <QFontMetricsF>
#include <QPainterPath>

namespace vantor {

IconCanvas::IconCanvas(QPainter& p, const QRectF& box) : p_(p) {
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setRenderHint(QPainter::TextAntialiasing);
    p_.translate(box.topLeft());
    p_.scale(box.width() / 100.0, box.height() / 100.0);
}

QPen iconPen(const QColor& colour, qreal width) {
    QPen result(colour, width);
    result.setJoinStyle(Qt::RoundJoin);
    result.setCapStyle(Qt::RoundCap);
    return result;
}

// Icons ask for glyphs at many heights; a font engine loaded for each height cost more than
// the icon it drew. The glyphs' outlines are taken at one height the windows' bold captions
// already load, and scaled: the same shapes, placed as centred text would be.
void drawGlyphs(QPainter& p, const QRectF& r, const QString& text, const QColor& colour, qreal pixelSize) {
    constexpr int kOutlineHeight = 16;
    // One per thread, as icons are also painted ahead on a second core; kept to the end of
    // the process, as fonts may not outlive the application object.
    static thread_local const QFont& outlineFont = *[] {
        auto* font = new QFont(screenFont(kDefaultScreenFamily, 8, true));
        font->setPixelSize(kOutlineHeight);
        return font;
    }();
    const QFontMetricsF metrics(outlineFont);
    QPainterPath outline;
    outline.addText(0, 0, outlineFont, text);
    const qreal scale = pixelSize / kOutlineHeight;
    const qreal width = metrics.horizontalAdvance(text) * scale;
    const qreal height = (metrics.ascent() + metrics.descent()) * scale;
    const QPointF origin(r.center().x() - width / 2, r.center().y() - height / 2 + metrics.ascent() * scale);
    p.save();
    p.translate(origin);
    p.scale(scale, scale);
    p.fillPath(outline, colour);
    p.restore();
}

void drawSheet(QPainter& p, const QRectF& r) {
    p.setPen(iconPen(kIconInk, 3));
    p.setBrush(kIconPaper);
    p.drawRect(r);
    p.setPen(iconPen(QColor(90, 120, 200), 3));
    for (qreal y = r.top() + 12; y < r.bottom() - 6; y += 11)
        p.drawLine(QPointF(r.left() + 8, y), QPointF(r.right() - 8, y));
}

void drawArrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal width) {
    p.setPen(iconPen(colour, width));
    p.drawLine(from, to);
    const QLineF line(to, from);
    QLineF wing1 = line;
    wing1.setLength(18);
    wing1.setAngle(line.angle() + 35);
    QLineF wing2 = line;
    wing2.setLength(18);
    wing2.setAngle(line.angle() - 35);
    p.drawLine(wing1);
    p.drawLine(wing2);
}

void drawPrinter(QPainter& p, const QRectF& r) {
    const qreal w = r.width(), h = r.height();
    p.setPen(iconPen(kIconInk, 3));
    p.setBrush(kIconPaper);
    p.drawRect(QRectF(r.left() + w * 0.22, r.top(), w * 0.56, h * 0.4));
    p.setBrush(QColor(110, 118, 130));
    p.drawRoundedRect(QRectF(r.left(), r.top() + h * 0.3, w, h * 0.42), 6, 6);
    p.setBrush(QColor(120, 230, 120));
    p.drawEllipse(QPointF(r.left() + w * 0.86, r.top() + h * 0.42), w * 0.05, w * 0.05);
    p.setBrush(kIconPaper);
    p.drawRect(QRectF(r.left() + w * 0.18, r.top() + h * 0.6, w * 0.64, h * 0.4));
    p.setPen(iconPen(QColor(90, 90, 90), 2.5));
    for (qreal f : {0.74, 0.84, 0.93})
        p.drawLine(QPointF(r.left() + w * 0.26, r.top() + h * f), QPointF(r.left() + w * 0.74, r.top() + h * f));
}

void drawCalculatorBody(QPainter& p, const QRectF& r) {
    const qreal w = r.width(), h = r.height();
    p.setPen(iconPen(kIconInk, 3));
    p.setBrush(QColor(60, 66, 78));
    p.drawRoundedRect(r, 8, 8);
    p.setBrush(QColor(190, 230, 180));
    p.drawRect(QRectF(r.left() + w * 0.14, r.top() + h * 0.08, w * 0.72, h * 0.2));
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            p.setBrush(row == 3 && col == 2 ? QColor(240, 140, 40) : QColor(225, 225, 225));
            p.drawRect(QRectF(r.left() + w * (0.14 + col * 0.26), r.top() + h * (0.36 + row * 0.155), w * 0.2,
                              h * 0.11));
        }
    }
}

} // namespace vantor
