#pragma once

#include "platform/forms/ControlTable.h"
#include "quotation/QuotationSheet.h"

#include <QColor>
#include <QList>
#include <QString>
#include <array>

// The quotation sheet window's design: one table that places the grid's controls and the
// painted captions and cells of the background picture beneath them. Rows count from 0.
namespace vantor {

// One column of the grid: its heading on the background picture and its controls.
struct ESTGridColumn {
    QString heading;    // the painted caption above the column
    QString prefix;     // "Text" or "Label"
    int firstNumber;    // the control number of the first row
    int left;
    int width;          // the design width; a total label sizes itself to its caption
    QColor fore;        // invalid: the default text colour
    QList<int> redRows; // rows (from 0) whose text is red
};

enum ESTColumn { ItemColumn, DescriptionColumn, UnitColumn, QuantityColumn, MaterialColumn, LabourColumn,
                 TotalColumn, kESTColumnCount };

struct ESTLayout {
    int clientWidth = 0, clientHeight = 0;
    TwipsRect picture;                          // Image1
    int cellsRight = 0;                         // the grid's green bands end here, a little
                                                // inside the picture's edge
    std::array<int, kQuotationRowCount> boxTops;
    int boxHeight = 0;
    QStringList tallBoxes;                      // boxes drawn taller than the others
    int tallBoxHeight = 0;
    int totalTop = 0, totalPitch = 0, totalHeight = 0;  // the row-total labels
    std::array<ESTGridColumn, kESTColumnCount> columns;
    TwipsRect sheetNumber;                      // Text145
    TwipsRect sheetTotal;                       // Label25: its width is the painted cell's
    int buttonLeft = 0;                         // the button columns start here

    // The control of a column in a row, e.g. Text73 for the quantity of the first row.
    QString controlName(int column, int row) const;
    // Where that control stands.
    TwipsRect cell(int column, int row) const;
};

// The window's design.
const ESTLayout& estLayout();

// Painted colours of the picture that the controls match.
inline const QColor kESTCellGreen(192, 255, 192);
inline const QColor kESTCellCyan(192, 255, 255);
inline const QColor kESTCellPink(255, 192, 203);

} // namespace vantor
