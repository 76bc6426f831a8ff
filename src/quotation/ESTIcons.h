#pragma once

#include <QPainter>
#include <QRectF>

// The quotation sheet window's own icons, painted in code; each tells its button's job.
// The icons several windows show are shared (platform/forms/SharedIcons.h, common/SheetIcons.h).
namespace vantor::est_icons {

void automaticInput(QPainter& p, const QRectF& box);  // automatic data input (never enabled)
void engineer(QPainter& p, const QRectF& box);        // an engineer in a helmet (never enabled)

} // namespace vantor::est_icons
