#include "TextBoxInk.h"

#include "platform/forms/ControlTable.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/ThaiTextBox.h"
#include "platform/printing/LineFit.h"
#include "platform/printing/PrintFont.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace vantor {
namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

enum class Size { Design, Smaller };

struct BoxCase {
    int heightTwips;
    double points;
    bool bold;
    bool framed;
    const char* text;
    Size size;
};

std::string describe(const BoxCase& c) {
    return std::to_string(c.heightTwips) + " twips" + (c.framed ? "" : " frameless") + ", " +
           std::to_string(c.points) + " pt" + (c.bold ? " bold" : "") + ", \"" + c.text + "\"";
}

// A box of the kit holding the case's text.
struct OneBox {
    QWidget form;
    QLineEdit* box = nullptr;
    explicit OneBox(const BoxCase& c) {
        ControlRow row = ControlRow::textBox("Text1", {0, 0, 1500, c.heightTwips}).withFont(c.points, c.bold);
        if (!c.framed) row = row.frameless();
        const ControlRow rows[] = {row};
        box = buildControls(&form, rows).get<QLineEdit>("Text1");
    }
};

// The heights and fonts the designs use: digits, Latin and Thai without stacked marks keep
// the design font wherever their ink fits in it; Thai with a tone mark over an upper vowel
// and a lower vowel below takes a smaller font only in a box too low for it. The ink of
// every text is inside the frame with a row to spare.
TEST(ThaiTextBoxTest, TheDesignFontStaysForEveryTextThatFitsInIt) {
    const BoxCase cases[] = {
        // The quotation windows' grids.
        {210, 8.25, false, false, "1234.5678", Size::Design},
        {210, 8.25, false, false, "0", Size::Design},
        {210, 8.25, false, false, "NEW BUILDING", Size::Design},
        {210, 8.25, false, false, "Typing gjpqy", Size::Design},
        {210, 8.25, false, false, "ฐานราก", Size::Design},
        {210, 8.25, false, false, "คอนกรีต ลบ.ม.", Size::Design},
        {210, 8.25, false, false, "ตั้งที่ชั้นผู้", Size::Smaller},
        {315, 8.25, false, false, "ตั้งที่ชั้นผู้", Size::Design},
        // The take-off price grid.
        {210, 8.25, false, true, "1234.5678", Size::Design},
        {210, 8.25, false, true, "ฐานราก", Size::Design},
        {210, 8.25, false, true, "ตั้งที่ชั้นผู้", Size::Smaller},
        // The take-off type box (Text11) and the other low boxes.
        {255, 8.25, true, true, "ฐานราก", Size::Design},
        {255, 8.25, true, true, "เสาเข็ม", Size::Design},
        {255, 8.25, true, true, "ผู้", Size::Design},
        {255, 8.25, true, true, "ตั้งที่ชั้นผู้", Size::Smaller},
        {285, 9.75, false, true, "1234.5678", Size::Design},
        {285, 9.75, false, true, "ตั้งที่ชั้นผู้", Size::Smaller},
        // The main window's quantity box (txtUnit) and higher boxes.
        {315, 12, true, true, "1234.5678", Size::Design},
        {315, 12, true, true, "ฐานราก", Size::Design},
        {315, 12, true, true, "ตั้งที่ชั้นผู้", Size::Smaller},
        {315, 8.25, false, true, "ตั้งที่ชั้นผู้", Size::Design},
        {345, 12, false, true, "ตั้งที่ชั้นผู้", Size::Smaller},
        {375, 12, true, true, "ตั้งที่ชั้นผู้", Size::Design},
        {600, 14, true, true, "ตั้งที่ชั้นผู้", Size::Design},
    };
    for (const BoxCase& c : cases) {
        const std::string what = describe(c);
        OneBox one(c);
        const test::TextBoxInk ink = test::measureTextBoxInk(*one.box, u(c.text));
        EXPECT_TRUE(ink.fits()) << what << ": ink on rows " << ink.inkTop << " to " << ink.inkBottom << " of the "
                                << ink.inkRows << " it needs, inside the frame rows " << ink.interiorTop << " to "
                                << ink.interiorBottom << ", at " << ink.font.pointSizeF() << " pt";
        if (c.size == Size::Design) {
            EXPECT_DOUBLE_EQ(ink.font.pointSizeF(), c.points) << what;
        } else {
            EXPECT_LT(ink.font.pointSizeF(), c.points) << what;
        }
        EXPECT_EQ(ink.font.bold(), c.bold) << what;
        EXPECT_EQ(one.box->height(), c.heightTwips / 15) << what;
    }
}

// The font follows the text both ways, whoever changes it: a number after stacked Thai is
// shown as designed and where the design places it again.
TEST(ThaiTextBoxTest, TheFontFollowsTheTextBothWays) {
    OneBox one({210, 8.25, false, false, "", Size::Design});
    QLineEdit& box = *one.box;
    EXPECT_DOUBLE_EQ(box.font().pointSizeF(), 8.25);
    const QString texts[] = {u("1234.5678"), test::kStackedThai, u("1234.5678"), test::kStackedThai, QString()};
    for (const QString& text : texts) {
        box.setText(text);
        const bool stacked = text == test::kStackedThai;
        EXPECT_EQ(box.font().pointSizeF() < 8.25, stacked) << text.toStdString() << ": " << box.font().pointSizeF();
        if (!stacked) {
            EXPECT_EQ(box.textMargins(), QMargins()) << text.toStdString();
        }
    }
    // Typed into the middle of a number, marks above and below bring the font down; taken
    // out again, back up.
    box.setText(u("1234"));
    box.setCursorPosition(2);
    const QString marks = u("ที่ผู้");
    box.insert(marks);
    EXPECT_LT(box.font().pointSizeF(), 8.25);
    for (int i = 0; i < marks.size(); ++i) box.backspace();
    EXPECT_EQ(box.text(), u("1234"));
    EXPECT_DOUBLE_EQ(box.font().pointSizeF(), 8.25);
}

// A box higher than its font's line shows its text at its top, on one line whatever the
// text, so that it starts where a lower box of the same font beside it starts its text
// (where that box shows it unmoved); the marks keep their pixel inside the frame. The pairs
// are those the designs put side by side.
TEST(ThaiTextBoxTest, AHigherBoxShowsItsTextAtItsTopLevelWithALowerOne) {
    struct Pair {
        int lowerTwips, higherTwips;
        bool bold;
        bool framed;
    };
    const Pair pairs[] = {
        {210, 315, false, false},  // the quotation sheet's grid and its tall boxes
        {255, 315, true, true},    // the take-off window's boxes
        {255, 375, true, true},
    };
    const QString texts[] = {u("1234.5678"), u("0"), u("?"), u("คอนกรีต ลบ.ม."), u("ฐานราก"),
                             u("NEW BUILDING gjpqy"), test::kStackedThai};
    for (const Pair& p : pairs) {
        const std::string what = std::to_string(p.lowerTwips) + " and " + std::to_string(p.higherTwips) + " twips" +
                                 (p.bold ? " bold" : "") + (p.framed ? "" : " frameless");
        OneBox lower({p.lowerTwips, 8.25, p.bold, p.framed, "", Size::Design});
        OneBox higher({p.higherTwips, 8.25, p.bold, p.framed, "", Size::Design});
        ASSERT_TRUE(test::isHigherThanItsLine(*higher.box)) << what;
        ASSERT_FALSE(test::isHigherThanItsLine(*lower.box)) << what;
        higher.box->setText(u("0"));
        const QMargins line = higher.box->textMargins();
        for (const QString& text : texts) {
            const std::string which = what + ", \"" + text.toStdString() + "\"";
            const test::TextBoxInk high = test::measureTextBoxInk(*higher.box, text);
            EXPECT_TRUE(high.fits()) << which << ": ink on rows " << high.inkTop << " to " << high.inkBottom;
            EXPECT_DOUBLE_EQ(high.font.pointSizeF(), 8.25) << which;
            higher.box->setText(text);
            EXPECT_EQ(higher.box->textMargins(), line) << which << ": the line moved";
            lower.box->setText(text);
            if (lower.box->textMargins() != QMargins() || lower.box->font().pointSizeF() != 8.25) continue;
            const test::TextBoxInk low = test::measureTextBoxInk(*lower.box, text);
            EXPECT_LE(std::abs(high.inkTop - low.inkTop), 1)
                << which << ": starts on row " << high.inkTop << " of the higher box, on row " << low.inkTop
                << " of the lower";
        }
    }
}

// A line lifted inside a low framed box lets its clip reach into the frame: a selection
// drawn over the whole line must leave the frame as it is.
TEST(ThaiTextBoxTest, ASelectionOfALiftedLineLeavesTheFrameAlone) {
    OneBox one({255, 8.25, true, true, "", Size::Design});
    QLineEdit& box = *one.box;
    one.form.resize(200, 40);
    one.form.show();
    box.setFocus();
    const QImage empty = box.grab().toImage();
    box.setText(u("ฐานราก"));
    ASSERT_LT(box.textMargins().top(), 0) << "the line is not lifted: the case shows nothing";
    box.selectAll();
    const QImage selected = box.grab().toImage();

    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    const QRect interior = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    // The frame's rounded corners may come out a shade darker; a selection's colour is far off.
    auto far = [](QRgb a, QRgb b) {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) >= 40;
    };
    int changed = 0;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            if (!interior.contains(x, y) && far(empty.pixel(x, y), selected.pixel(x, y))) ++changed;
    EXPECT_EQ(changed, 0) << "pixels of the frame drawn over";
}

// The kit's boxes are fitted boxes, whatever their row.
TEST(ThaiTextBoxTest, TheKitMakesEveryTextBoxAFittedBox) {
    QWidget form;
    const ControlRow rows[] = {ControlRow::textBox("Text1", {0, 0, 1500, 210}).withText(test::kStackedThai)};
    const Controls controls = buildControls(&form, rows);
    auto* box = controls.get<ThaiTextBox>("Text1");
    EXPECT_LT(box->font().pointSizeF(), 8.25);
    controls.setText("Text1", u("12"));
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 8.25);
}

// A box with a colour of its own paints it over its whole rectangle as it paints, rather
// than being filled as an opaque widget; without a frame, its style paints nothing under
// it. Either way it must look as a line edit filled by its window would, enabled or not,
// with the focus or without.
TEST(ThaiTextBoxTest, AColouredBoxLooksAsAFilledLineEditWould) {
    const QColor back(200, 240, 200);
    const QColor fore(160, 0, 0);
    // Each box on a window of another colour, which shows wherever a box leaves a pixel unpainted.
    auto blackWindow = [] {
        auto window = std::make_unique<QWidget>();
        window->resize(200, 60);
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, Qt::black);
        window->setPalette(palette);
        window->setAutoFillBackground(true);
        return window;
    };
    for (const bool framed : {false, true}) {
        for (const bool enabled : {true, false}) {
            const auto kit = blackWindow();
            ControlRow row = ControlRow::textBox("Text1", {150, 150, 1500, 300}).withText("12.50").withBack(back).withFore(fore);
            if (!framed) row = row.frameless();
            if (!enabled) row = row.disabled();
            const std::vector<ControlRow> rows{row};
            auto* box = buildControls(kit.get(), rows).get<QLineEdit>("Text1");

            const auto plain = blackWindow();
            QLineEdit filled(plain.get());
            filled.setGeometry(box->geometry());
            filled.setFrame(framed);
            filled.setFont(box->font());
            filled.setTextMargins(box->textMargins());
            filled.setPalette(box->palette());
            filled.setAutoFillBackground(true);
            filled.setText("12.50");
            filled.setCursorPosition(0);
            filled.setEnabled(enabled);
            EXPECT_TRUE(kit->grab(box->geometry()).toImage() == plain->grab(filled.geometry()).toImage())
                << "framed " << framed << ", enabled " << enabled;
        }
    }
}

// The longest numbers the windows show: computed results in exponent form, a typed
// sixteen-digit amount and a grouped count.
const char* const kLongNumbers[] = {"3.04831575064776E+30", "6.09663150129553E+30", "-1.23456789012346E-300",
                                    "1234567890123456", "17,999,999,999,999,999,995"};

// The widths, heights and faces of the windows' boxes, narrow to wide, each built alone on
// a form of its own, in a colour of its own.
struct PlacedBox {
    TwipsRect place;
    double points;
    bool bold;
    bool framed;

    std::string where() const {
        return std::to_string(place.width) + " x " + std::to_string(place.height) + " twips" + (framed ? "" : " frameless");
    }
    ThaiTextBox* buildOn(QWidget& form) const {
        ControlRow row = ControlRow::textBox("Text1", place).withFont(points, bold).withBack(QColor(192, 255, 192));
        if (!framed) row = row.frameless();
        const ControlRow rows[] = {row};
        return buildControls(&form, rows).get<ThaiTextBox>("Text1");
    }
};
const PlacedBox kPlacedBoxes[] = {
    {{0, 0, 615, 210}, 8.25, false, false},   // the quotation sheet's amount cells
    {{0, 0, 1150, 210}, 8.25, false, false},  // the summary's amount column
    {{0, 0, 2000, 210}, 8.25, false, false},  // the quotation sheet's descriptions
    {{0, 0, 735, 255}, 8.25, true, true},     // the take-off type box
    {{0, 0, 735, 375}, 8.25, true, true},     // a framed, bold take-off box
    {{0, 0, 2295, 315}, 9.75, false, true},   // a wide heading box
    {{0, 0, 2415, 375}, 8.25, true, true},    // a heading name
};

// A box that is not being edited shows every digit of a number too wide for it, condensed,
// inside its frame, whatever its width, frame or face; a number that fits keeps the design
// font.
TEST(ThaiTextBoxTest, ALongNumberShowsWholeInsideTheBox) {
    for (const PlacedBox& c : kPlacedBoxes) {
        QWidget form;
        ThaiTextBox* box = c.buildOn(form);
        const std::string where = c.where();
        for (const char* number : kLongNumbers) {
            box->setText(u(number));
            const test::TextBoxLine line = test::measureTextBoxLine(*box);
            EXPECT_TRUE(line.showsWhole())
                << where << ", \"" << number << "\": ink at x " << line.ink.left() << " to " << line.ink.right() << " ("
                << line.ink.width() << " px of " << line.wholeWidth << "), inside the frame x "
                << line.interior.left() << " to " << line.interior.right() << ", in "
                << box->font().pointSizeF() << " pt at " << box->font().stretch() << " %";
            const int stretch = box->font().stretch();  // 0: the face as designed
            EXPECT_TRUE(stretch == 0 || stretch >= kNarrowestScreenStretch) << where << ", \"" << number << "\"";
            EXPECT_GE(box->font().pointSizeF(), kSmallestScreenPoints) << where << ", \"" << number << "\"";
        }
        box->setText(u("0"));
        EXPECT_EQ(box->font(), box->designFont()) << where;
    }
}

// A text (not a number) too wide for a box not being edited keeps the size its height
// gives it, as a printed line does: condensed, and past the narrowest that reads, cut to end
// at the box's edge with the cut mark. Its ink is as high as that of a short text of the same
// letters, and inside the frame. Being edited, the box shows the whole text again.
TEST(ThaiTextBoxTest, ALongTextKeepsItsSizeAndEndsAtTheEdgeWithTheCutMark) {
    // A short text, and a long one of the same words that no box holds even at the narrowest,
    // ending, out of sight, with marks stacked on marks or not.
    const struct {
        const char* word;
        int times;
        const char* tail;
    } texts[] = {{"คอนกรีต", 12, ""}, {"คอนกรีต", 12, " ตั้งที่ชั้นผู้"}, {"ตั้งที่ชั้นผู้", 16, ""}, {"NEW BUILDING", 8, ""}};
    for (const PlacedBox& c : kPlacedBoxes) {
        QWidget form;
        ThaiTextBox* box = c.buildOn(form);
        form.show();
        for (const auto& t : texts) {
            const QString word = u(t.word);
            const QString longText = (word + u(" ")).repeated(t.times).trimmed() + u(t.tail);
            const std::string what = c.where() + ", \"" + t.word + "\" " + std::to_string(t.times) + " times" + t.tail;
            box->setText(word);
            ASSERT_FALSE(box->showsCut()) << what;
            const QFont shortFont = box->font();
            const test::TextBoxLine shortLine = test::measureTextBoxLine(*box);

            box->setText(longText);
            ASSERT_TRUE(box->showsCut()) << what;
            const QString shown = box->shownText();
            EXPECT_TRUE(shown.endsWith(kCutMark)) << what;
            EXPECT_TRUE(longText.startsWith(shown.chopped(kCutMark.size()))) << what << ": \"" << shown.toStdString() << "\"";
            EXPECT_DOUBLE_EQ(box->shownFont().pointSizeF(), shortFont.pointSizeF()) << what;
            EXPECT_EQ(box->shownFont().stretch(), kMinimumPrintStretch) << what;
            const test::TextBoxLine line = test::measureTextBoxLine(*box);
            EXPECT_TRUE(line.interior.contains(line.ink))
                << what << ": ink at x " << line.ink.left() << " to " << line.ink.right() << ", y " << line.ink.top()
                << " to " << line.ink.bottom() << ", inside the frame x " << line.interior.left() << " to "
                << line.interior.right() << ", y " << line.interior.top() << " to " << line.interior.bottom();
            EXPECT_EQ(line.ink.height(), shortLine.ink.height())
                << what << ": the long text's ink is " << line.ink.height() << " px high, the short one's "
                << shortLine.ink.height();

            // Edited, the box holds the whole text, not condensed, every mark inside the frame.
            QApplication::setActiveWindow(&form);
            box->setFocus();
            ASSERT_TRUE(box->hasFocus()) << what;
            EXPECT_FALSE(box->showsCut()) << what;
            EXPECT_EQ(box->shownText(), longText) << what;
            EXPECT_EQ(box->font().stretch(), box->designFont().stretch()) << what;
            EXPECT_TRUE(test::measureTextBoxInk(*box, longText).fits()) << what;
            box->clearFocus();
            EXPECT_TRUE(box->showsCut()) << what;
        }
    }
}

// A text a little too wide for its box is shown whole, condensed no more than it takes.
TEST(ThaiTextBoxTest, ATextALittleTooWideShowsWholeCondensed) {
    QWidget form;
    const ControlRow rows[] = {ControlRow::textBox("Text1", {0, 0, 2000, 210}).frameless()};
    auto* box = buildControls(&form, rows).get<ThaiTextBox>("Text1");
    const QString text = u("งานคอนกรีตเสริมเหล็ก ฐานรากเสาเข็ม");
    ASSERT_GT(QFontMetrics(box->designFont()).horizontalAdvance(text), box->width()) << "the text fits as designed";
    box->setText(text);
    EXPECT_FALSE(box->showsCut());
    EXPECT_GT(box->font().stretch(), kMinimumPrintStretch);
    EXPECT_LT(box->font().stretch(), 100);
    EXPECT_TRUE(test::measureTextBoxLine(*box).showsWhole());
}

} // namespace
} // namespace vantor
