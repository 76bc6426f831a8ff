#include "accessories/Calculator.h"
#include "common/Numbers.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace vantor {
namespace {

TEST(ReadDisplayNumber, ReadsTheWholeTextStrictly) {
    struct Case { QString text; double value; };
    const std::vector<Case> cases = {
        {u"5."_qs, 5},
        {u"05."_qs, 5},
        {u"-0."_qs, 0},
        {u"12.5"_qs, 12.5},
        {u"-0.5"_qs, -0.5},
        {u"0.333333333333333"_qs, 0.333333333333333},
        {u"1E+20"_qs, 1e20},
        {u"-1.5E-07"_qs, -1.5e-7},
        {u"8"_qs, 8},
        // What the lenient reading would take in part is no number here: it counts as 0.
        {u"-"_qs, 0},
        {u""_qs, 0},
        {u"."_qs, 0},
        {u"12abc"_qs, 0},
        {u"1 5"_qs, 0},
        {u"+5"_qs, 0},
        {u"&H1F"_qs, 0},
        {u"1,5"_qs, 0},
        {u"1.2.3"_qs, 0},
        {u"1E"_qs, 0},
        {u"1E-400"_qs, 0},     // below the double range reads as 0
        {u"0.000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "0000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "00000000000000000001"_qs, 0},
    };
    for (const Case& c : cases) {
        const double v = ReadDisplayNumber(c.text);
        EXPECT_EQ(v, c.value) << c.text.toStdString();
    }
    EXPECT_TRUE(std::signbit(ReadDisplayNumber(u"-0.")));
}

TEST(ReadDisplayNumber, ReadsBackEveryTextNumberTextWrites) {
    for (double v : {1e15, 1.5e-5, -2.75e100, 0.1, 123456789012345.0, 4.9e-324, 1.79769313486231e308})
        EXPECT_EQ(ReadDisplayNumber(NumberText(v)), ReadNumber(NumberText(v))) << NumberText(v).toStdString();
}

TEST(ReadDisplayNumber, ANumberBeyondTheDoubleRangeIsAnOverflow) {
    for (const QString& text : {u"1E+400"_qs, u"-1E+309"_qs, QString(400, u'9') + u'.'}) {
        try {
            ReadDisplayNumber(text);
            ADD_FAILURE() << text.toStdString() << ": no fault";
        } catch (const NumberFault& e) {
            EXPECT_EQ(e.kind(), NumberFault::Kind::Overflow);
        }
    }
}

// Presses keys by caption; returns the notices in order.
std::vector<Calculator::Notice> press(Calculator& calc, const QStringList& keys) {
    std::vector<Calculator::Notice> notices;
    for (const QString& key : keys) {
        if (key == u"C") calc.cancel();
        else if (key == u"CE") calc.cancelEntry();
        else if (key == u".") calc.point();
        else if (key == u"%") notices.push_back(calc.percent());
        else if (key.size() == 1 && key[0].isDigit()) calc.digit(key);
        else notices.push_back(calc.operatorKey(key));
    }
    return notices;
}

QStringList repeated(const QString& key, int times) {
    QStringList keys;
    for (int i = 0; i < times; ++i) keys << key;
    return keys;
}

using Notice = Calculator::Notice;

// A lone "-" taken as an operand counts as 0; the window stays usable.
TEST(Calculator, TheLoneMinusReadsAsZero) {
    struct Case { QStringList keys; QString display; };
    const std::vector<Case> cases = {
        {{"5", "+", "-", "=", "3", "="}, "-3"},    // "=" while the sign waits stores "-": 0 + -3
        {{"5", "/", "-", "/", "2", "="}, "0"},     // 0 / -2 shows as 0, never "-0"
        {{"5", "+", "-", "%"}, "0"},               // percent of "-"
        {{"5", "+", "-", "%", "="}, "0"},          // 5 x 0
    };
    for (const Case& c : cases) {
        Calculator calc;
        calc.load();
        const auto notices = press(calc, c.keys);
        EXPECT_EQ(calc.display(), c.display) << c.keys.join(u' ').toStdString();
        for (Notice n : notices) EXPECT_EQ(n, Notice::None) << c.keys.join(u' ').toStdString();
    }
}

// A result beyond the double range is never shown as a number: the key says so and the
// first operand stays, as after a division by zero.
TEST(Calculator, AResultBeyondTheDoubleRangeKeepsTheFirstOperand) {
    Calculator calc;
    calc.load();
    const QStringList big = QStringList{"1"} + repeated("0", 200);  // 1E+200, typed
    const QString bigText = u"1"_qs + QString(200, u'0') + u'.';
    press(calc, big + QStringList{"X"} + big);
    EXPECT_EQ(press(calc, {"="}), std::vector<Notice>{Notice::OutOfRange});
    EXPECT_EQ(calc.display(), bigText);
    EXPECT_EQ(calc.firstOperand(), Operand(bigText));
    EXPECT_EQ(calc.operandCount(), 1);
    EXPECT_EQ(calc.pendingOperator(), u"=");
    // The user goes on from the first operand.
    press(calc, {"X", "2", "="});
    EXPECT_EQ(calc.display(), u"2E+200");

    // A quotient beyond the range as well.
    calc.cancel();
    press(calc, big + QStringList{"/", "."} + repeated("0", 120) + QStringList{"1"});  // 1E+200 / 1E-121
    EXPECT_EQ(press(calc, {"="}), std::vector<Notice>{Notice::OutOfRange});
    EXPECT_EQ(calc.display(), bigText);
}

TEST(Calculator, ATypedNumberTooLargeToReadIsSaidSoAndNothingChanges) {
    Calculator calc;
    calc.load();
    const QString huge = QString(400, u'9') + u'.';
    press(calc, repeated("9", 400));
    EXPECT_EQ(press(calc, {"%"}), std::vector<Notice>{Notice::OutOfRange});
    EXPECT_EQ(calc.display(), huge);
    EXPECT_EQ(calc.operandCount(), 0);

    press(calc, {"+", "1"});
    EXPECT_EQ(press(calc, {"="}), std::vector<Notice>{Notice::OutOfRange});
    EXPECT_EQ(calc.display(), huge);
    // C always leads out.
    press(calc, {"C", "2", "+", "3", "="});
    EXPECT_EQ(calc.display(), u"5");
}

// The count stops at the top of its 16-bit range: it never wraps to a negative count that
// would bring back computing.
TEST(Calculator, TheOperandCountStopsAtItsLimit) {
    Calculator calc;
    calc.load();
    press(calc, {"5", "+", "3"});
    press(calc, repeated("%", 32800));
    EXPECT_EQ(calc.operandCount(), std::numeric_limits<std::int16_t>::max());
    press(calc, {"4", "+", "=", "%", "-"});
    EXPECT_EQ(calc.operandCount(), std::numeric_limits<std::int16_t>::max());
    press(calc, {"4", "="});
    EXPECT_EQ(calc.display(), u"4.");
    press(calc, {"C", "5", "+", "3", "="});
    EXPECT_EQ(calc.display(), u"8");
}

} // namespace
} // namespace vantor
