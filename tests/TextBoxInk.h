#pragma once

#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <string>

namespace vantor::test {

// Thai with marks stacked above (a vowel and a tone mark on one consonant) and below (a
// lower vowel and a tone mark), as a user types it into a box.
inline const QString kStackedThai = QStringLiteral("ตั้งที่ชั้นผู้");

// Where a text's ink falls in a text box, in the box's pixel rows, against the room inside
// its frame. Measured by drawing: the box (a copy of it, as wide as the text) drawn with
// the text and without it, and the text drawn on its own with nothing to clip it.
struct TextBoxInk {
    int inkTop = 0, inkBottom = 0;          // rows the box draws ink on
    int inkRows = 0;                        // rows the text's ink covers when nothing clips it
    int interiorTop = 0, interiorBottom = 0; // the rows inside the frame
    // Every row of ink is drawn, and a row is left clear above and below it inside the frame.
    bool fits() const {
        return inkBottom - inkTop + 1 == inkRows && inkTop > interiorTop && inkBottom < interiorBottom;
    }
};

TextBoxInk measureTextBoxInk(const QLineEdit& box, const QString& text = kStackedThai);

// Fails the test for every text box of the form (every QLineEdit of the window's design,
// shown or hidden) that would not show the text with all its marks inside its frame.
// `what` names the window in the message.
void expectTextFitsEveryTextBox(const QWidget* form, const std::string& what, const QString& text = kStackedThai);

} // namespace vantor::test
