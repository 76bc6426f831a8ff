/*
 * Paints the sheet-button icons with a QPainter, each public function drawing one picture into the
 * given box. Every public painter first builds an IconCanvas over the painter and box, then draws
 * in fixed coordinates. The four numbered painters reach that canvas through numberedSheet, which
 * builds its own. gridSheet and numberedSheet are the shared pieces: clearSheet and quotationSheet
 * draw over a ruled grid, and the numbered icons differ from each other only in their glyph.
 */
#include "common/SheetIcons.h"

#include "platform/forms/IconKit.h"

#include <QPainterPath>
#include <QPolygonF>

namespace vantor::sheet_icons {

namespace {

const QColor kGridLine(120, 150, 190);

// A sheet with a ruled grid of rows and a column of amounts.
void gridSheet(QPainter& p, const QRectF& r) {
    p.setPen(iconPen(kIconInk, 3));
    p.setBrush(kIconPaper);
    p.drawRect(r);
    p.setPen(iconPen(kGridLine, 2));
    // Rules start 12 below the top and repeat every 11 while more than 4 from the bottom. For
    // clearSheet's rect (top 6, bottom 90) that gives seven rules, at 18, 29, 40, 51, 62, 73 and
    // 84.
    for (qreal y = r.top() + 12; y < r.bottom() - 4; y += 11) p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y));
    p.drawLine(QPointF(r.left() + r.width() * 0.22, r.top() + 4), QPointF(r.left() + r.width() * 0.22, r.bottom() - 4));
    p.drawLine(QPointF(r.left() + r.width() * 0.68, r.top() + 4), QPointF(r.left() + r.width() * 0.68, r.bottom() - 4));
}

void numberedSheet(QPainter& p, const QRectF& box, const QString& number) {
    IconCanvas c(p, box);
    p.setPen(iconPen(kIconInk, 3));
    p.setBrush(QColor(225, 225, 215));
    p.drawRect(QRectF(24, 6, 62, 78));  // the sheets beneath
    drawSheet(p, QRectF(14, 16, 62, 78));
    p.setPen(iconPen(QColor(0, 70, 160), 3));
    p.setBrush(QColor(255, 240, 150));
    p.drawEllipse(QPointF(62, 64), 28, 28);
    // The glyph box runs from 34 to 90 each way, so its centre (62, 64) is the centre of the disc
    // of radius 28.
    drawGlyphs(p, QRectF(34, 36, 56, 56), number, QColor(0, 50, 130), 44);
}

} // namespace

void clearSheet(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    gridSheet(p, QRectF(6, 6, 70, 84));
    // The eraser, tilted across the grid, leaving a clean trail.
    p.setPen(Qt::NoPen);
    // Paper fill with no pen, painted after the grid, covers the rules under the eraser's path.
    p.setBrush(kIconPaper);
    p.drawPolygon(QPolygonF({{10, 40}, {30, 20}, {62, 52}, {42, 72}}));
    p.setPen(iconPen(kIconInk, 3));
    p.setBrush(QColor(235, 90, 110));
    p.drawPolygon(QPolygonF({{44, 74}, {74, 44}, {96, 66}, {66, 96}}));
    p.setBrush(QColor(80, 130, 220));
    // The blue band shares the corners (44, 74) and (66, 96) with the pink body, so it covers the
    // body's lower end.
    p.drawPolygon(QPolygonF({{44, 74}, {58, 60}, {80, 82}, {66, 96}}));
}

void headingForm(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    p.setPen(iconPen(kIconInk, 3));
    p.setBrush(kIconPaper);
    p.drawRect(QRectF(8, 6, 70, 88));
    // Two labelled fields: the project and the estimator.
    p.setBrush(QColor(255, 224, 192));
    p.drawRect(QRectF(16, 16, 54, 16));
    p.drawRect(QRectF(16, 42, 54, 16));
    p.setPen(iconPen(QColor(90, 90, 90), 2.5));
    p.drawLine(QPointF(20, 24), QPointF(48, 24));
    p.drawLine(QPointF(20, 50), QPointF(40, 50));
    p.drawLine(QPointF(16, 72), QPointF(50, 72));
    // The pen writing into them.
    p.setBrush(QColor(255, 200, 60));
    p.setPen(iconPen(QColor(120, 80, 0), 3));
    QPainterPath pen;
    pen.moveTo(54, 86);
    pen.lineTo(88, 52);
    pen.lineTo(96, 60);
    pen.lineTo(62, 94);
    pen.lineTo(50, 98);
    pen.closeSubpath();
    p.drawPath(pen);
}

void quotationSheet(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    gridSheet(p, QRectF(10, 4, 70, 92));
    // A price tag over the amounts.
    p.setPen(iconPen(QColor(0, 110, 50), 3));
    p.setBrush(QColor(140, 220, 150));
    p.drawPolygon(QPolygonF({{54, 58}, {84, 58}, {96, 72}, {84, 86}, {54, 86}}));
    drawGlyphs(p, QRectF(54, 58, 32, 28), QStringLiteral("฿"), QColor(0, 80, 30), 24);
}

void sheetNumber1(QPainter& p, const QRectF& box) { numberedSheet(p, box, QStringLiteral("1")); }
void sheetNumber2(QPainter& p, const QRectF& box) { numberedSheet(p, box, QStringLiteral("2")); }
void sheetNumber3(QPainter& p, const QRectF& box) { numberedSheet(p, box, QStringLiteral("3")); }
void sheetNumber4(QPainter& p, const QRectF& box) { numberedSheet(p, box, QStringLiteral("4")); }

} // namespace vantor::sheet_icons
