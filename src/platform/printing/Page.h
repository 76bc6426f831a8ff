#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace vantor {

// One print job as the ordered operations that make it, in twips from the top-left
// corner of the printable area. A printout builds a Page; a PrintSink puts it on paper,
// into a file or into a test's record. Most printouts are one sheet; NewPage ends a sheet
// and starts the next, whose positions count from its own corner again.
struct PageOp {
    enum class Kind { Orientation, PaperSize, Font, Text, Rule, EndDoc, NewPage };
    // The values an Orientation and a PaperSize operation carry.
    static constexpr int kPortrait = 1;
    static constexpr int kLandscape = 2;
    static constexpr int kPaperA4 = 9;
    // Where a Text operation's X lies: its left edge, or its right edge (a column of
    // numbers whose digits line up).
    enum class Align { Left, Right };

    Kind kind = Kind::EndDoc;
    int value = 0;           // orientation (1 portrait) or paper size (9 A4)
    QString fontName;        // Font
    double fontSize = 0;     // Font, points
    int x = 0, y = 0;        // Text: left (or right) edge and top of the line; Rule: first point
    Align align = Align::Left;  // Text
    int x2 = 0, y2 = 0;      // Rule: second point
    QStringList items;       // Text: printed one after another with nothing between

    QString text() const { return items.join(QString()); }
    bool operator==(const PageOp&) const = default;
};

struct Page {
    std::vector<PageOp> ops;

    // The number of sheets the job puts out: one more than its NewPage operations.
    int sheetCount() const;

    bool operator==(const Page&) const = default;
};

inline int Page::sheetCount() const {
    int sheets = 1;
    for (const PageOp& op : ops) sheets += op.kind == PageOp::Kind::NewPage;
    return sheets;
}

// What every printer, file or record of a page offers. print returns false when the page
// could not be put out; the caller then tells the user.
class PrintSink {
public:
    virtual ~PrintSink() = default;
    virtual bool print(const Page& page) = 0;
    // Why the last print failed, in Thai, for the user.
    virtual QString lastError() const { return QString(); }
};

} // namespace vantor
