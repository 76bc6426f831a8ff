/*
 * Drives the Calculator model directly, with no window. Each row of kRows gives a key sequence and
 * the display expected after every key. The test presses the keys one at a time on a freshly
 * loaded Calculator. After each key it checks the display, and whether a division-by-zero notice
 * came at exactly that key.
 */
#include "accessories/Calculator.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace vantor {
namespace {

// Each row starts from a reset; the display after every key in turn. A display written
// "!1." means the division-by-zero message came at that key and the display then shows 1.
struct KeyRow {
    // Space-separated captions. C, CE, ".", "%" and digit-led captions go to their own methods,
    // and every other caption goes to operatorKey.
    const char* keys;
    // One display per key. Typed entries keep a trailing point (5.), while computed results drop
    // it (8, 0.1).
    const char* displays;
};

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
};

TEST(CalculatorKeys, EveryRowShowsItsDisplaysKeyByKey) {
    for (const KeyRow& row : kRows) {
        const QStringList keys = QString::fromLatin1(row.keys).split(u' ');
        const QStringList displays = QString::fromLatin1(row.displays).split(u' ');
        // The two lists pair by position, so a row whose counts differ stops the test rather than
        // comparing displays against the wrong keys.
        ASSERT_EQ(keys.size(), displays.size()) << row.keys;
        // A new, loaded Calculator for each row, so no operand or pending operator carries over
        // from the row before.
        Calculator calc;
        calc.load();
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const QString& key = keys[i];
            // Only percent and operatorKey return a notice, so any other key counts as raising no
            // message.
            Calculator::Notice notice = Calculator::Notice::None;
            if (key == u"C") calc.cancel();
            else if (key == u"CE") calc.cancelEntry();
            else if (key == u".") calc.point();
            else if (key == u"%") notice = calc.percent();
            else if (key[0].isDigit()) calc.digit(key);
            else notice = calc.operatorKey(key);
            QString expected = displays[i];
            // For example, "!1." at the "=" of "1 / 0 =" expects the display "1." together with
            // DivisionByZero.
            const bool message = expected.startsWith(u'!');
            if (message) expected.remove(0, 1);
            EXPECT_EQ(calc.display(), expected) << row.keys << " at key " << i;
            // This is checked both ways: a notice where the row marks none fails too.
            EXPECT_EQ(notice == Calculator::Notice::DivisionByZero, message) << row.keys << " at key " << i;
        }
    }
}

} // namespace
} // namespace vantor
