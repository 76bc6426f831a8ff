#include "accessories/Calculator.h"

#include "common/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace vantor {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Exponent digits stop counting here: far beyond any power of ten a display text can
// reach with its mantissa, so the outcome is already decided.
constexpr long long kExponentCap = 1'000'000'000'000LL;

const QString kMinus = QStringLiteral("-");
const QString kEquals = QStringLiteral("=");
const QString kPercent = QStringLiteral("%");

} // namespace

double ReadDisplayNumber(QStringView text) {
    // Every character of a readable display text is ASCII; anything else holds no number.
    std::string s;
    s.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if (c.unicode() > 0x7F) return 0.0;
        s += static_cast<char>(c.unicode());
    }

    std::size_t i = 0;
    const bool negative = i < s.size() && s[i] == '-';
    if (negative) ++i;

    // The mantissa, with the power of ten of its first non-zero digit, so that a value too
    // large for a double can be told from one too small.
    std::string mantissa;
    bool anyDigit = false;
    bool nonZero = false;
    long long leadExponent = 0;
    long long intDigits = 0;
    for (; i < s.size() && isDigit(s[i]); ++i) {
        anyDigit = true;
        if (s[i] != '0' || nonZero) {
            nonZero = true;
            ++intDigits;
            mantissa += s[i];
        }
    }
    if (nonZero) leadExponent = intDigits - 1;
    if (i < s.size() && s[i] == '.') {
        ++i;
        std::string fraction;
        long long position = 0;
        for (; i < s.size() && isDigit(s[i]); ++i) {
            anyDigit = true;
            --position;
            if (!nonZero && s[i] != '0') {
                nonZero = true;
                leadExponent = position;
            }
            fraction += s[i];
        }
        if (!fraction.empty()) mantissa += '.' + fraction;
    }
    if (!anyDigit) return 0.0;  // the lone "-" (or "", ".") holds no number: it counts as 0

    long long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            expNegative = s[i] == '-';
            ++i;
        }
        if (i == s.size()) return 0.0;  // an exponent needs its digits
        for (; i < s.size() && isDigit(s[i]); ++i)
            if (exponent < kExponentCap) exponent = exponent * 10 + (s[i] - '0');
        if (expNegative) exponent = -exponent;
    }
    if (i != s.size()) return 0.0;  // read whole: anything left over makes it no number

    const double sign = negative ? -1.0 : 1.0;
    if (!nonZero) return sign * 0.0;

    std::string number = mantissa.front() == '.' ? "0" + mantissa : mantissa;
    number += 'e';
    number += std::to_string(exponent);
    double value = 0.0;
    const auto r = std::from_chars(number.data(), number.data() + number.size(), value,
                                   std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range || (r.ec == std::errc() && std::isinf(value))) {
        if (leadExponent + exponent > 0) throw NumberFault(NumberFault::Kind::Overflow);
        return sign * 0.0;  // below the double range: 0
    }
    return sign * value;
}

double OperandValue(const Operand& operand) {
    if (const double* number = std::get_if<double>(&operand)) return *number;
    if (const QString* text = std::get_if<QString>(&operand)) return ReadDisplayNumber(*text);
    return 0.0;
}

QString OperandText(const Operand& operand) {
    if (const double* number = std::get_if<double>(&operand)) return NumberText(*number);
    if (const QString* text = std::get_if<QString>(&operand)) return *text;
    return NumberText(0.0);
}

void Calculator::load() {
    PointEntered = false;
    OperandCount = 0;
    LastKeyKind = KeyKind::NONE;
    PendingOperator = QStringLiteral(" ");
    display_ = QStringLiteral("0.");
}

void Calculator::cancel() {
    display_ = QStringLiteral("0.");
    FirstOperand = 0.0;
    SecondOperand = 0.0;
    load();
}

void Calculator::cancelEntry() {
    display_ = QStringLiteral("0.");
    PointEntered = false;
    LastKeyKind = KeyKind::CE;
}

void Calculator::point() {
    if (LastKeyKind == KeyKind::NEG)
        display_ = QStringLiteral("-0.");
    else if (LastKeyKind != KeyKind::NUMS)
        display_ = QStringLiteral("0.");
    PointEntered = true;
    LastKeyKind = KeyKind::NUMS;
}

void Calculator::digit(const QString& caption) {
    if (LastKeyKind != KeyKind::NUMS) {
        display_ = QStringLiteral(".");
        PointEntered = false;
    }
    if (PointEntered) {
        display_ += caption;
    } else {
        // Digits before the point stand in front of a trailing point: 1, 2 show "12.".
        const qsizetype point = display_.indexOf(u'.');
        display_ = (point < 0 ? display_ : display_.left(point)) + caption + u'.';
    }
    if (LastKeyKind == KeyKind::NEG) display_.prepend(u'-');
    LastKeyKind = KeyKind::NUMS;
}

// The count only ever tells 0, 1, 2 and "more"; it stops at the top of its range rather
// than wrap round to a negative count.
void Calculator::countOperand() {
    if (OperandCount < std::numeric_limits<std::int16_t>::max()) ++OperandCount;
}

Calculator::Notice Calculator::operatorKey(const QString& caption) {
    Notice notice = Notice::None;
    DisplayAtKey = display_;
    if (LastKeyKind == KeyKind::NUMS) countOperand();

    switch (OperandCount) {
    case 0:
        if (caption == kMinus && LastKeyKind != KeyKind::NEG) {
            display_.prepend(u'-');
            LastKeyKind = KeyKind::NEG;
        }
        break;
    case 1:
        FirstOperand = display_;
        if (caption == kMinus && LastKeyKind != KeyKind::NUMS && PendingOperator != kEquals) {
            display_ = kMinus;
            LastKeyKind = KeyKind::NEG;
        }
        break;
    case 2:
        SecondOperand = DisplayAtKey;
        notice = compute();
        display_ = OperandText(FirstOperand);
        OperandCount = 1;
        break;
    default:
        break;  // past two operands nothing is computed until C
    }

    if (LastKeyKind != KeyKind::NEG) {
        LastKeyKind = KeyKind::OPS;
        PendingOperator = caption;
    }
    return notice;
}

// Computes the pending operator into the first operand. Every result is a plain double
// operation; one beyond the double range (or an operand too large to read) leaves the
// first operand as it was, as a division by zero does.
Calculator::Notice Calculator::compute() {
    try {
        double result = 0.0;
        if (PendingOperator == QStringLiteral("+")) {
            const double first = OperandValue(FirstOperand);
            result = first + OperandValue(SecondOperand);
        } else if (PendingOperator == kMinus) {
            const double first = OperandValue(FirstOperand);
            result = first - OperandValue(SecondOperand);
        } else if (PendingOperator == QStringLiteral("X") || PendingOperator == kPercent) {
            const double first = OperandValue(FirstOperand);
            result = first * OperandValue(SecondOperand);
        } else if (PendingOperator == QStringLiteral("/")) {
            const double first = OperandValue(FirstOperand);
            const double second = OperandValue(SecondOperand);
            if (second == 0.0) return Notice::DivisionByZero;
            result = first / second;
        } else if (PendingOperator == kEquals) {
            result = OperandValue(SecondOperand);
        } else {
            return Notice::None;  // no operator pending: the first operand stays
        }
        if (!std::isfinite(result)) return Notice::OutOfRange;
        FirstOperand = result;
        return Notice::None;
    } catch (const NumberFault&) {
        return Notice::OutOfRange;
    }
}

Calculator::Notice Calculator::percent() {
    double value = 0.0;
    try {
        value = ReadDisplayNumber(display_) / 100.0;
    } catch (const NumberFault&) {
        return Notice::OutOfRange;  // a typed number too large to read: the key does nothing
    }
    display_ = NumberText(value);
    LastKeyKind = KeyKind::Ops;
    PendingOperator = kPercent;
    PointEntered = true;
    countOperand();
    return Notice::None;
}

} // namespace vantor
