#pragma once

#include <QPainter>
#include <QRectF>

// The take-off window's own icons and pictures, painted in code; each tells its button's job.
// The icons other windows show too are in platform/forms/SharedIcons.h.
namespace vantor::takeoff_icons {

void beam(QPainter& p, const QRectF& box);            // structure type 1
void groundBeam(QPainter& p, const QRectF& box);      // 2
void column(QPainter& p, const QRectF& box);          // 3
void slab(QPainter& p, const QRectF& box);            // 4
void footing(QPainter& p, const QRectF& box);         // 5
void slabOnGround(QPainter& p, const QRectF& box);    // 6
void stairs(QPainter& p, const QRectF& box);          // 7
void noType(QPainter& p, const QRectF& box);          // the type picture before a type is chosen
void waste(QPainter& p, const QRectF& box);           // show the waste panel
void printPanel(QPainter& p, const QRectF& box);      // show the print panel
void addToSummary(QPainter& p, const QRectF& box);
void clearSummary(QPainter& p, const QRectF& box);
void prices(QPainter& p, const QRectF& box);          // show the price panel
void ratios(QPainter& p, const QRectF& box);          // show the nail and tie-wire ratio panel
void standard(QPainter& p, const QRectF& box);        // standard ratios or standard waste
void noWaste(QPainter& p, const QRectF& box);
void custom(QPainter& p, const QRectF& box);          // custom ratios or custom waste
void cancelPrint(QPainter& p, const QRectF& box);
void calculatePrices(QPainter& p, const QRectF& box);

} // namespace vantor::takeoff_icons
