#pragma once

#include "common/Numbers.h"
#include "platform/printing/Page.h"

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace vantor {

// Every document prints once with Thai and once with English literals.
enum class PrintLanguage { Thai, English };

// The logical font of every printout; the renderer draws it in an installed Thai face.
inline const QString kPrintFontName = QStringLiteral("CordiaUPC");

// The labels of the project and estimator lines of every printout.
QString ProjectLabel(PrintLanguage language);    // "PROJECT: "
QString EstimatorLabel(PrintLanguage language);  // "Estimator: "

// One item of a printed line, in the characters it prints: a literal or a box's text
// exactly, a whole number or a stored number in its print form (PrintNumberText).
class PrintItem {
public:
    PrintItem(const QString& text) : text_(text) {}                        // NOLINT
    PrintItem(const char16_t* text) : text_(QString::fromUtf16(text)) {}   // NOLINT
    PrintItem(std::int16_t number) : text_(PrintNumberText(number)) {}     // NOLINT
    PrintItem(const StoredNumber& number) : text_(PrintNumberText(number)) {}  // NOLINT
    // Only the value kinds above print: a plain int or double has to say which it is.
    PrintItem(int) = delete;
    PrintItem(double) = delete;

    const QString& text() const { return text_; }

private:
    QString text_;
};

// A line of items placed with its top-left corner at (x, y), in twips.
struct PrintLine {
    int x = 0;
    int y = 0;
    std::vector<PrintItem> items;
};

// Builds the one page of a print command, as the operations a printer performs:
// construction is the start of the document (portrait, A4, the print font at 14 pt),
// End() its end. Positions are twips from the top-left corner of the printable area.
class PrintedPage {
public:
    PrintedPage();

    // The print font at a size in points: name, then size, every time.
    void SetPrintFont(int points);
    // Prints the items one after another, with nothing between them, as one line whose
    // top-left corner is (x, y).
    void PrintAt(int x, int y, std::initializer_list<PrintItem> items);
    void PrintAt(const PrintLine& line);
    void DrawRule(int x1, int y1, int x2, int y2);
    // Ends the document and gives the finished page. Nothing may be added afterwards.
    Page End();

private:
    Page page_;
};

} // namespace vantor
