#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace vantor {

// A static caption of a window's painted picture, in the picture's pixels: placed by its
// baseline, or aligned in a box (a multi-line head of a painted table).
struct PictureCaption {
    QString text;
    QFont font;
    QColor colour;
    QPointF origin;          // the left end of the baseline
    QString control{};       // the value control it names, if any
    QRectF box{};            // when not empty: drawn in this box with the alignment instead
    int alignment = 0;

    // The box the caption's glyphs fill.
    QRectF bounds() const;
    void paint(QPainter& painter) const;
};

// Paints the captions, each in its font and colour.
void paintCaptions(QPainter& painter, const std::vector<PictureCaption>& captions);

} // namespace vantor
