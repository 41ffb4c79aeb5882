/*
 * Converts the leading decimal integer of a text to int, saturating instead of overflowing.
 */
#include "engine/degree_text.h"

#include <climits>

namespace zv {

int ConvertDegreeText(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;  // magnitude, saturated just past the 32-bit range
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Saturating at INT_MAX + 1 stops overflow on long digit strings and still lets
        // "-2147483648" reach INT_MIN exactly.
        if (value > 1LL + INT_MAX) value = 1LL + INT_MAX;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return int(value);
}

}  // namespace zv
