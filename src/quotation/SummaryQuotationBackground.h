#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace vantor {

// A static caption of the summary quotation's painted sheet, placed by its baseline.
struct SheetCaption {
    QString text;
    QFont font;
    QColor colour;
    QPointF origin;  // the left end of the baseline, in pixels of the client area

    // The box the caption's glyphs fill.
    QRectF bounds() const;
};

// Every static caption of the sheet: title, heading captions, column captions and the
// captions of the total lines, in Thai. They keep clear of the controls.
std::vector<SheetCaption> summaryQuotationCaptions();

// The painted sheet: paper, the ruled grid of 24 rows, the grand total's field and the
// captions above, on the window's black client area.
void paintSummaryQuotationBackground(QPainter& painter);

} // namespace vantor
