/*
 * Paints the take-off window's icons with plain QPainter calls. Each public function first builds
 * an IconCanvas over the painter and the given box and keeps it alive while it draws; every
 * coordinate after that lies in a square from 0 to 100. The private helpers set the pen and brush
 * they need and leave them set, so a later step that fills a shape sets its own brush first.
 * Shapes go back to front, so each one covers whatever was drawn before it.
 */
#include "takeoff/TakeoffIcons.h"

#include "platform/forms/IconKit.h"

#include <QPainterPath>
#include <QPolygonF>

namespace vantor::takeoff_icons {

namespace {

const QColor kConcrete(178, 178, 170);
const QColor kConcreteEdge(80, 80, 80);
const QColor kRebar(205, 30, 30);
const QColor kGround(150, 100, 55);
const QColor kGroundDark(105, 65, 30);
// The shared icon colours under short local names, so these pictures match the icons of other
// windows.
const QColor kPaper = kIconPaper;
const QColor kInk = kIconInk;
const QColor kGo = kIconGo;
const QColor kStop = kIconStop;

// Concrete in section: a grey fill with a dark 3-wide edge; the brush stays grey afterwards.
void concrete(QPainter& p, const QRectF& r) {
    p.setPen(iconPen(kConcreteEdge, 3));
    p.setBrush(kConcrete);
    p.drawRect(r);
}

void concrete(QPainter& p, const QPolygonF& shape) {
    p.setPen(iconPen(kConcreteEdge, 3));
    p.setBrush(kConcrete);
    p.drawPolygon(shape);
}

// Sets only the pen, so any brush left by an earlier helper is still set afterwards.
void rebar(QPainter& p, QPointF from, QPointF to, qreal width = 4) {
    p.setPen(iconPen(kRebar, width));
    p.drawLine(from, to);
}

// Soil with slanted hatching and a green top edge. For r = (0, 50, 100, 50), hatch lines start at
// x = 4, 18, ..., 88, which gives seven lines; std::min keeps each line's top end inside the right
// edge.
void ground(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(kGround);
    p.drawRect(r);
    p.setPen(iconPen(kGroundDark, 3));
    for (qreal x = r.left() + 4; x < r.right(); x += 14)
        p.drawLine(QPointF(x, r.bottom() - 2), QPointF(std::min(x + 10, r.right()), r.top() + 6));
    p.setPen(iconPen(QColor(60, 140, 40), 4));
    p.drawLine(r.topLeft(), r.topRight());
}

void crossOut(QPainter& p, const QRectF& r) {
    p.setPen(iconPen(kStop, 10));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

// A filled disc with a white ring that sits over a corner of a sheet; the sign drawn next is
// centred on the same point.
void badge(QPainter& p, QPointF centre, qreal radius, const QColor& fill) {
    p.setPen(iconPen(Qt::white, 3));
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
}

} // namespace

void beam(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    // The two supports go first so the beam drawn next covers their tops.
    concrete(p, QRectF(12, 46, 14, 48));
    concrete(p, QRectF(74, 46, 14, 48));
    concrete(p, QRectF(4, 22, 92, 26));
    rebar(p, {10, 28}, {90, 28});
    rebar(p, {10, 42}, {90, 42});
    p.setPen(iconPen(kRebar, 2));
    // Stirrups at x = 18, 30, ..., 78, six in all; each runs from 26 to 44 and so crosses both
    // bars at 28 and 42.
    for (qreal x = 18; x < 88; x += 12) p.drawLine(QPointF(x, 26), QPointF(x, 44));
}

void groundBeam(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    // Ground first, so the columns and the beam stand in front of it.
    ground(p, QRectF(0, 50, 100, 50));
    concrete(p, QRectF(18, 8, 12, 34));
    concrete(p, QRectF(70, 8, 12, 34));
    concrete(p, QRectF(4, 40, 92, 26));
    rebar(p, {10, 46}, {90, 46});
    rebar(p, {10, 60}, {90, 60});
}

void column(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    concrete(p, QRectF(30, 4, 40, 92));
    rebar(p, {38, 8}, {38, 92});
    rebar(p, {62, 8}, {62, 92});
    p.setPen(iconPen(kRebar, 2.5));
    // Ties at y = 14, 27, ..., 79, six in all, each reaching past both vertical bars at 38 and 62.
    for (qreal y = 14; y < 92; y += 13) p.drawLine(QPointF(35, y), QPointF(65, y));
}

void slab(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    // The front face, then the right side, then the top face last so that it covers their shared
    // edges.
    concrete(p, QPolygonF({{4, 62}, {60, 62}, {60, 76}, {4, 76}}));
    concrete(p, QPolygonF({{60, 62}, {96, 30}, {96, 44}, {60, 76}}));
    concrete(p, QPolygonF({{4, 62}, {40, 30}, {96, 30}, {60, 62}}));
    p.setPen(iconPen(kRebar, 2.5));
    // t takes four values, near 0.2, 0.4, 0.6 and 0.8. The 0.9 bound falls between steps, so
    // rounding in the sum neither adds nor drops a step. At t = 0.2 the first bar runs from (17.2,
    // 55.6) to (61.2, 55.6): 6 units in from each slanted edge.
    for (qreal t = 0.2; t < 0.9; t += 0.2) {
        // bars along both directions of the top face
        p.drawLine(QPointF(4 + 36 * t + 6, 62 - 32 * t), QPointF(60 + 36 * t - 6, 62 - 32 * t));
        p.drawLine(QPointF(4 + 56 * t, 62), QPointF(40 + 56 * t, 30));
    }
}

void footing(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    ground(p, QRectF(0, 34, 100, 66));
    concrete(p, QRectF(40, 4, 20, 64));
    concrete(p, QRectF(8, 64, 84, 24));
    rebar(p, {14, 82}, {86, 82});
    rebar(p, {46, 10}, {46, 80}, 3);
    rebar(p, {54, 10}, {54, 80}, 3);
}

void slabOnGround(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    ground(p, QRectF(0, 76, 100, 24));
    p.setPen(iconPen(kInk, 3));
    p.setBrush(QColor(95, 95, 100));
    p.drawPolygon(QPolygonF({{38, 10}, {62, 10}, {98, 76}, {2, 76}}));  // the road in perspective
    p.setPen(iconPen(QColor(255, 240, 120), 5));
    for (qreal t = 0.05; t < 0.95; t += 0.3) {
        // Each dash covers 0.15 of the road's 66-unit height; at t = 0.05 it runs from y 13.3 to
        // 23.2.
        const qreal y0 = 10 + 66 * t, y1 = 10 + 66 * (t + 0.15);
        p.drawLine(QPointF(50, y0), QPointF(50, y1));
    }
    p.setPen(iconPen(Qt::white, 3));
    // White edge lines just inside the road's sides, converging toward the top like the road.
    p.drawLine(QPointF(40, 14), QPointF(8, 72));
    p.drawLine(QPointF(60, 14), QPointF(92, 72));
}

void stairs(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    // One outline: three risers up from the lower left, the top landing, and a slanted underside
    // back to the start.
    concrete(p, QPolygonF({{6, 94}, {6, 78}, {26, 78}, {26, 60}, {46, 60}, {46, 42}, {66, 42},
                           {66, 24}, {94, 24}, {94, 40}, {24, 94}}));
    // The bar follows the slanted underside.
    rebar(p, {18, 90}, {88, 36}, 3);
}

void noType(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    QPen dashed = iconPen(QColor(200, 210, 225), 4);
    dashed.setStyle(Qt::DashLine);
    p.setPen(dashed);
    p.setBrush(QColor(60, 80, 110));
    p.drawRoundedRect(QRectF(6, 6, 88, 88), 10, 10);
    // A dashed frame with a question mark, standing for no type chosen.
    drawGlyphs(p, QRectF(0, 0, 100, 100), QStringLiteral("?"), QColor(255, 230, 120), 64);
}

void waste(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    // The same three bars as noWaste; only the sign and its colour differ.
    for (qreal y : {18.0, 34.0, 50.0}) rebar(p, {6, y}, {70, y}, 7);
    drawGlyphs(p, QRectF(34, 40, 66, 60), QStringLiteral("+%"), QColor(250, 170, 30), 46);
}

void printPanel(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    drawPrinter(painter, QRectF(6, 6, 88, 88));
}

void addToSummary(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    drawSheet(p, QRectF(8, 6, 62, 84));
    // The badge overlaps the sheet's lower right corner. The plus has arms of 16 units each way
    // from the badge centre at (68, 68).
    badge(p, {68, 68}, 28, kGo);
    p.setPen(iconPen(Qt::white, 9));
    p.drawLine(QPointF(68, 52), QPointF(68, 84));
    p.drawLine(QPointF(52, 68), QPointF(84, 68));
}

void clearSummary(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    drawSheet(p, QRectF(8, 6, 62, 84));
    badge(p, {68, 68}, 28, kStop);
    p.setPen(iconPen(Qt::white, 9));
    // A cross of 11 units each way around the badge centre.
    p.drawLine(QPointF(57, 57), QPointF(79, 79));
    p.drawLine(QPointF(79, 57), QPointF(57, 79));
}

void prices(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    p.setPen(iconPen(kInk, 3));
    p.setBrush(QColor(250, 205, 60));
    // The tag points left, with a paper-coloured hole at (30, 50) near the point.
    p.drawPolygon(QPolygonF({{6, 50}, {40, 10}, {94, 10}, {94, 90}, {40, 90}}));  // a price tag
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(30, 50), 7, 7);
    drawGlyphs(p, QRectF(38, 12, 56, 76), QStringLiteral("฿"), QColor(30, 100, 40), 64);
}

void ratios(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    // a nail ...
    p.setPen(iconPen(kInk, 3));
    p.setBrush(QColor(170, 175, 185));
    p.drawRect(QRectF(6, 8, 30, 8));
    p.drawPolygon(QPolygonF({{16, 16}, {26, 16}, {26, 78}, {21, 94}, {16, 78}}));
    // ... and a coil of tie wire
    p.setBrush(Qt::NoBrush);
    p.setPen(iconPen(QColor(110, 110, 120), 5));
    // The coils are slightly flattened (height 0.9 of the width). The outermost reaches x = 94,
    // where the loose end starts.
    for (qreal r : {12.0, 20.0, 28.0}) p.drawEllipse(QPointF(66, 58), r, r * 0.9);
    p.setPen(iconPen(QColor(110, 110, 120), 4));
    p.drawLine(QPointF(94, 58), QPointF(98, 94));
}

void standard(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    // a seal with a check mark: the standard values
    p.setPen(iconPen(kInk, 3));
    p.setBrush(QColor(200, 40, 40));
    // The two ribbons come first so the seal drawn next covers their upper ends.
    p.drawPolygon(QPolygonF({{30, 60}, {20, 96}, {36, 88}, {44, 98}, {50, 64}}));
    p.drawPolygon(QPolygonF({{70, 60}, {80, 96}, {64, 88}, {56, 98}, {50, 64}}));
    p.setBrush(QColor(245, 195, 40));
    p.drawEllipse(QPointF(50, 40), 34, 34);
    p.setPen(iconPen(kGo, 10));
    p.drawPolyline(QPolygonF({{32, 40}, {45, 54}, {70, 26}}));
}

void noWaste(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    // the bars as they are, nothing added
    for (qreal y : {18.0, 34.0, 50.0}) rebar(p, {6, y}, {70, y}, 7);
    drawGlyphs(p, QRectF(34, 40, 66, 60), QStringLiteral("0%"), QColor(30, 60, 150), 46);
}

void custom(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    drawSheet(p, QRectF(6, 6, 62, 86));
    // a pencil writing one's own values
    p.setPen(iconPen(kInk, 3));
    p.setBrush(QColor(250, 190, 40));
    // Pencil body, then its tip at the lower left, then the end piece at the upper right.
    p.drawPolygon(QPolygonF({{84, 12}, {96, 24}, {52, 80}, {40, 68}}));
    p.setBrush(QColor(240, 210, 170));
    p.drawPolygon(QPolygonF({{40, 68}, {52, 80}, {34, 88}}));
    p.setBrush(QColor(230, 120, 140));
    p.drawPolygon(QPolygonF({{84, 12}, {96, 24}, {100, 19}, {89, 7}}));
}

void cancelPrint(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    drawPrinter(painter, QRectF(4, 6, 80, 80));
    // The cross covers the printer's lower right corner.
    crossOut(painter, QRectF(52, 52, 40, 40));
}

void calculatePrices(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    drawCalculatorBody(painter, QRectF(4, 4, 58, 92));
    // The badge centre (72, 66) is also the centre of the glyph's rectangle, so the baht sign sits
    // in the middle of the disc.
    badge(painter, {72, 66}, 26, QColor(250, 205, 60));
    drawGlyphs(painter, QRectF(46, 40, 52, 52), QStringLiteral("฿"), QColor(30, 100, 40), 40);
}

} // namespace vantor::takeoff_icons
