#include "platform/forms/IconKit.h"

#include "platform/forms/Fonts.h"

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

void drawGlyphs(QPainter& p, const QRectF& r, const QString& text, const QColor& colour, qreal pixelSize) {
    QFont font = screenFont(kDefaultScreenFamily, 8, true);
    font.setPixelSize(static_cast<int>(pixelSize));
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

void drawSheet(QPainter& p, const QRectF& r) {
    p.setPen(iconPen(kIconInk, 3));
    p.setBrush(kIconPaper);
    p.drawRect(r);
    p.setPen(iconPen(QColor(90, 120, 200), 3));
    for (qreal y = r.top() + 12; y < r.bottom() - 6; y += 11)
        p.drawLine(QPointF(r.left() + 8, y), QPointF(r.right() - 8, y));
}

} // namespace vantor
