// Number formatting identical to printf's "%*.*g" and "%*d" in the C locale,
// built on std::to_chars so that the process locale never changes the output;
// the "%4.2g" matrix cells below 100 mostly take integer shortcuts.
#include "report/printf_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace zv {
namespace {

// Appends text padded to width the way printf pads: right-aligned with
// blanks, or left-aligned when the width is negative ("%-*g").
void AppendPadded(std::string& out, const char* text, std::size_t length, int width)
{
    const bool left = width < 0;
    const std::size_t field = width < 0 ? std::size_t(-(long long)width) : std::size_t(width);
    const std::size_t blanks = field > length ? field - length : 0;
    if (!left) out.append(blanks, ' ');
    out.append(text, length);
    if (left) out.append(blanks, ' ');
}

// Writes text right-aligned in a field of 4 characters.
char* WritePadded4(char* out, const char* text, int length)
{
    for (int blank = length; blank < 4; ++blank) *out++ = ' ';
    std::memcpy(out, text, std::size_t(length));
    return out + length;
}

// Writes the "%4.2g" cell of a value whose two significant digits are
// already rounded: digits 10 .. 100 (100 when the rounding carried into the
// next power of ten) and the decimal exponent of the leading digit, -3 .. 1.
char* WriteRounded42g(char* out, bool negative, int digits, int exponent)
{
    if (digits == 100) {  // rounded up to the next power of ten
        digits = 10;
        ++exponent;
    }
    const char first = char('0' + digits / 10);
    const char second = char('0' + digits % 10);

    char text[8];
    int length = 0;
    if (negative) text[length++] = '-';
    if (exponent >= 2) {  // only 1e+02 can come out of this range
        text[length++] = first;
        if (second != '0') {
            text[length++] = '.';
            text[length++] = second;
        }
        text[length++] = 'e';
        text[length++] = '+';
        text[length++] = '0';
        text[length++] = char('0' + exponent);
    } else if (exponent == 1) {
        text[length++] = first;
        text[length++] = second;
    } else if (exponent == 0) {
        text[length++] = first;
        if (second != '0') {
            text[length++] = '.';
            text[length++] = second;
        }
    } else {  // "0.12", "0.012", "0.0012"
        text[length++] = '0';
        text[length++] = '.';
        for (int zero = -1; zero > exponent; --zero) text[length++] = '0';
        text[length++] = first;
        if (second != '0') text[length++] = second;
    }
    return WritePadded4(out, text, length);
}

// Writes "%4.2g" of eighths/8 for 0 < |eighths| < 800, eighths not a
// multiple of 8. The value is exactly thousandths/1000, so rounding to two
// significant digits is done on the exact value, ties to even as printf does
// (12.5 -> "12", 0.375 -> "0.38", 99.5 -> "1e+02").
char* WriteEighths42g(char* out, int eighths)
{
    const bool negative = eighths < 0;
    const int thousandths = (negative ? -eighths : eighths) * 125;  // 125 .. 99875
    // Decimal exponent of the leading digit; the smallest value is 0.125.
    int exponent;
    int unit;  // thousandths per unit of the second significant digit
    if (thousandths >= 10000) {
        exponent = 1;
        unit = 1000;
    } else if (thousandths >= 1000) {
        exponent = 0;
        unit = 100;
    } else {
        exponent = -1;
        unit = 10;
    }
    int digits = thousandths / unit;  // 10 .. 99
    const int rest = thousandths % unit;
    if (rest * 2 > unit || (rest * 2 == unit && digits % 2 == 1)) ++digits;
    return WriteRounded42g(out, negative, digits, exponent);
}

// Writes "%4.2g" of value for 0.001 <= |value| < 100 and returns the end, or
// returns nullptr when value lies too near a rounding tie to decide here.
// The magnitude is scaled by a power of ten into [10, 100): the two
// significant digits are its whole part, rounded by its fraction. The factor
// is exact, so scaling rounds once, by at most half a unit in the last place
// of a number below 100 (about 7e-15); floor and subtraction are exact, so
// the computed fraction is off by less than 1e-14. Only a fraction that close
// to .5 could round the wrong way, and everything within 1e-9 of .5 is left
// to the exact conversion, which also settles true ties (0.0125 is a hair
// above its tie, 12.5 is on it). A scaling that rounds up to exactly 100 is
// left to it as well. The comparisons with 0.1, 0.01 and 0.001 pick the
// exact decimal exponent: each of these doubles is the first double at or
// above its decimal value.
char* WriteScaled42g(char* out, double value)
{
    const double magnitude = std::fabs(value);
    double scaled;
    int exponent;
    if (magnitude >= 10.0) {
        scaled = magnitude;
        exponent = 1;
    } else if (magnitude >= 1.0) {
        scaled = magnitude * 10.0;
        exponent = 0;
    } else if (magnitude >= 0.1) {
        scaled = magnitude * 100.0;
        exponent = -1;
    } else if (magnitude >= 0.01) {
        scaled = magnitude * 1000.0;
        exponent = -2;
    } else if (magnitude >= 0.001) {
        scaled = magnitude * 10000.0;
        exponent = -3;
    } else {
        return nullptr;
    }
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (!(whole >= 10.0 && whole < 100.0) || std::fabs(fraction - 0.5) <= 1e-9) return nullptr;
    return WriteRounded42g(out, std::signbit(value), int(whole) + (fraction > 0.5 ? 1 : 0), exponent);
}

}  // namespace

std::string FormatG(double value, int width, int precision)
{
    // A negative precision counts as omitted, as in printf.
    if (precision < 0) precision = 6;
    std::string out;
    // "%g" never needs more than the significant digits, sign, point, "e-308" and a few leading zeros.
    constexpr std::size_t kStackSize = 64;
    const std::size_t needed = std::size_t(precision) + 32;
    if (needed <= kStackSize) {
        char buffer[kStackSize];
        const auto result = std::to_chars(buffer, buffer + kStackSize, value, std::chars_format::general, precision);
        AppendPadded(out, buffer, std::size_t(result.ptr - buffer), width);
    } else {
        std::vector<char> buffer(needed);
        const auto result =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, precision);
        AppendPadded(out, buffer.data(), std::size_t(result.ptr - buffer.data()), width);
    }
    return out;
}

std::string FormatD(long long value, int width)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string out;
    AppendPadded(out, buffer, std::size_t(result.ptr - buffer), width);
    return out;
}

char* WriteCell42g(char* out, double value)
{
    if (value > -100.0 && value < 100.0) {
        // Whole numbers below 100 in magnitude print as their digits: the common
        // case of the printed matrices, done without the general conversion.
        const int whole = int(value);
        if (double(whole) == value) {
            char* pos = out + 4;
            int magnitude = whole < 0 ? -whole : whole;
            do {
                *--pos = char('0' + magnitude % 10);
                magnitude /= 10;
            } while (magnitude != 0);
            if (std::signbit(value)) *--pos = '-';  // includes negative zero
            while (pos > out) *--pos = ' ';
            return out + 4;
        }
        // Multiples of 1/8 (sums of weights such as 0.5, 2.25 or 0.125) have
        // an exact decimal expansion: eighths * 125 thousandths.
        const double eighths = value * 8.0;  // exact: scaling by a power of two
        if (eighths == std::floor(eighths)) return WriteEighths42g(out, int(eighths));
        // Anything else from 0.001 up, unless it lies at a hair from a tie.
        if (char* end = WriteScaled42g(out, value)) return end;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 2);
    return WritePadded4(out, buffer, int(result.ptr - buffer));
}

void AppendCell42g(std::string& out, double value)
{
    char buffer[kCell42gMaxLength];
    out.append(buffer, std::size_t(WriteCell42g(buffer, value) - buffer));
}

}  // namespace zv
