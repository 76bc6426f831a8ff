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
