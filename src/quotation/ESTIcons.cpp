/*
 * Paints the quotation window's two icons. Each public function sets up an IconCanvas for its box,
 * then draws fixed shapes in order, so later shapes cover earlier ones. Both use the icon kit's
 * pens and the colours above.
 */
#include "quotation/ESTIcons.h"

#include "platform/forms/IconKit.h"

#include <QPainterPath>
#include <QPolygonF>

namespace vantor::est_icons {

namespace {

const QColor kGrid(40, 150, 70);
const QColor kCellGreen(192, 255, 192);
const QColor kEraser(235, 110, 120);
const QColor kHelmet(250, 200, 30);
const QColor kSkin(240, 200, 160);

// A small sheet of the quotation grid: ruled rows in pale green.
void gridSheet(QPainter& p, const QRectF& r) {
    p.setPen(iconPen(kIconInk, 3));
    p.setBrush(kIconPaper);
    p.drawRect(r);
    p.setPen(iconPen(kGrid, 2));
    p.setBrush(kCellGreen);
    // The 12 taken off is the 6-unit margin at top and bottom. For the 64-tall sheet of
    // automaticInput each row gets 13, and each band is drawn 10 tall, leaving a 3-unit gap. The
    // column lines at 0.3 and 0.62 of the width fall at x 25.2 and 45.68.
    const qreal rowHeight = (r.height() - 12) / 4;
    for (int row = 0; row < 4; ++row)
        p.drawRect(QRectF(r.left() + 6, r.top() + 6 + row * rowHeight, r.width() - 12, rowHeight - 3));
    for (qreal f : {0.3, 0.62})
        p.drawLine(QPointF(r.left() + r.width() * f, r.top() + 6), QPointF(r.left() + r.width() * f, r.bottom() - 6));
}

} // namespace

void automaticInput(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    gridSheet(p, QRectF(6, 30, 64, 64));
    // A lightning bolt: the rows fill themselves.
    p.setPen(iconPen(QColor(150, 90, 0), 3));
    p.setBrush(kHelmet);
    // Drawn after the sheet, so the bolt lies over the sheet's upper right corner.
    p.drawPolygon(QPolygonF({{70, 4}, {50, 44}, {66, 44}, {56, 78}, {92, 30}, {74, 30}, {86, 4}}));
}


void engineer(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    p.setPen(iconPen(kIconInk, 3));
    // Shoulders in a work shirt, the face, then the helmet with its brim.
    p.setBrush(QColor(60, 100, 170));
    // Order matters: the face covers the top of the shoulders, and the helmet covers the top of
    // the face, which reaches up to y 30.
    p.drawRoundedRect(QRectF(16, 70, 68, 34), 14, 14);
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(50, 52), 20, 22);
    p.setBrush(kHelmet);
    QPainterPath helmet;
    helmet.moveTo(26, 42);
    // The dome's flat base lies at y 42. The brim drawn next spans y 38 to 46 and hides that seam.
    // The ridge line ends at the brim's top.
    helmet.cubicTo(26, 10, 74, 10, 74, 42);
    helmet.closeSubpath();
    p.drawPath(helmet);
    p.drawRoundedRect(QRectF(18, 38, 64, 8), 3, 3);
    p.setPen(iconPen(QColor(150, 110, 0), 3));
    p.drawLine(QPointF(50, 16), QPointF(50, 38));
}

} // namespace vantor::est_icons
