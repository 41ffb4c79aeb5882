// A real number as the equation document writes it: "%.15g" with the
// user's decimal separator.
#pragma once

#include <string>

namespace zv {

std::string GeneralNumber(double value, char decimalSeparator);

}  // namespace zv
