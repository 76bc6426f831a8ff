#pragma once

#include <QIcon>
#include <QPainter>
#include <QRectF>

namespace vantor {

// Icons and pictures are painted in code: a painter draws into the given square.
using IconPainter = void (*)(QPainter& painter, const QRectF& box);

// The icon a painter draws, shared by every button that shows it for the whole run. It is
// painted when it is first shown, at the size and pixel density it is shown at (pixelSize
// is the size the caller means to show it at), and never again at that size.
QIcon paintedIcon(IconPainter painter, int pixelSize);
// The painter's picture at a pixel size, painted once per run and size.
QPixmap paintedPixmap(IconPainter painter, QSize pixelSize);
// Starts painting that picture on a second core, for a control that is being built to show
// it: it is then ready, or nearly, by the control's first paint. A painter may therefore run
// on another thread: it draws with fonts, pens and brushes of its own, never with a pixmap.
void preparePaintedPixmap(IconPainter painter, QSize pixelSize);

} // namespace vantor
