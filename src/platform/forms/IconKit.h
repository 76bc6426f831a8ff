#pragma once

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>

// What every painted icon is drawn with: a 100 x 100 canvas, round pens, centred glyphs and
// a ruled sheet of paper.
namespace vantor {

inline const QColor kIconPaper(252, 252, 246);
inline const QColor kIconInk(40, 40, 40);
inline const QColor kIconGo(30, 150, 60);
inline const QColor kIconStop(210, 30, 30);

// Scales a 100 x 100 canvas into the box for its lifetime, antialiased.
class IconCanvas {
public:
    IconCanvas(QPainter& p, const QRectF& box);
    ~IconCanvas() { p_.restore(); }
    IconCanvas(const IconCanvas&) = delete;
    IconCanvas& operator=(const IconCanvas&) = delete;

private:
    QPainter& p_;
};

QPen iconPen(const QColor& colour, qreal width);

// Bold text centred in the rectangle, its height in canvas units.
void drawGlyphs(QPainter& p, const QRectF& r, const QString& text, const QColor& colour, qreal pixelSize);

// A sheet of paper with ruled lines.
void drawSheet(QPainter& p, const QRectF& r);

// An arrow from one point to another, its head at the second.
void drawArrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal width = 8);

// A printer filling r: paper in at the back, out at the front.
void drawPrinter(QPainter& p, const QRectF& r);

// A pocket calculator filling r.
void drawCalculatorBody(QPainter& p, const QRectF& r);

} // namespace vantor
