#pragma once

#include <QPainter>
#include <QRectF>

// The icons of the quotation windows' sheet buttons, painted in code: both the quotation
// sheet and the summary quotation show them.
namespace vantor::sheet_icons {

void clearSheet(QPainter& p, const QRectF& box);      // an eraser over a ruled grid: clear
void headingForm(QPainter& p, const QRectF& box);     // a form with a pen: the heading panel
void quotationSheet(QPainter& p, const QRectF& box);  // a priced sheet: the quotation sheet
// A sheet numbered 1 to 4.
void sheetNumber1(QPainter& p, const QRectF& box);
void sheetNumber2(QPainter& p, const QRectF& box);
void sheetNumber3(QPainter& p, const QRectF& box);
void sheetNumber4(QPainter& p, const QRectF& box);

} // namespace vantor::sheet_icons
