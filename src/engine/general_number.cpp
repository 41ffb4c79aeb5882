/*
 * Formats a double with FormatG at 15 significant digits and swaps each '.' for the given
 * separator.
 */
#include "engine/general_number.h"

#include "report/printf_format.h"

namespace zv {

std::string GeneralNumber(double value, char decimalSeparator)
{
    std::string text = FormatG(value, 0, 15);
    for (char& c : text)
        if (c == '.') c = decimalSeparator;
    return text;
}

}  // namespace zv
