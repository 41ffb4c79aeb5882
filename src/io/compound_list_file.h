// The compound list file: one trimmed formula per line, CR LF, Windows-1250.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "io/file_io.h"

namespace zv {

// Removes every byte of code 32 or less from both ends.
std::string TrimControl(std::string_view text);

// File bytes for the 20 field texts (UTF-8): non-empty trimmed texts only.
std::string FormatCompoundList(const std::array<std::string, 20>& fields);

// A compound list as read: the 20 field texts (UTF-8), and how many lines
// after the 20th hold text; those are not loaded.
struct CompoundList {
    std::array<std::string, 20> fields;
    int linesNotLoaded = 0;
};

// The list from file bytes: cut at the first NUL; Windows-1250, or UTF-8
// after a byte order mark (the mark dropped); lines end at CR, LF or CR LF;
// line k trimmed into field k, at most 20 lines, the rest "".
CompoundList ParseCompoundList(std::string_view bytes);

// What the user is told when linesNotLoaded lines were left out.
std::string LinesNotLoadedMessage(int linesNotLoaded);

void SaveCompoundList(const std::string& path, const std::array<std::string, 20>& fields);
// Refuses a file larger than kInputFileLimit; the desktop program reads
// regular files only.
CompoundList LoadCompoundList(const std::string& path, FileKinds kinds = FileKinds::Any);

}  // namespace zv
