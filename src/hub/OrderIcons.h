#pragma once

#include <QPainter>
#include <QRectF>

// The main window's own icons; the ones it shares with the take-off window (exit,
// catalogue, calculator, open, save, return) come from there.
namespace vantor::order_icons {

void takeoff(QPainter& p, const QRectF& box);          // the take-off window
void quotationSheet(QPainter& p, const QRectF& box);
void summaryQuotation(QPainter& p, const QRectF& box);
void area(QPainter& p, const QRectF& box);
void volume(QPainter& p, const QRectF& box);
void volumeTimesCount(QPainter& p, const QRectF& box);
void cancelAreaVolume(QPainter& p, const QRectF& box);
void printList(QPainter& p, const QRectF& box);
void headings(QPainter& p, const QRectF& box);
void counting(QPainter& p, const QRectF& box);
void addCatalogueName(QPainter& p, const QRectF& box);     // a name card with a green plus
void deleteCatalogueName(QPainter& p, const QRectF& box);  // a name card with a red cross
void addCounted(QPainter& p, const QRectF& box);           // a counted sheet with a green plus
void deleteCounted(QPainter& p, const QRectF& box);        // a counted sheet with a red cross         // the window icon: counting materials

} // namespace vantor::order_icons
