/*
 * Paints the icons several windows share, each function matching IconPainter so that paintedIcon
 * and preparePaintedPixmap can take it. Each first makes an IconCanvas over the box and keeps it
 * for the whole call, then draws in coordinates from 0 to 100, with pens and brushes of its own.
 */
#include "platform/forms/SharedIcons.h"

#include "platform/forms/IconKit.h"

#include <QPainterPath>
#include <QPolygonF>

namespace vantor::icons {

void exitDoor(QPainter& painter, const QRectF& box) {
    // Named so it lives to the end of the function; an unnamed temporary would end at once.
    IconCanvas c(painter, box);
    auto& p = painter;
    p.setPen(iconPen(kIconInk, 3));
    p.setBrush(QColor(70, 50, 30));
    p.drawRect(QRectF(14, 8, 44, 86));  // the doorway
    p.setBrush(QColor(190, 130, 70));
    // The door's free edge, at x 40, runs from 16 down to 98, past the doorway's bottom at 94, so
    // it looks swung open towards the viewer.
    p.drawPolygon(QPolygonF({{14, 8}, {40, 16}, {40, 98}, {14, 94}}));  // the open door
    p.setBrush(QColor(240, 210, 60));
    p.drawEllipse(QPointF(34, 56), 3, 3);
    drawArrow(p, {46, 52}, {94, 52}, kIconGo, 10);
}

void catalogue(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    p.setPen(iconPen(kIconInk, 3));
    p.setBrush(QColor(40, 90, 170));
    p.drawRect(QRectF(4, 16, 92, 74));  // the cover
    p.setBrush(kIconPaper);
    // The two pages meet at the spine, x 50, and their outer corners, at y 14, rise above the
    // cover's top at 16.
    p.drawPolygon(QPolygonF({{8, 14}, {50, 20}, {50, 86}, {8, 80}}));
    p.drawPolygon(QPolygonF({{92, 14}, {50, 20}, {50, 86}, {92, 80}}));
    // products on the pages
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 120, 40));
    p.drawRect(QRectF(14, 28, 14, 14));
    p.setBrush(QColor(60, 160, 80));
    p.drawRect(QRectF(58, 30, 14, 14));
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(14, 52, 14, 14));
    p.setBrush(QColor(200, 50, 50));
    p.drawRect(QRectF(58, 54, 14, 14));
    p.setPen(iconPen(QColor(90, 90, 90), 2.5));
    // Two text lines beside each square, at y and y + 6. Each slopes a pixel with its page's tilt:
    // down towards the spine on the left, up away from it on the right.
    for (qreal y : {34.0, 40.0, 58.0, 64.0}) {
        p.drawLine(QPointF(31, y), QPointF(45, y + 1));
        p.drawLine(QPointF(75, y + 2), QPointF(88, y + 1));
    }
}

void calculator(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    drawCalculatorBody(painter, QRectF(18, 4, 64, 92));
}

void openFile(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    p.setPen(iconPen(kIconInk, 3));
    p.setBrush(QColor(220, 170, 50));
    p.drawPolygon(QPolygonF({{6, 28}, {30, 28}, {36, 36}, {82, 36}, {82, 88}, {6, 88}}));
    p.setBrush(QColor(250, 210, 90));
    // Drawn after the folder's back, so it covers the back's lower half.
    p.drawPolygon(QPolygonF({{6, 88}, {22, 52}, {96, 52}, {82, 88}}));  // the open flap
    drawArrow(p, {60, 44}, {60, 6}, kIconGo, 8);
}

void saveFile(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    p.setPen(iconPen(kIconInk, 3));
    p.setBrush(QColor(40, 80, 170));
    p.drawPolygon(QPolygonF({{8, 8}, {80, 8}, {92, 20}, {92, 92}, {8, 92}}));
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(26, 8, 44, 28));  // the shutter
    p.setBrush(QColor(40, 80, 170));
    // The slot in the shutter, in the body's colour.
    p.drawRect(QRectF(54, 13, 9, 18));
    p.setBrush(kIconPaper);
    p.drawRect(QRectF(20, 52, 60, 40));  // the label
    p.setPen(iconPen(QColor(90, 120, 200), 3));
    p.drawLine(QPointF(28, 64), QPointF(72, 64));
    p.drawLine(QPointF(28, 76), QPointF(72, 76));
}

void returnBack(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    QPainterPath path;
    path.moveTo(30, 30);
    path.lineTo(62, 30);
    // The curve's control points stand at x 96, so the line turns in a U from the top run at y 30
    // to the bottom one at y 84.
    path.cubicTo(96, 30, 96, 84, 62, 84);
    path.lineTo(30, 84);
    p.setPen(iconPen(kIconGo, 12));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(kIconGo);
    // The arrowhead points left from the top run's end, with its base centred on y 30.
    p.drawPolygon(QPolygonF({{6, 30}, {36, 8}, {36, 52}}));
}

void printThai(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    drawPrinter(painter, QRectF(4, 2, 92, 56));
    // The glyph band, y 52 to 100, overlaps the printer's bottom rows, 52 to 58.
    drawGlyphs(painter, QRectF(0, 52, 100, 48), QStringLiteral("ไทย"), QColor(20, 60, 160), 42);
}

void printEnglish(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    drawPrinter(painter, QRectF(4, 2, 92, 56));
    drawGlyphs(painter, QRectF(0, 52, 100, 48), QStringLiteral("EN"), QColor(170, 30, 30), 42);
}

void about(QPainter& p, const QRectF& box) {
    IconCanvas canvas(p, box);
    p.setPen(QPen(QColor(0, 70, 160), 4));
    p.setBrush(QColor(200, 225, 255));
    p.drawEllipse(QRectF(12, 12, 76, 76));
    drawGlyphs(p, QRectF(12, 12, 76, 76), QStringLiteral("i"), QColor(0, 70, 160), 50);
}

} // namespace vantor::icons
