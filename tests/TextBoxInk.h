#pragma once

#include <QFont>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>

namespace vantor::test {

// Thai with marks stacked above (a vowel and a tone mark on one consonant) and below (a
// lower vowel and a tone mark), as a user types it into a box.
inline const QString kStackedThai = QStringLiteral("ตั้งที่ชั้นผู้");

// Where a text's ink falls in a text box, in the box's pixel rows, against the room inside
// its frame. Measured by drawing: the text is put into the box (so the box fits itself to
// it), then the box (a copy of it in the font and margins it took, as wide as the text) is
// drawn with the text and without it, and the text on its own with nothing to clip it; the
// box gets its own text back.
struct TextBoxInk {
    int inkTop = 0, inkBottom = 0;          // rows the box draws ink on
    int inkRows = 0;                        // rows the text's ink covers when nothing clips it
    int interiorTop = 0, interiorBottom = 0; // the rows inside the frame
    QFont font;                             // the font the box showed the text in
    // Every row of ink is drawn, and a row is left clear above and below it inside the frame.
    bool fits() const {
        return inkBottom - inkTop + 1 == inkRows && inkTop > interiorTop && inkBottom < interiorBottom;
    }
};

TextBoxInk measureTextBoxInk(QLineEdit& box, const QString& text = kStackedThai);

// The font a box shows a text in: any size it fits the text to, or the box's design font.
enum class InFont { AnySize, Design };

// Fails the test for every text box of the form (every QLineEdit of the window's design,
// shown or hidden) that would not show the text with all its marks inside its frame, or
// (InFont::Design) would show it in another font than its design font where it is no wider
// than the box.
// `what` names the window in the message.
void expectTextFitsEveryTextBox(const QWidget* form, const std::string& what, const QString& text = kStackedThai,
                                InFont font = InFont::AnySize);

// Where a box not being edited draws the ink of the text it holds, in the box's pixels,
// against the room inside its frame, and how wide that ink is when nothing cuts it: drawn
// by a box of the same font, colours and margins, as wide as the text needs.
struct TextBoxLine {
    QRect ink;       // empty when the box draws none
    int wholeWidth = 0;
    QRect interior;
    // Every column of the text's ink is drawn, and all of it inside the frame.
    bool showsWhole() const { return ink.width() == wholeWidth && interior.contains(ink); }
};

TextBoxLine measureTextBoxLine(QLineEdit& box);

// Whether a text box is higher inside its frame than its design font's line: such a box
// shows its text at its top.
bool isHigherThanItsLine(const QLineEdit& box);

// Fails the test for every text box of the form that is higher than its line and whose text
// does not start where that of the lower boxes of its row (beside it in the same container,
// with the same top, in a font of the same size) starts, within a pixel: the first row of
// ink of each of the texts, as each box shows it (a lower box lifts or lowers the line of a
// text whose marks or tails would not keep their pixel, or shows it smaller; the higher
// one must follow). Gives the names of the higher boxes that have a row.
// `what` names the window in the message.
QStringList expectHigherBoxesStartLevelWithTheirRows(const QWidget* form, const std::string& what,
                                                     const QStringList& texts);

} // namespace vantor::test
