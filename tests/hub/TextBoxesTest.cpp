#include "LabelInk.h"
#include "TestContext.h"
#include "TestDatabase.h"
#include "TextBoxInk.h"

#include "common/WindowRegistry.h"
#include "hub/Order.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/FormLabel.h"
#include "platform/forms/ThaiTextBox.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

// Numbers, Latin and Thai without marks stacked on marks, shown in every box's design font.
const QStringList kPlainTexts{QStringLiteral("1234.5678"), QStringLiteral("NEW BUILDING gjpqy"),
                              QStringLiteral("ฐานราก"), QStringLiteral("คอนกรีต ลบ.ม.")};

void expectEveryTextBoxFits(QWidget* form, const std::string& what) {
    test::expectTextFitsEveryTextBox(form, what);
    for (const QString& text : kPlainTexts) test::expectTextFitsEveryTextBox(form, what, text, test::InFont::Design);
    test::expectHigherBoxesStartLevelWithTheirRows(form, what, kPlainTexts + QStringList{test::kStackedThai});
}

// Runs a check on every window the registry opens and on the main window: the kit makes
// their controls, so a window added later is covered by opening it here.
void onEveryWindow(void (*check)(QWidget* form, const std::string& what)) {
    test::TestContext t;
    for (int k = 0; k < kWindowKindCount; ++k) {
        const auto kind = static_cast<WindowKind>(k);
        t.context.windows.OpenSingleWindow(kind);
        SingleWindow* window = t.context.windows.instance(kind);
        ASSERT_NE(window, nullptr) << "window kind " << k;
        check(window->form(), "window kind " + std::to_string(k));
    }
    t.context.windows.closeAll();

    const test::TestDatabase db;
    Order order(t.context, db.path);
    order.show();
    check(order.form(), "Order");
}

// Thai keeps every mark inside every text box of every window, what fits in a box's design
// font is shown in it, and a box higher than its line shows its text level with the lower
// boxes of its row.
TEST(TextBoxesTest, StackedThaiMarksStayInsideEveryTextBoxOfEveryWindow) { onEveryWindow(expectEveryTextBoxFits); }

// A long text is as readable as a short one, on the quotation sheets and in the main
// window's heading: a box not being edited draws a description or a name too long for it as
// high as a short one of the same words in the box beside it (in the same size, condensed,
// then cut), and inside its frame. Shrunk until it all fitted, a 70-character description
// was drawn 4 to 5 pixels high against 10 for a short one.
TEST(TextBoxesTest, ALongTextIsDrawnAsHighAsAShortOneBesideIt) {
    const QString shortText = QStringLiteral("งานคอนกรีตเสริมเหล็ก");
    // 83 characters, of the short text's words: what the box shows of it inks the same rows.
    const QString longText = (shortText + QLatin1Char(' ')).repeated(4).trimmed();
    auto expectAsHigh = [&](QWidget* form, const char* longBox, const char* shortBox, const std::string& what) {
        auto* tall = test::control<QLineEdit>(form, QString::fromLatin1(longBox));
        auto* low = test::control<QLineEdit>(form, QString::fromLatin1(shortBox));
        ASSERT_TRUE(tall && low) << what;
        tall->setText(longText);
        low->setText(shortText);
        const test::TextBoxLine longLine = test::measureTextBoxLine(*tall);
        const test::TextBoxLine shortLine = test::measureTextBoxLine(*low);
        ASSERT_FALSE(shortLine.ink.isEmpty()) << what;
        EXPECT_EQ(longLine.ink.height(), shortLine.ink.height())
            << what << ": " << longBox << " draws the long text " << longLine.ink.height() << " px high, " << shortBox
            << " the short one " << shortLine.ink.height() << " px";
        EXPECT_TRUE(longLine.interior.contains(longLine.ink))
            << what << ": " << longBox << " draws ink at x " << longLine.ink.left() << " to " << longLine.ink.right()
            << " of its " << longLine.interior.left() << " to " << longLine.interior.right();
    };
    test::TestContext t;
    const struct {
        WindowKind kind;
        const char *longBox, *shortBox;
        const char* what;
    } sheets[] = {{WindowKind::EST, "Text25", "Text26", "the quotation sheet"},
                  {WindowKind::KARV03A, "Text25", "Text26", "the summary quotation"}};
    for (const auto& sheet : sheets) {
        t.context.windows.OpenSingleWindow(sheet.kind);
        expectAsHigh(t.context.windows.instance(sheet.kind)->form(), sheet.longBox, sheet.shortBox, sheet.what);
    }
    t.context.windows.closeAll();

    const test::TestDatabase db;
    Order order(t.context, db.path);
    order.show();
    expectAsHigh(order.form(), "Text6", "Text7", "the main window's heading");
}

// The longest numbers the windows show: computed results in exponent form, a typed
// sixteen-digit amount and a grouped sum.
const QStringList kLongNumbers{QStringLiteral("3.04831575064776E+30"), QStringLiteral("6.09663150129553E+30"),
                               QStringLiteral("-1.23456789012346E-300"), QStringLiteral("1234567890123456"),
                               QStringLiteral("17,999,999,999,999,999,995")};

// Whether a label shows a value: its design caption is a number, or the blank of a counter
// that has none yet.
bool showsValue(const QLabel* label) {
    const QString caption = label->text().trimmed();
    if (caption.isEmpty()) return label->text() == QStringLiteral(" ");
    return std::all_of(caption.begin(), caption.end(), [](QChar c) { return c.isDigit() || c == u'.' || c == u','; });
}

// Whether a number can show whole in a box at all: in the box's face at its narrowest and
// smallest, its advance inside the room a line edit leaves its text. The item boxes of
// the sheets (25 pixels) hold row numbers; a long number typed there is beyond any
// readable face.
bool fitsAtTheNarrowest(const QLineEdit& box, const QString& number) {
    QFont narrowest = qobject_cast<const ThaiTextBox*>(&box)->designFont();
    narrowest.setStretch(kNarrowestScreenStretch);
    narrowest.setPointSizeF(kSmallestScreenPoints);
    return QFontMetrics(narrowest).horizontalAdvance(number) + 8 < box.width();
}

// Every box not being edited and every value label of a window shows each long number
// (that a readable face can hold in the box) whole: every digit, inside the box's frame, or for a label that grows with its caption
// inside its container and off every control beside it.
void expectLongNumbersShowWhole(QWidget* form, const std::string& what) {
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
        if (box->objectName().isEmpty() || box->objectName().startsWith(QLatin1String("qt_"))) continue;
        const QString held = box->text();
        for (const QString& number : kLongNumbers) {
            if (!fitsAtTheNarrowest(*box, number)) continue;
            box->setText(number);
            const test::TextBoxLine line = test::measureTextBoxLine(*box);
            EXPECT_TRUE(line.showsWhole()) << what << ": " << box->objectName().toStdString() << " \""
                                           << number.toStdString() << "\" draws " << line.ink.width() << " of "
                                           << line.wholeWidth << " px of ink, at x " << line.ink.left() << " to "
                                           << line.ink.right() << " of its " << line.interior.left() << " to "
                                           << line.interior.right();
        }
        box->setText(held);
    }
    // A fixed-size display sizes its own text (the calculator's has its own test).
    for (FormLabel* label : form->findChildren<FormLabel*>()) {
        if (!label->autoSize() || !showsValue(label)) continue;
        const QString held = label->text();
        for (const QString& number : kLongNumbers) {
            label->setCaption(number);
            test::expectCaptionsShowWhole({label}, what);
        }
        label->setCaption(held);
    }
}

TEST(TextBoxesTest, LongNumbersShowWholeInEveryBoxAndValueLabelOfEveryWindow) {
    onEveryWindow(expectLongNumbersShowWhole);
}

} // namespace
} // namespace vantor
