#pragma once

#include <QPainter>
#include <QRectF>

// The icons that more than one window shows, painted in code; each tells its button's job.
namespace vantor::icons {

void exitDoor(QPainter& p, const QRectF& box);      // leave a window
void catalogue(QPainter& p, const QRectF& box);     // the product catalogue
void calculator(QPainter& p, const QRectF& box);
void openFile(QPainter& p, const QRectF& box);
void saveFile(QPainter& p, const QRectF& box);
void returnBack(QPainter& p, const QRectF& box);    // RETURN: hide a panel
void printThai(QPainter& p, const QRectF& box);     // every Thai print command
void printEnglish(QPainter& p, const QRectF& box);  // every English print command
void about(QPainter& p, const QRectF& box);         // the about box

} // namespace vantor::icons
