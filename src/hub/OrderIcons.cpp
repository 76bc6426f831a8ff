/*
 * Draws the main window's own icons with a QPainter. Each public function opens an IconCanvas on
 * the painter and the box for the length of the call, then draws in coordinates on the 100 x 100
 * grid. Shapes used by more than one icon are unnamed-namespace helpers: the sheet, the cube, the
 * name card, the counted sheet, and the plus and cross marks. An add or delete icon draws its base
 * first and its mark last, so the mark covers the base's lower right corner. Helpers set their own
 * pen and brush and leave them set for the caller.
 */
#include "hub/OrderIcons.h"

#include "platform/forms/IconKit.h"

#include <QPainterPath>

namespace vantor::order_icons {

namespace {

// The sheet of the paper icons.
void sheet(QPainter& p) { drawSheet(p, QRectF(22, 10, 56, 80)); }

// A cube on the 100 x 100 grid.
void cube(QPainter& p) {
    // The front face is the square from 12 to 68. The top and side faces push that face's edges 20
    // right and 18 up, so the cube reaches 88 across and 12 at the top.
    p.setPen(QPen(QColor(0, 60, 120), 4));
    p.setBrush(QColor(170, 210, 240));
    p.drawRect(QRectF(12, 30, 56, 56));
    QPainterPath top;
    top.moveTo(12, 30); top.lineTo(32, 12); top.lineTo(88, 12); top.lineTo(68, 30); top.closeSubpath();
    p.drawPath(top);
    QPainterPath side;
    side.moveTo(68, 30); side.lineTo(88, 12); side.lineTo(88, 68); side.lineTo(68, 86); side.closeSubpath();
    p.drawPath(side);
}

} // namespace

void takeoff(QPainter& p, const QRectF& box) {
    IconCanvas canvas(p, box);
    p.setPen(QPen(QColor(70, 70, 70), 3));
    p.setBrush(QColor(190, 190, 190));
    // The red bars at y 35 and 47 lie inside this beam, which spans 30 to 52. The "1" goes in the
    // band from 0 to 28 above it.
    p.drawRect(QRectF(10, 30, 80, 22));   // beam
    p.drawRect(QRectF(18, 52, 14, 38));   // columns
    p.drawRect(QRectF(68, 52, 14, 38));
    p.setPen(QPen(QColor(200, 0, 0), 3));
    p.drawLine(QPointF(14, 47), QPointF(86, 47));  // bars
    p.drawLine(QPointF(14, 35), QPointF(86, 35));
    drawGlyphs(p, QRectF(0, 0, 100, 28), QStringLiteral("1"), QColor(0, 0, 160), 26);
}

void quotationSheet(QPainter& p, const QRectF& box) {
    IconCanvas canvas(p, box);
    sheet(p);
    drawGlyphs(p, QRectF(40, 55, 50, 40), QStringLiteral("฿"), QColor(0, 120, 0), 34);
}

void summaryQuotation(QPainter& p, const QRectF& box) {
    IconCanvas canvas(p, box);
    sheet(p);
    drawGlyphs(p, QRectF(40, 55, 50, 40), QStringLiteral("Σ"), QColor(0, 0, 170), 34);
}

void area(QPainter& p, const QRectF& box) {
    IconCanvas canvas(p, box);
    p.setPen(QPen(QColor(0, 90, 0), 4));
    p.setBrush(QColor(170, 230, 170));
    p.drawRect(QRectF(14, 14, 72, 72));
    drawGlyphs(p, QRectF(14, 14, 72, 72), QStringLiteral("m²"), QColor(0, 60, 0), 30);
}

void volume(QPainter& p, const QRectF& box) {
    IconCanvas canvas(p, box);
    cube(p);
    drawGlyphs(p, QRectF(12, 30, 56, 56), QStringLiteral("m³"), QColor(0, 40, 90), 24);
}

void volumeTimesCount(QPainter& p, const QRectF& box) {
    // A smaller cube without its unit, so that the count beside it stays readable.
    IconCanvas canvas(p, box);
    // Save and restore keep the 0.72 scale off the count. The cube, 12..88 across, shrinks to
    // about 9..63, and its 4-wide pen to about 2.9. It then touches the count's 40..100, 58..100
    // box only at that box's top left.
    p.save();
    p.scale(0.72, 0.72);
    cube(p);
    p.restore();
    drawGlyphs(p, QRectF(40, 58, 60, 42), QStringLiteral("×n"), QColor(190, 0, 0), 40);
}

void cancelAreaVolume(QPainter& p, const QRectF& box) {
    IconCanvas canvas(p, box);
    p.setPen(QPen(QColor(90, 90, 90), 4));
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(QRectF(14, 14, 72, 72));
    // The 9-wide round-capped pen is red. The cross's ends stay 10 inside the square's sides,
    // which run from 14 to 86.
    p.setPen(QPen(QColor(200, 0, 0), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 24), QPointF(76, 76));
    p.drawLine(QPointF(76, 24), QPointF(24, 76));
}

void printList(QPainter& p, const QRectF& box) {
    IconCanvas canvas(p, box);
    p.setPen(QPen(QColor(60, 60, 60), 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(28, 8, 44, 40));           // paper
    p.setBrush(QColor(150, 150, 150));
    p.drawRoundedRect(QRectF(10, 40, 80, 36), 6, 6);  // printer body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(26, 66, 48, 26));           // printed list
    p.setPen(QPen(QColor(90, 90, 90), 3));
    // This draws three lines, at y 73, 80 and 87, all inside the printed list's 66..92.
    for (int y = 73; y <= 87; y += 7) p.drawLine(QPointF(32, y), QPointF(68, y));
}

void headings(QPainter& p, const QRectF& box) {
    IconCanvas canvas(p, box);
    sheet(p);
    // The brush is set after the sheet is drawn, so only the pencil is yellow. The pencil runs
    // from its point at (46, 92) up to (94, 52), across the sheet's lower right.
    p.setBrush(QColor(255, 220, 120));
    p.setPen(QPen(QColor(120, 80, 0), 3));
    QPainterPath pencil;
    pencil.moveTo(50, 80); pencil.lineTo(86, 44); pencil.lineTo(94, 52); pencil.lineTo(58, 88);
    pencil.lineTo(46, 92); pencil.closeSubpath();
    p.drawPath(pencil);
}

void counting(QPainter& p, const QRectF& box) {
    IconCanvas canvas(p, box);
    p.setPen(QPen(QColor(110, 70, 30), 3));
    p.setBrush(QColor(190, 140, 80));
    p.drawRoundedRect(QRectF(16, 10, 68, 84), 6, 6);  // clipboard
    p.setBrush(Qt::white);
    p.drawRect(QRectF(24, 20, 52, 66));
    p.setBrush(QColor(150, 150, 150));
    p.drawRoundedRect(QRectF(38, 5, 24, 12), 3, 3);    // clip
    p.setPen(QPen(QColor(0, 70, 160), 4, Qt::SolidLine, Qt::RoundCap));
    // Strokes at x 34, 43, 52 and 61 make four. The diagonal on the next line crosses them as the
    // fifth.
    for (int x = 34; x <= 61; x += 9) p.drawLine(QPointF(x, 36), QPointF(x, 70));  // a tally of five
    p.drawLine(QPointF(28, 64), QPointF(70, 42));
}

namespace {

// A catalogue card: a stack of name lines in a box.
void nameCard(QPainter& p) {
    p.setPen(iconPen(kIconInk, 4));
    p.setBrush(QColor(255, 240, 200));
    p.drawRoundedRect(QRectF(8, 14, 62, 72), 6, 6);
    p.setPen(iconPen(QColor(120, 90, 40), 5));
    // Three name lines, at y 32, 48 and 64, fit inside the card's 14..86.
    for (qreal y : {32.0, 48.0, 64.0}) p.drawLine(QPointF(18, y), QPointF(60, y));
}

// The counted list: a sheet with a column of numbers.
void countedSheet(QPainter& p) {
    drawSheet(p, QRectF(8, 8, 62, 84));
    drawGlyphs(p, QRectF(10, 20, 58, 60), QStringLiteral("123"), QColor(0, 0, 150), 24);
}

void plus(QPainter& p) {
    // Both strokes are 36 long and cross at (76, 72), so the plus overlaps the card's or sheet's
    // right edge at 70.
    p.setPen(iconPen(kIconGo, 12));
    p.drawLine(QPointF(76, 54), QPointF(76, 90));
    p.drawLine(QPointF(58, 72), QPointF(94, 72));
}

void cross(QPainter& p) {
    // The cross spans 62..92 by 58..88, centred near the plus's centre, so the add and delete
    // icons put their marks in the same place.
    p.setPen(iconPen(kIconStop, 12));
    p.drawLine(QPointF(62, 58), QPointF(92, 88));
    p.drawLine(QPointF(92, 58), QPointF(62, 88));
}

} // namespace

void addCatalogueName(QPainter& p, const QRectF& box) {
    IconCanvas canvas(p, box);
    nameCard(p);
    plus(p);
}

void deleteCatalogueName(QPainter& p, const QRectF& box) {
    IconCanvas canvas(p, box);
    nameCard(p);
    cross(p);
}

void addCounted(QPainter& p, const QRectF& box) {
    IconCanvas canvas(p, box);
    countedSheet(p);
    plus(p);
}

void deleteCounted(QPainter& p, const QRectF& box) {
    IconCanvas canvas(p, box);
    countedSheet(p);
    cross(p);
}

} // namespace vantor::order_icons
