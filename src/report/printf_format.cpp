// Number formatting identical to printf's "%*.*g" and "%*d" in the C locale,
// built on std::to_chars so that the process locale never changes the output.
#include "report/printf_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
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

void AppendCell42g(std::string& out, double value)
{
    // Whole numbers below 100 in magnitude print as their digits: the common
    // case of the printed matrices, done without the general conversion.
    if (value > -100.0 && value < 100.0) {
        const int whole = int(value);
        if (double(whole) == value) {
            char buffer[4] = {' ', ' ', ' ', ' '};
            int pos = 4;
            int magnitude = whole < 0 ? -whole : whole;
            do {
                buffer[--pos] = char('0' + magnitude % 10);
                magnitude /= 10;
            } while (magnitude != 0);
            if (std::signbit(value)) buffer[--pos] = '-';  // includes negative zero
            out.append(buffer, 4);
            return;
        }
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 2);
    const std::size_t length = std::size_t(result.ptr - buffer);
    if (length < 4) out.append(4 - length, ' ');
    out.append(buffer, length);
}

}  // namespace zv
