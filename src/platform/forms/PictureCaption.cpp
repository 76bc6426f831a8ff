/*
 * Draws fixed text captions onto a painted picture and measures them, each by its baseline point
 * or within a box.
 */
#include "platform/forms/PictureCaption.h"

#include <QFontMetricsF>
#include <QPainter>

namespace vantor {

QRectF PictureCaption::bounds() const {
    const QFontMetricsF metrics(font);
    // With no box, the caption's glyph box is measured at the origin, taken as the baseline's left
    // end.
    if (box.isEmpty()) return metrics.tightBoundingRect(text).translated(origin);
    return metrics.boundingRect(box, alignment, text);
}

void PictureCaption::paint(QPainter& painter) const {
    painter.setFont(font);
    painter.setPen(colour);
    if (box.isEmpty()) painter.drawText(origin, text);
    else painter.drawText(box, alignment, text);
}

void paintCaptions(QPainter& painter, const std::vector<PictureCaption>& captions) {
    for (const PictureCaption& caption : captions) caption.paint(painter);
}

} // namespace vantor
