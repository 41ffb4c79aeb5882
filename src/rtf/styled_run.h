// A piece of equation text with one style: what the equation view shows and
// what the RTF reader and writer exchange.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zv {

enum class VerticalPosition { Baseline, Subscript, Superscript };

struct StyledRun {
    std::string text;  // UTF-8; "\n" alone marks a paragraph break
    VerticalPosition position = VerticalPosition::Baseline;
    bool bold = false;
    bool italic = false;
    // Text that is quoted as it stands, such as a compound's formula: the
    // text and LaTeX forms never read its "+", "-" or "=" as operators.
    bool verbatim = false;

    bool operator==(const StyledRun&) const = default;
};

using StyledText = std::vector<StyledRun>;

// The minus sign (U+2212) of charges and of exponents written as fractions.
inline constexpr std::string_view kMinusSign = "\u2212";
// The non-breaking space (U+00A0) that keeps a name beside its "=" and a
// coefficient beside its formula; every text form keeps it unbreakable.
inline constexpr std::string_view kNoBreakSpace = "\u00A0";

// Plain text of the runs, paragraphs separated by "\n".
std::string PlainText(const StyledText& runs);

// The runs cut into paragraphs at every "\n"; the break that closes the last
// paragraph starts no further, empty one.
std::vector<StyledText> SplitParagraphs(const StyledText& runs);

}  // namespace zv
