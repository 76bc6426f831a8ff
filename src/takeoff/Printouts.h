#pragma once

#include "common/PrintedPage.h"
#include "platform/printing/Page.h"
#include "takeoff/PriceTable.h"
#include "takeoff/TakeoffState.h"

#include <QString>

namespace vantor {

// The texts of the print panel's project and estimator boxes when a command runs.
struct PrintHeader {
    QString project;
    QString estimator;
};

// The take-off's documents, each a pure function of the window's state and the texts of
// its boxes. A language changes the literal texts only: the lines, places, sizes and
// values are the same.

// The current item: piles, excavation, sand, lean concrete, concrete, formwork and the
// three bar sets. itemName is the item name box's text.
Page ItemPrintout(const TakeoffItem& item, const QString& itemName, const PrintHeader& header,
                  PrintLanguage language);

// The running take-off summary, with one line per bar diameter.
Page SummaryPrintout(const TakeoffSummary& summary, const PrintHeader& header, PrintLanguage language);

// The priced bill: the summary's quantities with the price table's unit prices, amounts
// and total, on the bill frame.
Page EstimateBill(const TakeoffSummary& summary, const PriceTable& prices, const PrintHeader& header,
                  PrintLanguage language);

// A price unit as the bill's unit column writes it (the price panel's grid shows the Thai).
QString PriceUnitText(PriceUnit unit, PrintLanguage language);

} // namespace vantor
