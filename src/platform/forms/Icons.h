#pragma once

#include <QIcon>
#include <QPainter>
#include <QRectF>

namespace vantor {

// Icons and pictures are painted in code: a painter draws into the given square.
using IconPainter = void (*)(QPainter& painter, const QRectF& box);

// Renders a painter into an icon of the given pixel size (with a 2x variant for sharp
// output on high-density screens).
QIcon paintedIcon(IconPainter painter, int pixelSize);
QPixmap paintedPixmap(IconPainter painter, QSize pixelSize);

} // namespace vantor
