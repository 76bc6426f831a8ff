#include "common/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

// Number text goes through std::from_chars / std::to_chars only: they ignore the process
// locale, so a "," decimal locale can never change what is read or shown.

namespace vantor {

NumberFault::NumberFault(Kind kind)
    : std::runtime_error(kind == Kind::Overflow ? "number overflow" : "division by zero"),
      kind_(kind) {}

Checked Checked::check(double result) {
    if (!std::isfinite(result)) throw NumberFault(NumberFault::Kind::Overflow);
    return Checked(result);
}

namespace {

bool isSkipped(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Walks a text as if every blank, tab and line feed had been taken out of it.
class Cursor {
public:
    explicit Cursor(QStringView text) : p_(text.utf16()), end_(p_ + text.size()) { skip(); }
    bool atEnd() const { return p_ == end_; }
    char16_t peek() const { return atEnd() ? u'\0' : *p_; }
    void next() { ++p_; skip(); }

private:
    void skip() { while (p_ != end_ && isSkipped(*p_)) ++p_; }
    const char16_t* p_;
    const char16_t* end_;
};

int hexDigit(char16_t c, int base) {
    int d = -1;
    if (c >= u'0' && c <= u'9') d = c - u'0';
    else if (c >= u'a' && c <= u'f') d = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F') d = c - u'A' + 10;
    return d < base ? d : -1;
}

// &H / &O: an unsigned whole number taken as a 16-bit two's-complement value up to FFFF,
// as a 32-bit one above; beyond 32 bits it is an overflow.
double readRadix(Cursor& c, int base) {
    std::uint64_t v = 0;
    for (int d; (d = hexDigit(c.peek(), base)) >= 0; c.next()) {
        v = v * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
        if (v > 0xFFFFFFFFu) throw NumberFault(NumberFault::Kind::Overflow);
    }
    if (v <= 0xFFFFu) return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

// Exponent digits stop counting here: far beyond any power of ten a text can reach with
// its mantissa (a QString is shorter than this), so the outcome is already decided.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

} // namespace

double ReadNumber(QStringView text) {
    Cursor c(text);
    if (c.peek() == u'&') {
        Cursor after = c;
        after.next();
        const char16_t kind = after.peek();
        if (kind == u'H' || kind == u'h' || kind == u'O' || kind == u'o') {
            after.next();
            return readRadix(after, (kind == u'H' || kind == u'h') ? 16 : 8);
        }
        return 0.0;  // "&" followed by anything else holds no number
    }

    bool negative = false;
    if (c.peek() == u'+' || c.peek() == u'-') {
        negative = c.peek() == u'-';
        c.next();
    }

    // The mantissa is gathered without blanks for from_chars; the decimal exponent of its
    // first significant digit is tracked to tell an overflow from an underflow.
    std::string number;
    bool anyDigit = false;
    bool nonZero = false;
    std::int64_t leadExponent = 0;  // power of ten of the first non-zero digit (mantissa only)
    std::int64_t intDigits = 0;     // integer digits from the first non-zero one
    while (isDigit(c.peek())) {
        const char d = static_cast<char>(c.peek());
        anyDigit = true;
        if (d != '0' || nonZero) {
            nonZero = true;
            ++intDigits;
            number += d;
        }
        c.next();
    }
    if (nonZero) leadExponent = intDigits - 1;
    if (c.peek() == u'.') {
        number += '.';
        c.next();
        std::int64_t position = 0;
        while (isDigit(c.peek())) {
            const char d = static_cast<char>(c.peek());
            anyDigit = true;
            --position;
            if (!nonZero && d != '0') {
                nonZero = true;
                leadExponent = position;
            }
            number += d;
            c.next();
        }
    }
    if (!anyDigit) return 0.0;

    std::int64_t exponent = 0;
    const char16_t e = c.peek();
    if (e == u'E' || e == u'e' || e == u'D' || e == u'd') {
        c.next();
        bool expNegative = false;
        if (c.peek() == u'+' || c.peek() == u'-') {
            expNegative = c.peek() == u'-';
            c.next();
        }
        // Without digits the letter (and its sign) add nothing: "1e" reads 1.
        while (isDigit(c.peek())) {
            if (exponent < kExponentCap) exponent = exponent * 10 + (c.peek() - u'0');
            c.next();
        }
        if (expNegative) exponent = -exponent;
    }

    const double sign = negative ? -1.0 : 1.0;
    if (!nonZero) return sign * 0.0;

    const std::int64_t magnitude = leadExponent + exponent;
    if (magnitude > 400) throw NumberFault(NumberFault::Kind::Overflow);
    if (magnitude < -400) return sign * 0.0;  // underflow reads as 0

    if (number == ".") number = "0";
    if (exponent != 0) {
        number += 'e';
        std::array<char, 24> buf{};
        const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), exponent);
        number.append(buf.data(), r.ptr);
    }

    double value = 0.0;
    const auto r = std::from_chars(number.data(), number.data() + number.size(), value,
                                   std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        if (magnitude > 0) throw NumberFault(NumberFault::Kind::Overflow);
        return sign * 0.0;
    }
    if (r.ec != std::errc()) return 0.0;  // cannot happen: the text was built to the form
    return sign * value;
}

namespace {

// The value rounded to 15 significant digits: the digits without trailing zeros and the
// power of ten of the first one.
struct Decimal {
    char digits[16];
    int count;
    int exponent;
};

Decimal toDecimal15(double magnitude) {
    // "d.dddddddddddddde+XXX"
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
    Decimal d{};
    const char* p = buf;
    d.digits[d.count++] = *p++;
    if (p < r.ptr && *p == '.') ++p;
    while (p < r.ptr && *p != 'e') d.digits[d.count++] = *p++;
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    int exp = 0;
    if (p < r.ptr && *p == 'e') {
        ++p;
        const char* begin = (*p == '+') ? p + 1 : p;
        std::from_chars(begin, r.ptr, exp);
    }
    d.exponent = exp;
    return d;
}

// Writes the display text of a positive finite magnitude; returns the end.
char* formatMagnitude(char* n, double magnitude) {
    const Decimal d = toDecimal15(magnitude);
    if (d.exponent > -5 && d.exponent < 15) {
        if (d.exponent >= 0) {
            for (int i = 0; i <= d.exponent; ++i) *n++ = i < d.count ? d.digits[i] : '0';
            if (d.count > d.exponent + 1) {
                *n++ = '.';
                for (int i = d.exponent + 1; i < d.count; ++i) *n++ = d.digits[i];
            }
        } else {
            *n++ = '0';
            *n++ = '.';
            for (int i = -1; i > d.exponent; --i) *n++ = '0';
            for (int i = 0; i < d.count; ++i) *n++ = d.digits[i];
        }
        return n;
    }
    // Exponent form, as a plain strict parser reads it: mantissa, E, sign, digits.
    *n++ = d.digits[0];
    if (d.count > 1) {
        *n++ = '.';
        for (int i = 1; i < d.count; ++i) *n++ = d.digits[i];
    }
    *n++ = 'E';
    *n++ = d.exponent < 0 ? '-' : '+';
    const int e = d.exponent < 0 ? -d.exponent : d.exponent;
    if (e < 10) *n++ = '0';
    return std::to_chars(n, n + 4, e).ptr;
}

// Results are always checked for being finite, so these texts only show up if a caller
// formats an unchecked value; they are never read back as a number.
const char* nonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return nullptr;
}

constexpr int kTextBuffer = 48;  // "-" + 15 digits + "0." + 4 zeros or "E+308", with room

} // namespace

QString NumberText(double value) {
    if (value == 0.0) return QStringLiteral("0");  // also -0
    if (const char* t = nonFiniteText(value)) return QString::fromLatin1(t);
    char buf[kTextBuffer];
    char* n = buf;
    if (value < 0) *n++ = '-';
    n = formatMagnitude(n, std::fabs(value));
    return QString::fromLatin1(buf, static_cast<qsizetype>(n - buf));
}

QString NumberText(std::int32_t value) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return QString::fromLatin1(buf, static_cast<qsizetype>(r.ptr - buf));
}

QString GroupedNumberText(std::int64_t value) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    const std::string digits(buf, r.ptr);
    const size_t signs = value < 0 ? 1 : 0;
    std::string grouped = digits.substr(0, signs);
    for (size_t i = signs; i < digits.size(); ++i) {
        if (i > signs && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return QString::fromLatin1(grouped.data(), static_cast<qsizetype>(grouped.size()));
}

QString NumberText(const StoredNumber& value) {
    return value.isEmpty() ? QString() : NumberText(value.value());
}

QString PrintNumberText(double value) {
    if (value == 0.0) return QStringLiteral(" 0 ");  // also -0: zero has no sign
    if (const char* t = nonFiniteText(value)) return QString::fromLatin1(t);
    char buf[kTextBuffer];
    buf[0] = value < 0 ? '-' : ' ';
    char* start = buf + 1;
    char* n = formatMagnitude(start, std::fabs(value));
    // A fraction loses the 0 before its point: 0.5 prints ".5".
    if (n - start > 1 && start[0] == '0' && start[1] == '.') {
        std::copy(start + 1, n, start);
        --n;
    }
    *n++ = ' ';
    return QString::fromLatin1(buf, static_cast<qsizetype>(n - buf));
}

QString PrintNumberText(const StoredNumber& value) {
    return value.isEmpty() ? QString() : PrintNumberText(value.value());
}

QString PrintNumberText(std::int32_t value) { return PrintNumberText(static_cast<double>(value)); }

namespace {

// Nearest whole number, an exact half to the even neighbour, whatever the FPU rounding
// mode; the range is checked on the double before any cast.
template <typename Int>
Int roundHalfEven(double value) {
    if (!std::isfinite(value)) throw NumberFault(NumberFault::Kind::Overflow);
    const double lo = std::floor(value);
    const double frac = value - lo;  // exact for every finite double
    double r = lo;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(lo, 2.0) != 0.0)) r = lo + 1.0;
    if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<double>(std::numeric_limits<Int>::max()))
        throw NumberFault(NumberFault::Kind::Overflow);
    return static_cast<Int>(r);
}

} // namespace

std::int16_t RoundToInt16(double value) { return roundHalfEven<std::int16_t>(value); }
std::int32_t RoundToInt32(double value) { return roundHalfEven<std::int32_t>(value); }
double FloorNumber(double value) { return std::floor(value); }

} // namespace vantor
