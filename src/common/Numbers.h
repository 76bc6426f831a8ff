#pragma once

#include <QString>
#include <QStringView>
#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace vantor {

// The one fault of number work: an overflow (of a double or of a whole number) or a
// division by zero. Handlers catch it and act as their window prescribes.
class NumberFault : public std::runtime_error {
public:
    enum class Kind { Overflow, DivisionByZero };
    explicit NumberFault(Kind kind);
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

class Checked;

// A window-level number that is empty until first written. Empty shows and prints as
// nothing and counts as 0 in arithmetic and comparisons.
class StoredNumber {
public:
    StoredNumber() = default;
    StoredNumber(double value) : value_(value) {}  // NOLINT: assignment from a result is the normal use
    StoredNumber(const Checked& value);             // NOLINT: so is a checked result

    bool isEmpty() const { return !value_.has_value(); }
    double value() const { return value_.value_or(0.0); }
    operator double() const { return value(); }    // NOLINT: empty counts as 0

    // Compared by value: an empty number equals 0 (isEmpty() tells the two apart).
    bool operator==(const StoredNumber& other) const { return value() == other.value(); }

private:
    std::optional<double> value_;
};

// Reads the number at the start of a typed text: blanks, tabs and line feeds anywhere are
// skipped; "." is always the decimal point; &H and &O give hexadecimal and octal whole
// numbers; no number reads 0. Throws NumberFault on a value beyond the double range.
double ReadNumber(QStringView text);

// The display text: at most 15 significant digits, no trailing zeros, exponent form for
// very large and very small values, "." as the decimal point.
QString NumberText(double value);
QString NumberText(std::int32_t value);
inline QString NumberText(std::int16_t value) { return NumberText(static_cast<std::int32_t>(value)); }
QString NumberText(const StoredNumber& value);  // empty text when empty

// A whole number with its thousands grouped by ",": 0, 1,502, -32,768 (the pattern
// "##,##0"; "," always, as "." is always the decimal point).
QString GroupedNumberText(std::int64_t value);

// The printed text: a blank (or "-") before, a blank after, no 0 before the point of a
// fraction; nothing for an empty stored number.
QString PrintNumberText(double value);
QString PrintNumberText(const StoredNumber& value);
inline QString PrintNumberText(std::int16_t value) { return PrintNumberText(static_cast<double>(value)); }
QString PrintNumberText(std::int32_t value);  // so that a plain int literal is not ambiguous

// Nearest whole number, an exact half to the even neighbour; NumberFault outside the range.
std::int16_t RoundToInt16(double value);
std::int32_t RoundToInt32(double value);
double FloorNumber(double value);

// A double whose every arithmetic result is checked: a division by zero or a result beyond
// the double range throws NumberFault. Formulas are written with it in the order of their
// products, so that the arithmetic stays exactly that of plain doubles.
class Checked {
public:
    Checked(double value) : v_(value) {}  // NOLINT: mixes freely with doubles
    double value() const { return v_; }
    // Explicit, so that Checked * double always takes the checked operator.
    explicit operator double() const { return v_; }

    friend Checked operator+(Checked a, Checked b) { return check(a.v_ + b.v_); }
    friend Checked operator-(Checked a, Checked b) { return check(a.v_ - b.v_); }
    friend Checked operator*(Checked a, Checked b) { return check(a.v_ * b.v_); }
    friend Checked operator/(Checked a, Checked b) {
        if (b.v_ == 0.0) throw NumberFault(NumberFault::Kind::DivisionByZero);
        return check(a.v_ / b.v_);
    }
    Checked operator-() const { return Checked(-v_); }

    // A Checked mixed with a stored number (an empty one counts as 0): a StoredNumber only
    // reaches Checked through double, two conversions that C++ will not chain by itself.
    template <typename A, typename B>
    static constexpr bool kWithStored = (std::same_as<A, Checked> && std::same_as<B, StoredNumber>) ||
                                        (std::same_as<A, StoredNumber> && std::same_as<B, Checked>);

    template <typename A, typename B> requires kWithStored<A, B>
    friend Checked operator+(const A& a, const B& b) { return Checked(static_cast<double>(a)) + Checked(static_cast<double>(b)); }
    template <typename A, typename B> requires kWithStored<A, B>
    friend Checked operator-(const A& a, const B& b) { return Checked(static_cast<double>(a)) - Checked(static_cast<double>(b)); }
    template <typename A, typename B> requires kWithStored<A, B>
    friend Checked operator*(const A& a, const B& b) { return Checked(static_cast<double>(a)) * Checked(static_cast<double>(b)); }
    template <typename A, typename B> requires kWithStored<A, B>
    friend Checked operator/(const A& a, const B& b) { return Checked(static_cast<double>(a)) / Checked(static_cast<double>(b)); }

private:
    static Checked check(double result);
    double v_;
};

inline StoredNumber::StoredNumber(const Checked& value) : value_(value.value()) {}

} // namespace vantor
