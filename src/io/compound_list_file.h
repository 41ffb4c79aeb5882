// The compound list file: one trimmed formula per line, CR LF, Windows-1250.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Removes every byte of code 32 or less from both ends.
std::string TrimControl(std::string_view text);

// File bytes for the 20 field texts (UTF-8): non-empty trimmed texts only.
std::string FormatCompoundList(const std::array<std::string, 20>& fields);

// Field texts (UTF-8) from file bytes: cut at the first NUL, lines end at CR,
// LF or CR LF, line k trimmed into field k, at most 20 lines, the rest "".
std::array<std::string, 20> ParseCompoundList(std::string_view bytes);

void SaveCompoundList(const std::string& path, const std::array<std::string, 20>& fields);
std::array<std::string, 20> LoadCompoundList(const std::string& path);

}  // namespace zv
