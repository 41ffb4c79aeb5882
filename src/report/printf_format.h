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

// The longest "%4.2g" text: "-1.2e+308".
inline constexpr int kCell42gMaxLength = 9;

// Writes "%4.2g" of value at out (room for kCell42gMaxLength characters) and
// returns the end: the cell of a printed real matrix. Hot.
char* WriteCell42g(char* out, double value);
// The same appended to a string.
void AppendCell42g(std::string& out, double value);

}  // namespace zv
