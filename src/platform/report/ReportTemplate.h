#pragma once

#include "platform/printing/Page.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace vantor {

// Why a report cannot be printed, in Thai, for the user. Nothing of the report is printed
// once it is raised.
class ReportFault : public std::runtime_error {
public:
    explicit ReportFault(const QString& message);
    const QString& message() const { return message_; }

private:
    QString message_;
};

// A whole-number format of the template, written as the grid writes its numbers:
// "##,##0" groups thousands with "," and shows at least one digit; every "0" is a digit
// always shown, every "#" one shown only when needed.
struct NumberFormat {
    bool grouped = false;
    int minimumDigits = 0;

    // Reads a pattern of "#", "0" and ","; false for anything else.
    static bool parse(const QString& pattern, NumberFormat* format);
    QString apply(std::int64_t value) const;

    bool operator==(const NumberFormat&) const = default;
};

// The plain digits of a whole number ("-" before a negative one).
QString WholeNumberText(std::int64_t value);

// At most max characters as a reader counts them: a Thai consonant with the marks stacked
// on it is one, and is never split from them.
QString CutToCharacters(const QString& text, int max);

// A text as a message quotes it (a key or value of the template, a name, a value a file
// stores): its first kShownKeyCharacters characters and "…" when there are more, so that a
// runaway one (a whole file pasted into a key, megabytes another program stored) still makes
// a message one can read, at once.
QString ShownInMessage(const QString& text);

struct ReportFont {
    QString name;
    double size = 0;  // points
};

// One item of a printed line: a literal, or a value the report fills in.
struct ReportItem {
    enum class Kind {
        Text,        // the literal text
        Field,       // a field of the current row (detail band only)
        Sum,         // the sum of a field over every row (report footer only)
        Count,       // the rows whose field holds a value (report footer only)
        PrintDate,   // the day of printing
        PageNumber,  // the number of the sheet, from 1
    };
    Kind kind = Kind::Text;
    QString text;            // the literal, or the field's name for Field, Sum and Count
    bool formatted = false;  // numbers only: apply format
    NumberFormat format;
    int maxChars = 0;        // Field only: longer values are cut to this many characters
    int line = 0;            // where it is written in the template file, for messages
    QString key;             // its place in the template ("detail.lines[0].items[0]")
};

// A line of items printed one after another from (x, y), y counting from the band's top;
// a right-aligned line ends at x instead.
struct ReportLine {
    int x = 0;
    int y = 0;
    PageOp::Align align = PageOp::Align::Left;
    ReportFont font;
    std::vector<ReportItem> items;
};

struct ReportRule {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // y from the band's top
};

// A horizontal strip of the report: the page header on top of every sheet, the detail
// once per row, the report footer once after the last row.
struct ReportBand {
    int height = 0;
    std::vector<ReportLine> lines;
    std::vector<ReportRule> rules;
};

// The report template: the project's own small JSON format (resources/vantor.rpt is the
// program's). One object with:
//   "page":   {"paper": "A4", "orientation": "portrait" | "landscape", "top": twips,
//              "bottom": twips}: the bands lie between top and bottom of every sheet;
//   "fonts":  {"<name>": {"name": logical font, "size": points}, ...};
//   "data":   {"table": name}: the detail prints each of its rows, in the table's order;
//   "pageHeader", "detail", "reportFooter": bands {"height": twips, "lines": [...],
//              "rules": [{"x1", "y1", "x2", "y2"}]}; only "detail" is required;
//   a line:   {"x": twips, "y": twips in its band (0 if left out), "align": "left" |
//              "right" ("left" if left out), "font": a name of "fonts", "items": [...]},
//              its items printed one after another from x, or ending at x when the
//              line is right-aligned (a column of numbers whose digits line up);
//   an item:  a literal string, or one of {"field": name} (detail), {"sum": name},
//              {"count": name} (report footer), {"special": "printDate" | "pageNumber"},
//              with "format" ("##,##0") for numbers and "maxChars" for a field.
// Fields are matched to the table's by name, without regard to letter case. A key the
// format does not know, or one given twice in an object, is a fault, so that a misspelling
// or a forgotten copy never passes unseen.
struct ReportTemplate {
    int orientation = 1;  // PageOp::kPortrait or kLandscape
    int paper = 9;        // PageOp::kPaperA4
    int top = 0;          // the Y of the page header on every sheet
    int bottom = 0;       // no band reaches below this Y
    QString table;        // the table whose rows the detail prints, in the table's order
    ReportBand pageHeader;
    ReportBand detail;
    ReportBand reportFooter;

    // Every item that reads a field of the table, in template order.
    std::vector<const ReportItem*> fieldItems() const;
};

// Reads and checks a template file. A missing file, malformed JSON or a template that
// breaks a rule of the format raises ReportFault naming the file, and for a fault in the
// text its line and the key at fault; a message quotes at most kShownKeyCharacters
// characters of any one key or value of the template.
inline constexpr int kShownKeyCharacters = 40;
ReportTemplate ReadReportTemplate(const QString& path);
ReportTemplate ParseReportTemplate(const QByteArray& json, const QString& path);

} // namespace vantor
