// The polynomial degree typed as text: the C library's decimal-to-long
// reading (leading blanks, optional sign, digits up to the first other
// character, 0 without digits), clamped to the 32-bit range.
#pragma once

#include <string_view>

namespace zv {

int ConvertDegreeText(std::string_view text);

}  // namespace zv
