// The runs the legend's paragraphs are made of: names in italics with their
// index lowered, as in the equation; words quoted as they stand, so that no
// text form reads their "-" or "=" as operators; an "=" that keeps to its name.
#pragma once

#include <string>

#include "report/printf_format.h"
#include "rtf/styled_run.h"

namespace zv {

// " = " with non-breaking spaces: a name and its value stay on one line.
inline constexpr const char* kNoBreakEquals = "\u00A0=\u00A0";

inline StyledRun PlainRun(std::string text) { return {.text = std::move(text)}; }
inline StyledRun WordsRun(std::string text) { return {.text = std::move(text), .verbatim = true}; }
inline StyledRun ItalicRun(std::string text) { return {.text = std::move(text), .italic = true}; }

// "a₁", "K₂": the letter in italics, then its index lowered.
inline void AppendIndexedName(StyledText& runs, const char* letter, long long index)
{
    runs.push_back(ItalicRun(letter));
    runs.push_back({.text = FormatD(index), .position = VerticalPosition::Subscript});
}

}  // namespace zv
