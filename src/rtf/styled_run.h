// A piece of equation text with one style: what the equation view shows and
// what the RTF reader and writer exchange.
#pragma once

#include <string>
#include <vector>

namespace zv {

enum class VerticalPosition { Baseline, Subscript, Superscript };

struct StyledRun {
    std::string text;  // UTF-8; "\n" alone marks a paragraph break
    VerticalPosition position = VerticalPosition::Baseline;
    bool bold = false;
    bool italic = false;

    bool operator==(const StyledRun&) const = default;
};

using StyledText = std::vector<StyledRun>;

// Plain text of the runs, paragraphs separated by "\n".
std::string PlainText(const StyledText& runs);

}  // namespace zv
