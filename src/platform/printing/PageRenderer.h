#pragma once

#include "platform/printing/LineFit.h"
#include "platform/printing/Page.h"

#include <QFont>
#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

class QPaintDevice;
class QPagedPaintDevice;
class QPainter;

namespace vantor {

// One text line of a page as it goes on paper: the font it is drawn in, the X (twips) it
// starts at, the X it has to end before and what it prints.
struct PlacedLine {
    std::size_t op = 0;  // index of the Text operation in the page
    QFont font;
    double left = 0;     // its X, or for a right-aligned line its X less its width
    double limit = 0;    // where the next column on the same line starts, a vertical rule
                         // its letters would otherwise cross, or the printable width; a
                         // right-aligned line's own X
    QString text;        // the operation's text, or, where even the narrowest readable
                         // stretch cannot hold it, its start cut to end with kCutMark
};

// Puts a Page on a paged device (a printer or a PDF file): the one drawing code for both.
// Twips count from the top-left corner of the device's printable area, which is where a
// paged device puts its painter's origin; a line is placed by the top of its text, so
// its baseline lies one ascent below its Y.
//
// A Page may hold several sheets (NewPage between them): each sheet's lines are placed and
// measured against the other lines of that sheet only.
//
// Every line is drawn in its page font's stand-in (PrintFont.h). A line that would not end
// before its room's edge is condensed further until it does, down to kMinimumPrintStretch.
// Its room ends at the next column on its Y (or the printable width), or at a vertical
// rule beside it that one of its words would otherwise cross, whichever comes first; a
// rule that passes through a run of blanks between its words (as through a column
// heading printed as one string) leaves its room alone. A left-aligned line that the
// narrowest stretch cannot hold is cut, between characters, to end at its room's edge with
// kCutMark. A right-aligned line (a column of numbers) is never cut.
// A right-aligned line ends at its X; its room runs from the previous column's X on its
// line (or the printable area's left edge), or from a vertical rule between them. The right-aligned lines of one X on a sheet are
// a column, which starts where its widest line starts: a line before it ends there, on
// every row alike. Each line is otherwise measured against the lines of its own sheet and
// Y only, so the layout of a long job grows with its lines.
class PageRenderer {
public:
    // The room kept free between the end of a line and the next column or rule.
    static constexpr double kColumnGap = 40;

    // The font and the limit of every text line of the page, in page order.
    static std::vector<PlacedLine> layout(const Page& page, double printableWidth,
                                          const QPaintDevice* device);

    // The width of a text in twips, measured for the device.
    static double textWidth(const QFont& font, const QString& text, const QPaintDevice* device);

    // The width of the device's printable area in twips.
    static double printableWidth(const QPaintDevice* device);

    // Draws the page's lines and rules with a painter that is active on device, whose
    // origin is the printable area's corner. At a NewPage operation it calls newSheet,
    // which starts the next sheet on the device; without one, or when it fails, drawing
    // stops there and draw returns false.
    static bool draw(const Page& page, QPainter& painter, const QPaintDevice* device,
                     const std::function<bool()>& newSheet = {});

    // Applies the page's orientation and paper, draws it and ends the document. On failure
    // returns false and tells why (in Thai) through error; what was drawn is then no whole
    // document and must not be used.
    static bool render(const Page& page, QPagedPaintDevice& device, QString* error);
};

} // namespace vantor
