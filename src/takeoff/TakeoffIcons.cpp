#include "takeoff/TakeoffIcons.h"

namespace vantor::takeoff_icons {

void exitWindow(QPainter&, const QRectF&) {}
void beam(QPainter&, const QRectF&) {}
void groundBeam(QPainter&, const QRectF&) {}
void column(QPainter&, const QRectF&) {}
void slab(QPainter&, const QRectF&) {}
void footing(QPainter&, const QRectF&) {}
void slabOnGround(QPainter&, const QRectF&) {}
void stairs(QPainter&, const QRectF&) {}
void noType(QPainter&, const QRectF&) {}
void catalogue(QPainter&, const QRectF&) {}
void calculator(QPainter&, const QRectF&) {}
void waste(QPainter&, const QRectF&) {}
void printPanel(QPainter&, const QRectF&) {}
void openFile(QPainter&, const QRectF&) {}
void saveFile(QPainter&, const QRectF&) {}
void addToSummary(QPainter&, const QRectF&) {}
void clearSummary(QPainter&, const QRectF&) {}
void prices(QPainter&, const QRectF&) {}
void ratios(QPainter&, const QRectF&) {}
void standard(QPainter&, const QRectF&) {}
void noWaste(QPainter&, const QRectF&) {}
void custom(QPainter&, const QRectF&) {}
void returnBack(QPainter&, const QRectF&) {}
void printThai(QPainter&, const QRectF&) {}
void printEnglish(QPainter&, const QRectF&) {}
void cancelPrint(QPainter&, const QRectF&) {}
void calculatePrices(QPainter&, const QRectF&) {}

} // namespace vantor::takeoff_icons
