/*
 * Drives the calculator window through its buttons, opened via the window registry. After each
 * click it checks the Readout label and the dialogs the scripted dialogs record. It also covers
 * state across putting away and reopening, the keys' tab order and captions, and the smaller
 * readout font used for long results. Keys are found by caption through keyWithCaption, or by
 * design name through the fixture's get and click.
 */
#include "WindowFixture.h"

#include "accessories/fcal.h"

#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace vantor {
namespace {

using FcalWindow = test::WindowFixture<fcal, WindowKind::fcal>;

// The key of the calculator that shows the caption.
QPushButton* keyWithCaption(QWidget* form, const QString& caption) {
    // Searches every QPushButton under the form and returns the first whose caption matches, or
    // nullptr when no button shows it.
    for (auto* button : form->findChildren<QPushButton*>())
        if (button->text() == caption) return button;
    return nullptr;
}

QString readout(QWidget* form) { return test::control<QLabel>(form, QStringLiteral("Readout"))->text(); }

// A recorded call counts as the division message only when its kind, text, title and warning icon
// all match.
bool isDivisionMessage(const ScriptedDialogs::Call& call) {
    return call.kind == u"message" && call.text == u"Can't divide by zero" && call.title == u"Calculator" &&
           call.icon == Dialogs::Icon::Warning;
}

// Each row starts from program start; the display after every key in turn. A display
// written "!1." means the division-by-zero message came at that key and after it the
// display shows 1.
struct KeyRow {
    const char* keys;
    const char* displays;
};

// The rows of the model-level key test, plus two that divide by a typed "-0." and by "00.", one of
// them after C.
const std::vector<KeyRow> kRows = {
    {"5 + 3 =", "5. 5. 3. 8"},
    {"1 2 . 5 X 2 =", "1. 12. 12. 12.5 12.5 2. 25"},
    {"2 0 0 + 1 0 % =", "2. 20. 200. 200. 1. 10. 0.1 20"},
    {"1 / 0 =", "1. 1. 0. !1."},
    {"5 + 3 + 2 =", "5. 5. 3. 8 2. 10"},
    {"5 + 3 = 7 X 2 =", "5. 5. 3. 8 7. 7 2. 14"},
    {"5 + 3 = - 2 =", "5. 5. 3. 8 8 2. 6"},
    {"- 5 + 3 =", "-0. -5. -5. 3. -2"},
    {"5 X - 3 =", "5. 5. - -3. -15"},
    {"5 - - 3 =", "5. 5. - -3. 8"},
    {"- - 5", "-0. -0. -5."},
    {"- . 5 X 2 =", "-0. -0. -0.5 -0.5 2. -1"},
    {"0 5 +", "0. 05. 05."},
    {"0 . 1 + 0 . 2 =", "0. 0. 0.1 0.1 0. 0. 0.2 0.3"},
    {"1 / 3 =", "1. 1. 3. 0.333333333333333"},
    {"1 / 3 X 3 =", "1. 1. 3. 0.333333333333333 3. 1"},
    {"1 / 3 = X 3 =", "1. 1. 3. 0.333333333333333 0.333333333333333 3. 0.999999999999999"},
    {"5 + 3 CE 4 =", "5. 5. 3. 0. 4. 9"},
    {"5 + CE =", "5. 5. 0. 0."},
    {"8 + 2 % =", "8. 8. 2. 0.02 0.16"},
    {"5 0 % =", "5. 50. 0.5 0.5"},
    {"5 + 3 % 4 + 2 =", "5. 5. 3. 0.03 4. 4. 2. 2."},
    {"5 + 3 C", "5. 5. 3. 0."},
    {"5 % 3 =", "5. 0.05 3. 0"},
    // A division by zero after C as well, and by "-0." and "00.".
    {"C 4 / - 0 =", "0. 4. 4. - -0. !4."},
    {"4 / 0 0 X 2 =", "4. 4. 0. 00. !4. 2. 8"},
};

TEST(CalculatorWindow, EveryRowShowsItsDisplaysKeyByKey) {
    for (const KeyRow& row : kRows) {
        // A fresh context per row, because operands outlive putting the window away and would
        // otherwise leak between rows.
        test::TestContext t;  // program start
        t.context.windows.OpenSingleWindow(WindowKind::fcal);
        QWidget* form = t.context.windows.instance(WindowKind::fcal)->form();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(readout(form), "0.") << row.keys;

        const QStringList keys = QString::fromLatin1(row.keys).split(u' ');
        const QStringList displays = QString::fromLatin1(row.displays).split(u' ');
        ASSERT_EQ(keys.size(), displays.size()) << row.keys;
        for (qsizetype i = 0; i < keys.size(); ++i) {
            QPushButton* key = keyWithCaption(form, keys[i]);
            ASSERT_NE(key, nullptr) << keys[i].toStdString();
            // Cleared before every click, so any recorded dialog belongs to this one key.
            t.dialogs.calls.clear();
            key->click();
            QString expected = displays[i];
            const bool message = expected.startsWith(u'!');
            if (message) expected.remove(0, 1);
            EXPECT_EQ(readout(form), expected) << row.keys << " at key " << i;
            // This is an assertion, so front() below never reads an empty list.
            ASSERT_EQ(t.dialogs.calls.size(), message ? 1u : 0u) << row.keys << " at key " << i;
            if (message) {
                EXPECT_TRUE(isDivisionMessage(t.dialogs.calls.front()));
            }
        }
    }
}

// The same keys as the second row, sent as mouse clicks through QTest instead of
// QAbstractButton::click: 12.5 times 2 ends at 25.
TEST_F(FcalWindow, MouseClicksComputeTwelveAndAHalfTimesTwo) {
    for (const char* caption : {"1", "2", ".", "5", "X", "2", "="})
        QTest::mouseClick(keyWithCaption(w->form(), QString::fromLatin1(caption)), Qt::LeftButton);
    EXPECT_EQ(text("Readout"), "25");
}

// The operands outlive a put-away; the load step at the next opening resets the rest.
TEST_F(FcalWindow, TheFirstOperandSurvivesPuttingAwayAndOpeningAgain) {
    // This leaves 8 as the first operand before the window is put away.
    for (const char* caption : {"2", "X", "4", "="}) keyWithCaption(w->form(), QString::fromLatin1(caption))->click();
    EXPECT_EQ(text("Readout"), "8");
    // Command1 is the window's exit; the deferred close only lands once events are processed.
    click("Command1");
    test::processEvents();
    EXPECT_FALSE(w->isLoaded());

    open();
    EXPECT_EQ(text("Readout"), "0.");
    EXPECT_EQ(w->calculator().operandCount(), 0);
    // From a reset these keys end at 0 (the last row of the key test). Here they end at 24, so the
    // 8 kept across the reopening takes part in the result.
    const QStringList displays{"5.", "0.05", "3.", "24"};
    int i = 0;
    for (const char* caption : {"5", "%", "3", "="}) {
        keyWithCaption(w->form(), QString::fromLatin1(caption))->click();
        EXPECT_EQ(text("Readout"), displays[i++]);
    }
}

TEST_F(FcalWindow, AResultBeyondTheDoubleRangeIsSaidAndTheFirstOperandStays) {
    // Typed twice and multiplied, this gives 1E+400, beyond the double range. One "Number out of
    // range" dialog follows, and the readout keeps the first operand with its trailing point.
    const QString big = u"1"_qs + QString(200, u'0');
    auto typeBig = [&] {
        keyWithCaption(w->form(), "1")->click();
        for (int i = 0; i < 200; ++i) keyWithCaption(w->form(), "0")->click();
    };
    typeBig();
    // Operator(2) carries the caption X and Operator(4) carries "=", per the captions checked
    // below.
    click("Operator(2)");  // X
    typeBig();
    click("Operator(4)");  // =
    ASSERT_EQ(t.dialogs.calls.size(), 1u);
    EXPECT_EQ(t.dialogs.calls[0].text, "Number out of range");
    EXPECT_EQ(t.dialogs.calls[0].title, "Calculator");
    EXPECT_EQ(text("Readout"), big + u'.');
}

TEST_F(FcalWindow, KeysFollowTheirTabOrderAndEachGroupHasItsCaptions) {
    const QStringList order{"Number(0)", "Number(1)", "Number(2)", "Number(3)", "Number(4)", "Number(5)",
                            "Number(6)", "Number(7)", "Number(8)", "Number(9)", "Cancel", "CancelEntry",
                            "Operator(1)", "Operator(3)", "Operator(2)", "Operator(0)", "Operator(4)", "Percent",
                            "Decimal", "Command1"};
    QWidget* widget = get(order.front());
    for (const QString& next : order.mid(1)) {
        // Walks the focus chain from Number(0), skipping widgets that are not push buttons, and
        // compares each button met with the next name in order.
        widget = widget->nextInFocusChain();
        while (!qobject_cast<QPushButton*>(widget)) widget = widget->nextInFocusChain();
        EXPECT_EQ(widget->objectName(), next);
    }
    for (int i = 0; i < 10; ++i) EXPECT_EQ(text(arrayMemberName("Number", i)), QString::number(i));
    const QStringList operators{"/", "+", "X", "-", "="};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(text(arrayMemberName("Operator", i)), operators[i]);
}

} // namespace
} // namespace vantor

namespace vantor {
namespace {

// The longest results there are (a sign, 15 digits and a three-digit exponent) show whole:
// the display sets a long text smaller, and a short one at its design size again.
TEST_F(FcalWindow, ALongResultShowsWhole) {
    auto press = [&](const QString& caption) { keyWithCaption(w->form(), caption)->click(); };
    // -1 / 3 gives -0.333333333333333. Dividing that by 1 followed by 100 zeros (1E+100) gives a
    // sign, 15 digits and a three-digit exponent.
    for (const char* caption : {"-", "1", "/", "3", "=", "/", "1"}) press(QString::fromLatin1(caption));
    for (int i = 0; i < 100; ++i) press("0");
    press("=");
    auto* readout = get<QLabel>("Readout");
    EXPECT_EQ(readout->text(), "-3.33333333333333E-101");
    // The whole text fits the label's contents width, which needs the font below its 12 pt design
    // size.
    EXPECT_LE(readout->fontMetrics().horizontalAdvance(readout->text()), readout->contentsRect().width());
    EXPECT_LT(readout->font().pointSizeF(), 12);

    // C brings back the short "0.", and with it the bold 12 pt design font.
    press("C");
    EXPECT_EQ(readout->font().pointSizeF(), 12);
    EXPECT_TRUE(readout->font().bold());
}

} // namespace
} // namespace vantor
