#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace vantor {

// A static caption of the take-off window's background picture, placed by its baseline.
struct BackgroundCaption {
    QString text;
    QFont font;
    QColor colour;
    QPointF origin;  // the left end of the baseline, in pixels of the client area
    QString control; // the value label it names, if any

    // The box the caption's glyphs fill.
    QRectF bounds() const;
};

// The captions that name each value of the summary and of the item result, with units.
// They keep clear of the value labels, which grow to the right from their left edge.
std::vector<BackgroundCaption> takeoffCaptions();

// The input area's panel on the background, in pixels: every prompt and box of the
// input area lies inside it.
QRectF takeoffInputArea();

// The take-off window's background picture: its areas and the captions above.
void paintTakeoffBackground(QPainter& painter);

} // namespace vantor
