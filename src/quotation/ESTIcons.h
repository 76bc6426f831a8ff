#pragma once

#include <QPainter>
#include <QRectF>

// The quotation sheet window's own icons, painted in code; each tells its button's job.
// The icons several windows show (exit, calculator, catalogue, files, printers) are shared.
namespace vantor::est_icons {

void automaticInput(QPainter& p, const QRectF& box);  // automatic data input (never enabled)
void eraseSheet(QPainter& p, const QRectF& box);      // an eraser over a grid: clear the sheet
void projectForm(QPainter& p, const QRectF& box);     // a form with name lines: the heading panel
void sheet1(QPainter& p, const QRectF& box);          // numbered sheets (never enabled)
void sheet2(QPainter& p, const QRectF& box);
void sheet3(QPainter& p, const QRectF& box);
void sheet4(QPainter& p, const QRectF& box);
void engineer(QPainter& p, const QRectF& box);        // an engineer in a helmet (never enabled)

} // namespace vantor::est_icons
