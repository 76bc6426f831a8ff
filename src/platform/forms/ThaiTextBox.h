#pragma once

#include <QFont>
#include <QLineEdit>

namespace vantor {

// A form's text box, which keeps the ink of whatever text it holds inside its frame with a
// pixel to spare at the top and at the bottom, Thai with its marks stacked above and below
// included. The design's boxes are low for the Thai faces installed here (a 210-twip box
// has 14 pixel rows; a vowel and a tone mark above a consonant and a lower vowel below it
// reach one and a third ems), yet hold numbers and plain text most of the time. So the box
// shows every text that fits in its design font in that font, and only while it holds one
// that does not, takes the largest smaller size that fits. A box no higher than its font's
// line centres the line, as a line edit does; a higher one shows it at its top, level with
// the text of the lower boxes beside it. Either way the line is moved, as little as it
// takes, where the ink would not keep its pixel above and below. A box taller than the
// others of its row can be told their height: it then fits and places every text exactly
// as a box of that height would, so that it stands level with them whatever the text. Every change of the text
// (typed, pasted or set by code) fits the box again; the box's geometry stays as designed.
// A box that is not being edited shows its text from its start, as a user reads a value.
// A number wider than the box shows whole, condensed and then smaller (see condensedToFit):
// cut, it would read as another number. Any other text keeps its height's size and is
// condensed as a printed line is, down to the narrowest that reads, and past that ends at
// the box's edge with the printouts' cut mark (see LineFit.h). While the box has the focus
// it shows the whole text as typed, in the height's fit, and scrolls it as any edit box does.
class ThaiTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ThaiTextBox(QWidget* parent = nullptr);

    // Takes the box's font as its design font and fits the box to its text, now and at every
    // change of the text from now on.
    void fitThaiMarks();
    // The font the box shows every text in that fits in it.
    const QFont& designFont() const { return design_; }
    // Whether the box shows its text cut short: not being edited, with a text too wide for it
    // at the narrowest that reads. It then shows shownText() in shownFont().
    bool showsCut() const { return !shown_.isEmpty() && !hasFocus() && text() == shownFor_; }
    QString shownText() const { return showsCut() ? shown_ : text(); }
    QFont shownFont() const { return showsCut() ? shownFont_ : font(); }
    // The height, in pixels, of the lower boxes of the row that this taller box stands
    // level with (0: none, the box is fitted to its own height). Set before fitThaiMarks.
    void setLevelHeight(int pixels) { levelHeight_ = pixels; }

    // A box with a colour of its own fills its whole rectangle with it, the edge its style
    // leaves included. It fills as it paints rather than being an opaque widget: a window
    // then had to cut every such box out of what it painted below them, at every paint,
    // which cost more than painting the boxes.
    void setFillsBackground(bool on) { fillsBackground_ = on; update(); }
    bool fillsBackground() const { return fillsBackground_; }
    // Whether the box's own fill leaves its style nothing to paint under the text: a box
    // without a frame whose whole rectangle is already in its colour.
    bool coversItsPanel() const { return fillsBackground_ && !hasFrame(); }

    // Makes the box of a window that has gone what a new box is: empty, with no history,
    // connections, own font or colours, and every setting a form's rows and windows change
    // back at its default.
    void makeNew();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refit();
    void paintCut();
    QFont design_;
    // The text cut short, as the box shows it while not being edited, and the text it was cut
    // from; the font, margins and line height it is drawn with (the line edit keeps the
    // whole text's, for when it is edited again).
    QString shown_;
    QString shownFor_;
    QFont shownFont_;
    QMargins shownMargins_;
    int shownLineHeight_ = 0;
    bool fitted_ = false;
    bool fillsBackground_ = false;
    int levelHeight_ = 0;
};

} // namespace vantor
