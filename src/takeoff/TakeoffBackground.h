#pragma once

#include "platform/forms/PictureCaption.h"

#include <QRectF>
#include <vector>

class QPainter;

namespace vantor {

// The captions that name each value of the summary and of the item result, with units.
// They keep clear of the value labels, which grow to the right from their left edge.
std::vector<PictureCaption> takeoffCaptions();

// The input area's panel on the background, in pixels: every prompt and box of the
// input area lies inside it.
QRectF takeoffInputArea();

// The edges of the background's areas (summary, input, item result, buttons).
void paintTakeoffRules(QPainter& painter);

// The take-off window's background picture: its areas and the captions above.
void paintTakeoffBackground(QPainter& painter);

} // namespace vantor
