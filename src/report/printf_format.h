// printf-identical number formatting that ignores the process locale
// (always a decimal point).
#pragma once

#include <string>

namespace zv {

// "%<width>.<precision>g"
std::string FormatG(double value, int width, int precision);
// "%g"
inline std::string FormatG(double value) { return FormatG(value, 0, 6); }
// "%<width>d"
std::string FormatD(long long value, int width = 0);

// Appends "%4.2g" of value to out: the cell of a printed real matrix. Hot.
void AppendCell42g(std::string& out, double value);

}  // namespace zv
