#pragma once

#include "platform/forms/PictureCaption.h"

#include <vector>

class QPainter;

namespace vantor {

// Every static caption of the sheet: title, heading captions, column captions and the
// captions of the total lines, in Thai. They keep clear of the controls.
std::vector<PictureCaption> summaryQuotationCaptions();

// The sheet's rules: the rows of the grid and the rules between its columns, which stop
// above the total lines, where the captions run on to the amounts.
void paintSummaryQuotationRules(QPainter& painter);

// The painted sheet: paper, the ruled grid of 24 rows, the grand total's field and the
// captions above, on the window's black client area.
void paintSummaryQuotationBackground(QPainter& painter);

} // namespace vantor
