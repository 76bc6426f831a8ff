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
const QColor kPaper = kIconPaper;
const QColor kInk = kIconInk;
const QColor kGo(30, 150, 60);
const QColor kStop(210, 30, 30);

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

void rebar(QPainter& p, QPointF from, QPointF to, qreal width = 4) {
    p.setPen(iconPen(kRebar, width));
    p.drawLine(from, to);
}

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

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal width = 8) {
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

void printer(QPainter& p, const QRectF& r) {
    // r: the whole printer; paper in at the back, out at the front.
    const qreal w = r.width(), h = r.height();
    p.setPen(iconPen(kInk, 3));
    p.setBrush(kPaper);
    p.drawRect(QRectF(r.left() + w * 0.22, r.top(), w * 0.56, h * 0.4));
    p.setBrush(QColor(110, 118, 130));
    p.drawRoundedRect(QRectF(r.left(), r.top() + h * 0.3, w, h * 0.42), 6, 6);
    p.setBrush(QColor(120, 230, 120));
    p.drawEllipse(QPointF(r.left() + w * 0.86, r.top() + h * 0.42), w * 0.05, w * 0.05);
    p.setBrush(kPaper);
    p.drawRect(QRectF(r.left() + w * 0.18, r.top() + h * 0.6, w * 0.64, h * 0.4));
    p.setPen(iconPen(QColor(90, 90, 90), 2.5));
    for (qreal f : {0.74, 0.84, 0.93})
        p.drawLine(QPointF(r.left() + w * 0.26, r.top() + h * f), QPointF(r.left() + w * 0.74, r.top() + h * f));
}

void calculatorBody(QPainter& p, const QRectF& r) {
    const qreal w = r.width(), h = r.height();
    p.setPen(iconPen(kInk, 3));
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

void crossOut(QPainter& p, const QRectF& r) {
    p.setPen(iconPen(kStop, 10));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

void badge(QPainter& p, QPointF centre, qreal radius, const QColor& fill) {
    p.setPen(iconPen(Qt::white, 3));
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
}

} // namespace

void exitWindow(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    p.setPen(iconPen(kInk, 3));
    p.setBrush(QColor(70, 50, 30));
    p.drawRect(QRectF(14, 8, 44, 86));  // the doorway
    p.setBrush(QColor(190, 130, 70));
    p.drawPolygon(QPolygonF({{14, 8}, {40, 16}, {40, 98}, {14, 94}}));  // the open door
    p.setBrush(QColor(240, 210, 60));
    p.drawEllipse(QPointF(34, 56), 3, 3);
    arrow(p, {46, 52}, {94, 52}, kGo, 10);
}

void beam(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    concrete(p, QRectF(12, 46, 14, 48));
    concrete(p, QRectF(74, 46, 14, 48));
    concrete(p, QRectF(4, 22, 92, 26));
    rebar(p, {10, 28}, {90, 28});
    rebar(p, {10, 42}, {90, 42});
    p.setPen(iconPen(kRebar, 2));
    for (qreal x = 18; x < 88; x += 12) p.drawLine(QPointF(x, 26), QPointF(x, 44));
}

void groundBeam(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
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
    for (qreal y = 14; y < 92; y += 13) p.drawLine(QPointF(35, y), QPointF(65, y));
}

void slab(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    concrete(p, QPolygonF({{4, 62}, {60, 62}, {60, 76}, {4, 76}}));
    concrete(p, QPolygonF({{60, 62}, {96, 30}, {96, 44}, {60, 76}}));
    concrete(p, QPolygonF({{4, 62}, {40, 30}, {96, 30}, {60, 62}}));
    p.setPen(iconPen(kRebar, 2.5));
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
        const qreal y0 = 10 + 66 * t, y1 = 10 + 66 * (t + 0.15);
        p.drawLine(QPointF(50, y0), QPointF(50, y1));
    }
    p.setPen(iconPen(Qt::white, 3));
    p.drawLine(QPointF(40, 14), QPointF(8, 72));
    p.drawLine(QPointF(60, 14), QPointF(92, 72));
}

void stairs(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    concrete(p, QPolygonF({{6, 94}, {6, 78}, {26, 78}, {26, 60}, {46, 60}, {46, 42}, {66, 42},
                           {66, 24}, {94, 24}, {94, 40}, {24, 94}}));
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
    drawGlyphs(p, QRectF(0, 0, 100, 100), QStringLiteral("?"), QColor(255, 230, 120), 64);
}

void catalogue(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    p.setPen(iconPen(kInk, 3));
    p.setBrush(QColor(40, 90, 170));
    p.drawRect(QRectF(4, 16, 92, 74));  // the cover
    p.setBrush(kPaper);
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
    for (qreal y : {34.0, 40.0, 58.0, 64.0}) {
        p.drawLine(QPointF(31, y), QPointF(45, y + 1));
        p.drawLine(QPointF(75, y + 2), QPointF(88, y + 1));
    }
}

void calculator(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    calculatorBody(painter, QRectF(18, 4, 64, 92));
}

void waste(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    for (qreal y : {18.0, 34.0, 50.0}) rebar(p, {6, y}, {70, y}, 7);
    drawGlyphs(p, QRectF(34, 40, 66, 60), QStringLiteral("+%"), QColor(250, 170, 30), 46);
}

void printPanel(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    printer(painter, QRectF(6, 6, 88, 88));
}

void openFile(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    p.setPen(iconPen(kInk, 3));
    p.setBrush(QColor(220, 170, 50));
    p.drawPolygon(QPolygonF({{6, 28}, {30, 28}, {36, 36}, {82, 36}, {82, 88}, {6, 88}}));
    p.setBrush(QColor(250, 210, 90));
    p.drawPolygon(QPolygonF({{6, 88}, {22, 52}, {96, 52}, {82, 88}}));  // the open flap
    arrow(p, {60, 44}, {60, 6}, kGo, 8);
}

void saveFile(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    p.setPen(iconPen(kInk, 3));
    p.setBrush(QColor(40, 80, 170));
    p.drawPolygon(QPolygonF({{8, 8}, {80, 8}, {92, 20}, {92, 92}, {8, 92}}));
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(26, 8, 44, 28));  // the shutter
    p.setBrush(QColor(40, 80, 170));
    p.drawRect(QRectF(54, 13, 9, 18));
    p.setBrush(kPaper);
    p.drawRect(QRectF(20, 52, 60, 40));  // the label
    p.setPen(iconPen(QColor(90, 120, 200), 3));
    p.drawLine(QPointF(28, 64), QPointF(72, 64));
    p.drawLine(QPointF(28, 76), QPointF(72, 76));
}

void addToSummary(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    drawSheet(p, QRectF(8, 6, 62, 84));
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
    p.drawLine(QPointF(57, 57), QPointF(79, 79));
    p.drawLine(QPointF(79, 57), QPointF(57, 79));
}

void prices(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    p.setPen(iconPen(kInk, 3));
    p.setBrush(QColor(250, 205, 60));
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
    p.drawPolygon(QPolygonF({{84, 12}, {96, 24}, {52, 80}, {40, 68}}));
    p.setBrush(QColor(240, 210, 170));
    p.drawPolygon(QPolygonF({{40, 68}, {52, 80}, {34, 88}}));
    p.setBrush(QColor(230, 120, 140));
    p.drawPolygon(QPolygonF({{84, 12}, {96, 24}, {100, 19}, {89, 7}}));
}

void returnBack(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    QPainterPath path;
    path.moveTo(30, 30);
    path.lineTo(62, 30);
    path.cubicTo(96, 30, 96, 84, 62, 84);
    path.lineTo(30, 84);
    p.setPen(iconPen(kGo, 12));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(kGo);
    p.drawPolygon(QPolygonF({{6, 30}, {36, 8}, {36, 52}}));
}

void printThai(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    printer(painter, QRectF(4, 2, 92, 56));
    drawGlyphs(painter, QRectF(0, 52, 100, 48), QStringLiteral("ไทย"), QColor(20, 60, 160), 42);
}

void printEnglish(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    printer(painter, QRectF(4, 2, 92, 56));
    drawGlyphs(painter, QRectF(0, 52, 100, 48), QStringLiteral("EN"), QColor(170, 30, 30), 42);
}

void cancelPrint(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    printer(painter, QRectF(4, 6, 80, 80));
    crossOut(painter, QRectF(52, 52, 40, 40));
}

void calculatePrices(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    calculatorBody(painter, QRectF(4, 4, 58, 92));
    badge(painter, {72, 66}, 26, QColor(250, 205, 60));
    drawGlyphs(painter, QRectF(46, 40, 52, 52), QStringLiteral("฿"), QColor(30, 100, 40), 40);
}

} // namespace vantor::takeoff_icons
