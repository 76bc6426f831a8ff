#include "quotation/ESTIcons.h"

#include "platform/forms/IconKit.h"

#include <QPainterPath>
#include <QPolygonF>

namespace vantor::est_icons {

namespace {

const QColor kGrid(40, 150, 70);
const QColor kCellGreen(192, 255, 192);
const QColor kEraser(235, 110, 120);
const QColor kEraserSleeve(70, 110, 200);
const QColor kForm(255, 224, 192);
const QColor kNumber(20, 60, 150);
const QColor kHelmet(250, 200, 30);
const QColor kSkin(240, 200, 160);

// A small sheet of the quotation grid: ruled rows in pale green.
void gridSheet(QPainter& p, const QRectF& r) {
    p.setPen(iconPen(kIconInk, 3));
    p.setBrush(kIconPaper);
    p.drawRect(r);
    p.setPen(iconPen(kGrid, 2));
    p.setBrush(kCellGreen);
    const qreal rowHeight = (r.height() - 12) / 4;
    for (int row = 0; row < 4; ++row)
        p.drawRect(QRectF(r.left() + 6, r.top() + 6 + row * rowHeight, r.width() - 12, rowHeight - 3));
    for (qreal f : {0.3, 0.62})
        p.drawLine(QPointF(r.left() + r.width() * f, r.top() + 6), QPointF(r.left() + r.width() * f, r.bottom() - 6));
}

void numberedSheet(QPainter& painter, const QRectF& box, const QString& number) {
    IconCanvas c(painter, box);
    auto& p = painter;
    p.setPen(iconPen(kIconInk, 3));
    p.setBrush(QColor(225, 225, 215));
    p.drawRect(QRectF(24, 6, 62, 80));  // the sheets behind
    drawSheet(p, QRectF(14, 14, 62, 80));
    p.setPen(iconPen(kNumber, 3));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(45, 56), 24, 24);
    drawGlyphs(p, QRectF(21, 32, 48, 48), number, kNumber, 40);
}

} // namespace

void automaticInput(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    gridSheet(p, QRectF(6, 30, 64, 64));
    // A lightning bolt: the rows fill themselves.
    p.setPen(iconPen(QColor(150, 90, 0), 3));
    p.setBrush(kHelmet);
    p.drawPolygon(QPolygonF({{70, 4}, {50, 44}, {66, 44}, {56, 78}, {92, 30}, {74, 30}, {86, 4}}));
}

void eraseSheet(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    gridSheet(p, QRectF(6, 6, 74, 74));
    // The eraser lies across the grid, its rubbed trail behind it.
    p.setPen(iconPen(Qt::white, 10));
    p.drawLine(QPointF(20, 40), QPointF(48, 56));
    p.save();
    p.translate(68, 68);
    p.rotate(-35);
    p.setPen(iconPen(kIconInk, 3));
    p.setBrush(kEraser);
    p.drawRoundedRect(QRectF(-28, -12, 30, 24), 4, 4);
    p.setBrush(kEraserSleeve);
    p.drawRoundedRect(QRectF(2, -12, 26, 24), 4, 4);
    p.restore();
}

void projectForm(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    p.setPen(iconPen(kIconInk, 3));
    p.setBrush(kForm);
    p.drawRoundedRect(QRectF(6, 14, 88, 72), 6, 6);
    // Two captions, each with its box, as on the heading panel.
    for (qreal y : {28.0, 54.0}) {
        p.setPen(iconPen(QColor(120, 70, 20), 5));
        p.drawLine(QPointF(16, y + 8), QPointF(38, y + 8));
        p.setPen(iconPen(kIconInk, 2.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(44, y, 42, 16));
        p.setPen(iconPen(QColor(40, 40, 40), 3));
        p.drawLine(QPointF(49, y + 8), QPointF(74, y + 8));
    }
}

void sheet1(QPainter& p, const QRectF& box) { numberedSheet(p, box, QStringLiteral("1")); }
void sheet2(QPainter& p, const QRectF& box) { numberedSheet(p, box, QStringLiteral("2")); }
void sheet3(QPainter& p, const QRectF& box) { numberedSheet(p, box, QStringLiteral("3")); }
void sheet4(QPainter& p, const QRectF& box) { numberedSheet(p, box, QStringLiteral("4")); }

void engineer(QPainter& painter, const QRectF& box) {
    IconCanvas c(painter, box);
    auto& p = painter;
    p.setPen(iconPen(kIconInk, 3));
    // Shoulders in a work shirt, the face, then the helmet with its brim.
    p.setBrush(QColor(60, 100, 170));
    p.drawRoundedRect(QRectF(16, 70, 68, 34), 14, 14);
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(50, 52), 20, 22);
    p.setBrush(kHelmet);
    QPainterPath helmet;
    helmet.moveTo(26, 42);
    helmet.cubicTo(26, 10, 74, 10, 74, 42);
    helmet.closeSubpath();
    p.drawPath(helmet);
    p.drawRoundedRect(QRectF(18, 38, 64, 8), 3, 3);
    p.setPen(iconPen(QColor(150, 110, 0), 3));
    p.drawLine(QPointF(50, 16), QPointF(50, 38));
}

} // namespace vantor::est_icons
