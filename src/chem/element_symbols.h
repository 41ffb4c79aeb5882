// The symbols of the chemical elements of the periodic table.
#pragma once

#include <string_view>

namespace zv {

// True for the symbol of one of the 118 named elements, H … Og (case matters:
// "Co" is cobalt, "CO" two symbols, "CL" none).
bool IsElementSymbol(std::string_view symbol);

}  // namespace zv
