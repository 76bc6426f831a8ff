/*
 * Tests the number rules of the Numbers module. ReadNumber is a lenient reader that stops at the
 * first character it cannot use and faults only on overflow. NumberText shows up to 15 significant
 * digits and switches to an E form beyond fixed range, and PrintNumberText pads that text for
 * printing. RoundToInt16 and RoundToInt32 round half to even and fault when out of range.
 * StoredNumber can be empty and counts as zero in arithmetic, while Checked arithmetic faults on
 * division by zero and overflow. ExpectFault runs a call and checks the kind of NumberFault it
 * throws, and GlobalLocale lets one test switch the process locale and get it back.
 */
#include "common/Numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <random>
#include <string>
#include <vector>

namespace vantor {
namespace {

using Kind = NumberFault::Kind;

// A call that returns records a failure. A NumberFault is caught and its kind is compared, while
// any other exception passes through to gtest.
template <typename F>
void ExpectFault(F&& f, Kind kind, const std::string& what) {
    try {
        f();
        ADD_FAILURE() << what << ": no fault";
    } catch (const NumberFault& e) {
        EXPECT_EQ(e.kind(), kind) << what;
    }
}

// Spaces, tabs and line feeds inside a number are skipped, but any other character ends it, so
// "1,500" reads 1. With &H and &O, up to four significant digits read as a 16-bit value and up to
// eight as a 32-bit one. So &HFFFF is -1 while &H10000 stays 65536, and &O18 stops at the 8 and
// reads 1.
TEST(ReadNumber, ReadsTheLenientForm) {
    struct Case { QString text; double value; };
    const std::vector<Case> cases = {
        {u"1 500"_qs, 1500},
        {u"1,500"_qs, 1},
        {u"12abc"_qs, 12},
        {u"4 ม."_qs, 4},
        {u""_qs, 0},
        {u"abc"_qs, 0},
        {u".5"_qs, 0.5},
        {u"-.5"_qs, -0.5},
        {u"- 7"_qs, -7},
        {u"+5"_qs, 5},
        {u"0.20"_qs, 0.2},
        {u"1.2.3"_qs, 1.2},
        {u"1e3"_qs, 1000},
        {u"2.5D-1"_qs, 0.25},
        {u"1d2"_qs, 100},
        {u"1\t2\n3"_qs, 123},                // tabs and line feeds are skipped too
        {u"1\r2"_qs, 1},                     // ...but a carriage return ends the number
        {QString::fromUtf8("1\u00A02"), 1},  // ...and so does a non-breaking space
        {u"1๕"_qs, 1},                       // a Thai digit is no digit
        {u"๕"_qs, 0},
        {u"-"_qs, 0},
        {u"."_qs, 0},
        {u".e5"_qs, 0},                      // no digit before the exponent
        {u"1e"_qs, 1},                       // an exponent letter without digits adds nothing
        {u"1E+"_qs, 1},
        {u"1e-x"_qs, 1},
        {u"5."_qs, 5},
        {u"007"_qs, 7},
        {u"0.e5"_qs, 0},
        {u"1 e 3"_qs, 1000},
        {u"&H1F"_qs, 31},
        {u"&HFFFF"_qs, -1},
        {u"&H8000"_qs, -32768},
        {u"&H10000"_qs, 65536},
        {u"&HFFFFFFFF"_qs, -1},
        {u"&H80000000"_qs, -2147483648.0},
        {u"&h00000000000001f"_qs, 31},       // leading zeros do not count towards 32 bits
        {u"& H 1 f"_qs, 31},
        {u"&H1FG7"_qs, 31},
        {u"&H"_qs, 0},
        {u"&O17"_qs, 15},
        {u"&o177777"_qs, -1},
        {u"&O18"_qs, 1},
        {u"-&H1F"_qs, 0},                    // a sign before &H or &O reads as 0
        {u"+&O17"_qs, 0},
        {u"&X1"_qs, 0},
        {u"1E-400"_qs, 0},                   // underflow reads as 0
        {u"-1E-400"_qs, 0},
        {u"1e-99999999999999999999999"_qs, 0},
        {u"0e99999999999999999999999"_qs, 0},
        {u"4.9406564584124654E-324"_qs, std::numeric_limits<double>::denorm_min()},
        {u"2.2250738585072014e-308"_qs, std::numeric_limits<double>::min()},
        {u"1.7976931348623157E+308"_qs, std::numeric_limits<double>::max()},
    };
    // A NumberFault is caught per case, so one bad case fails alone and the loop goes on.
    for (const Case& c : cases) {
        try {
            EXPECT_EQ(ReadNumber(c.text), c.value) << c.text.toStdString();
        } catch (const NumberFault&) {
            ADD_FAILURE() << c.text.toStdString() << ": unexpected fault";
        }
    }
}

TEST(ReadNumber, LongDigitStrings) {
    const std::string zeros(399, '0');
    // A one followed by three hundred zeros reads exactly as 1e300.
    EXPECT_EQ(ReadNumber(QString::fromStdString("1" + zeros.substr(0, 300))), 1e300);
    // The mantissa here is 1e-400, below the smallest double, yet times 1e399 it reads as 0.1, so
    // the digits are not cut to zero before the exponent is applied.
    EXPECT_EQ(ReadNumber(QString::fromStdString("0." + zeros + "1e399")), 0.1);
    // In the same way 1e399 times 1e-399 gives 1 with no overflow fault on the way.
    EXPECT_EQ(ReadNumber(QString::fromStdString("1" + zeros + "e-399")), 1.0);
    EXPECT_EQ(ReadNumber(QString::fromStdString("0." + zeros + "1")), 0.0);  // 1E-400
    // 400 significant digits still round correctly to the nearest double.
    std::string third = "0.";
    for (int i = 0; i < 400; ++i) third += '3';
    // Four hundred threes after the point read as the double nearest to one third, the same value
    // as 1.0 / 3.0.
    EXPECT_EQ(ReadNumber(QString::fromStdString(third)), 1.0 / 3.0);
}

TEST(ReadNumber, OverflowFaults) {
    // "1" plus 400 zeros is 1e400, beyond the largest double; &H100000000 has nine significant hex
    // digits, and &O40000000000 is 4·8^10 = 2^32, one past 32 bits.
    const std::string zeros(400, '0');
    for (const QString& text : {u"1E400"_qs, u"-1E400"_qs, u"1.8e308"_qs, u"1e99999999999999999999999"_qs,
                                QString::fromStdString("1" + zeros), u"&H100000000"_qs,
                                u"&HFFFFFFFFFF"_qs, u"&O40000000000"_qs}) {
        ExpectFault([&] { ReadNumber(text); }, Kind::Overflow, text.toStdString());
    }
}

// Fifteen significant digits, so 1/3 shows fifteen threes and 0.1 + 0.2 shows 0.3. Values from
// 1e15 up and below 0.0001 take the E form, with a signed exponent of at least two digits, and
// negative zero shows as 0.
TEST(NumberText, DisplayForms) {
    struct Case { double value; const char* text; };
    const Case cases[] = {
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {1.2 * 3, "3.6"},
        {0.5, "0.5"},
        {-0.035, "-0.035"},
        {4, "4"},
        {100, "100"},
        {-1234.5, "-1234.5"},
        {123456789012345.0, "123456789012345"},
        {1e14, "100000000000000"},
        {99999999999999.9, "99999999999999.9"},
        {1e15, "1E+15"},
        {999999999999999.9, "1E+15"},      // rounds up into the exponent form
        {-1e15, "-1E+15"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.0000999999999999999999, "0.0001"},  // rounds up out of the exponent form
        {0.00001, "1E-05"},
        {-0.00001, "-1E-05"},
        {2.5e20, "2.5E+20"},
        {1e100, "1E+100"},
        {1.5e-300, "1.5E-300"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {0.0, "0"},
        {-0.0, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText(c.value).toStdString(), c.text) << c.value;
}

// An empty StoredNumber shows as empty text, while a stored zero shows "0".
TEST(NumberText, WholeAndStoredNumbers) {
    EXPECT_EQ(NumberText(std::int16_t{6}), u"6"_qs);
    EXPECT_EQ(NumberText(std::int16_t{-5}), u"-5"_qs);
    EXPECT_EQ(NumberText(std::int16_t{0}), u"0"_qs);
    EXPECT_EQ(NumberText(std::numeric_limits<std::int16_t>::min()), u"-32768"_qs);
    EXPECT_EQ(NumberText(std::numeric_limits<std::int32_t>::min()), u"-2147483648"_qs);
    EXPECT_EQ(NumberText(std::numeric_limits<std::int32_t>::max()), u"2147483647"_qs);
    EXPECT_EQ(NumberText(StoredNumber{}), QString());
    EXPECT_TRUE(NumberText(StoredNumber{}).isEmpty());
    EXPECT_EQ(NumberText(StoredNumber{0.0}), u"0"_qs);
    EXPECT_EQ(NumberText(StoredNumber{2.5}), u"2.5"_qs);
}

// A non-negative value gets a space where the sign would go, every value gets a trailing space,
// and a zero before the point is dropped, so 0.5 prints " .5 " and -0.5 prints "-.5 ". Whole
// numbers follow the same padding, and an empty stored number prints as empty text.
TEST(PrintNumberText, PrintForms) {
    struct Case { double value; const char* text; };
    const Case cases[] = {
        {0.5, " .5 "},   {-0.5, "-.5 "},       {12, " 12 "},           {0.0, " 0 "},
        {-0.0, " 0 "},   {-0.035, "-.035 "},   {1.5, " 1.5 "},         {-1234.5, "-1234.5 "},
        {1e-5, " 1E-05 "}, {-2.5e20, "-2.5E+20 "}, {1.0 / 3.0, " .333333333333333 "},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintNumberText(c.value).toStdString(), c.text) << c.value;
    EXPECT_EQ(PrintNumberText(StoredNumber{}), QString());
    EXPECT_EQ(PrintNumberText(StoredNumber{0.25}), u" .25 "_qs);
    EXPECT_EQ(PrintNumberText(StoredNumber{0.0}), u" 0 "_qs);
    EXPECT_EQ(PrintNumberText(std::int16_t{-5}), u"-5 "_qs);
    EXPECT_EQ(PrintNumberText(std::int16_t{0}), u" 0 "_qs);
    EXPECT_EQ(PrintNumberText(7), u" 7 "_qs);
}

// Every text the system writes reads back as the value written, and its exponent form is
// one a strict parser (mantissa, E, sign, digits) takes whole.
TEST(NumberText, ReadsBackAsTheValueShown) {
    // The fixed values are ones whose decimal text is not exact in binary, together with the
    // display-form boundaries.
    std::vector<double> values = {0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6,
                                  0.65, 0.7, 0.75, 0.8, 0.035, 1.2, 0.28, 1e15, 1e-5, 2.5e20,
                                  -0.035, 123456789012345.0, 1.23456789012345e-300};
    // A fixed seed gives the same 5000 values on every run.
    std::mt19937_64 rng(20240601);
    for (int i = 0; i < 5000; ++i) {
        // Each value has 1 to 15 digits with a non-zero first digit, an exponent from -30 to 30
        // and a random sign. Fifteen digits at most means the shown text carries every digit.
        const int digits = 1 + static_cast<int>(rng() % 15);
        std::string text = (rng() % 2) ? "-" : "";
        for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + (d == 0 ? 1 + rng() % 9 : rng() % 10));
        text += "e" + std::to_string(static_cast<int>(rng() % 61) - 30);
        double v = 0;
        // from_chars ignores the locale and yields the double nearest the text.
        std::from_chars(text.data(), text.data() + text.size(), v);
        values.push_back(v);
    }
    for (double v : values) {
        const QString shown = NumberText(v);
        EXPECT_EQ(ReadNumber(shown), v) << shown.toStdString();
        const std::string s = shown.toStdString();
        double strict = 0;
        const auto r = std::from_chars(s.data(), s.data() + s.size(), strict);
        // The whole text must be consumed, so a strict parser accepts the E form exactly as
        // written.
        EXPECT_TRUE(r.ec == std::errc() && r.ptr == s.data() + s.size()) << s;
        EXPECT_EQ(strict, v) << s;
    }
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 32767.5 would round to 32768 and
// faults, -32768.5 rounds to -32768 and is kept, and -32768.51 goes to -32769 and faults;
// infinities and NaN fault too.
TEST(RoundToInt, HalfToEvenAndRange) {
    struct Case { double value; int expected; };
    const Case in16[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-0.5, 0}, {2.51, 3}, {-2.51, -3},
        {0.49999999999999994, 0}, {32767.4, 32767}, {-32768.5, -32768}, {-32768.4, -32768},
        {-0.0, 0},
    };
    for (const Case& c : in16) EXPECT_EQ(RoundToInt16(c.value), c.expected) << c.value;
    for (double v : {32767.5, -32768.51, 40000.0, 1e300, std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        ExpectFault([&] { RoundToInt16(v); }, Kind::Overflow, std::to_string(v));
    }

    EXPECT_EQ(RoundToInt32(2.5), 2);
    EXPECT_EQ(RoundToInt32(40000.5), 40000);
    EXPECT_EQ(RoundToInt32(2147483647.4), 2147483647);
    EXPECT_EQ(RoundToInt32(-2147483648.5), std::numeric_limits<std::int32_t>::min());
    for (double v : {2147483647.5, -2147483648.51, 4503599627370497.0, std::numeric_limits<double>::quiet_NaN()}) {
        ExpectFault([&] { RoundToInt32(v); }, Kind::Overflow, std::to_string(v));
    }

    // A whole number read from a box.
    EXPECT_EQ(RoundToInt16(ReadNumber(u"12.5")), 12);
    // 12.5 rounds to 12 and 13.5 to 14, both by half to even.
    EXPECT_EQ(RoundToInt16(ReadNumber(u"13.5")), 14);
    ExpectFault([] { RoundToInt16(ReadNumber(u"40000")); }, Kind::Overflow, "40000");
    // An empty stored number rounds as zero.
    EXPECT_EQ(RoundToInt16(StoredNumber{}), 0);
    EXPECT_EQ(RoundToInt32(StoredNumber{}), 0);
}

TEST(FloorNumber, GreatestWholeNumberNotAbove) {
    EXPECT_EQ(FloorNumber(2.7), 2.0);
    // Rounds toward negative infinity, so -2.5 becomes -3.
    EXPECT_EQ(FloorNumber(-2.5), -3.0);
    EXPECT_EQ(FloorNumber(5.0), 5.0);
    EXPECT_EQ(FloorNumber(-5.0), -5.0);
    EXPECT_EQ(FloorNumber(0.999), 0.0);
}

TEST(StoredNumber, EmptyCountsAsZero) {
    const StoredNumber empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.value(), 0.0);
    EXPECT_EQ((Checked(empty) + empty).value(), 0.0);
    EXPECT_EQ(NumberText(Checked(empty) + empty), u"0"_qs);
    EXPECT_EQ((empty + Checked(2.5)).value(), 2.5);
    EXPECT_EQ((Checked(3.0) * empty).value(), 0.0);
    EXPECT_EQ((empty / Checked(4.0)).value(), 0.0);
    EXPECT_EQ(empty.value(), 0.0);
    EXPECT_NE(empty.value(), 6.0);
    EXPECT_TRUE(empty == StoredNumber(0.0));   // in a comparison empty counts as 0
    EXPECT_FALSE(empty == StoredNumber(6.0));
    EXPECT_TRUE(empty == StoredNumber());
    // Dividing by an empty number is dividing by zero.
    ExpectFault([&] { Checked(4.0) / empty; }, Kind::DivisionByZero, "4 / empty");

    StoredNumber s = empty;
    // Assigning a Checked result gives a non-empty StoredNumber even when both operands were
    // empty.
    s = Checked(empty) + empty;  // a result is never empty
    EXPECT_FALSE(s.isEmpty());
    EXPECT_EQ(NumberText(s), u"0"_qs);
    // 7.5 rounds half to even to 8, and the assignment holds that as the stored value.
    s = RoundToInt16(7.5);      // a 16-bit result is held as that number
    EXPECT_EQ(s.value(), 8.0);
    EXPECT_EQ(NumberText(s), u"8"_qs);
}

TEST(Checked, FaultsOnDivisionByZeroAndOverflow) {
    const double big = std::numeric_limits<double>::max();
    ExpectFault([] { Checked(1.0) / Checked(0.0); }, Kind::DivisionByZero, "1 / 0");
    ExpectFault([] { Checked(0.0) / 0.0; }, Kind::DivisionByZero, "0 / 0");
    ExpectFault([] { Checked(1.0) / -0.0; }, Kind::DivisionByZero, "1 / -0");
    ExpectFault([&] { Checked(big) * 2.0; }, Kind::Overflow, "max * 2");
    ExpectFault([&] { Checked(big) + big; }, Kind::Overflow, "max + max");
    ExpectFault([&] { -Checked(big) - big; }, Kind::Overflow, "-max - max");
    // 1 / 1e-310 is about 1e310, above the largest double near 1.8e308, so it is an overflow
    // rather than a division by zero.
    ExpectFault([&] { Checked(1.0) / 1e-310; }, Kind::Overflow, "1 / tiny");
    ExpectFault([&] { StoredNumber(big) * Checked(10.0); }, Kind::Overflow, "stored max * 10");

    // Underflow is no fault, and checked arithmetic is exactly that of plain doubles.
    EXPECT_EQ((Checked(1e-300) * 1e-300).value(), 0.0);
    EXPECT_EQ((Checked(0.1) + 0.2).value(), 0.1 + 0.2);
    EXPECT_EQ((Checked(1.2) * 3.0 / 7.0).value(), 1.2 * 3.0 / 7.0);
}

// Restores the process locale however the test ends.
class GlobalLocale {
public:
    // setlocale with null only asks for the current name. The name is copied into a string because
    // the C library may reuse that buffer on the next call. The destructor restores both the C and
    // the C++ locale even when the test skips or fails.
    GlobalLocale() : c_(std::setlocale(LC_ALL, nullptr)), cpp_(std::locale()) {}
    ~GlobalLocale() {
        std::setlocale(LC_ALL, c_.c_str());
        std::locale::global(cpp_);
    }
private:
    std::string c_;
    std::locale cpp_;
};

// Takes 64-bit values, so 2147483648, one past the 32-bit maximum, is grouped like any other.
TEST(GroupedNumberText, GroupsThousandsWithCommas) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},           {7, "7"},           {999, "999"},         {1000, "1,000"},
        {1502, "1,502"},    {100000, "100,000"}, {-1000, "-1,000"},   {-32768, "-32,768"},
        {2147483647, "2,147,483,647"},           {2147483648, "2,147,483,648"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(GroupedNumberText(value), QString::fromLatin1(text)) << value;
}

TEST(Numbers, CommaDecimalLocaleChangesNothing) {
    GlobalLocale restore;
    // A skip here still runs restore's destructor.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not available";
    try {
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "de_DE.UTF-8 is not available to the C++ library";
    }
    // Confirms the switch took effect, so the checks below really run under a comma decimal point.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(ReadNumber(u"1.5"), 1.5);
    // The comma still ends the number, as in the C locale.
    EXPECT_EQ(ReadNumber(u"1,5"), 1.0);
    EXPECT_EQ(NumberText(1.5), u"1.5"_qs);
    EXPECT_EQ(NumberText(2.5e20), u"2.5E+20"_qs);
    EXPECT_EQ(PrintNumberText(0.5), u" .5 "_qs);
    EXPECT_EQ(GroupedNumberText(1502), u"1,502"_qs);
}

} // namespace
} // namespace vantor
