// Where a line of the equation document may break. Each term of the equation
// ("+k₁₂₀(a₁a₂−L₁a₃)") is a unit that no line breaks: a line breaks only
// before the sign that starts the next term, wherever styles join the sign to
// the bracket before it. Every other paragraph (the coefficient lines, the
// legend) breaks after a space or before a factor, an italic letter such as
// the K of "K₂⁻¹". The view, printing and the PDF break lines here only.
#pragma once

#include <cstddef>
#include <vector>

#include "rtf/styled_run.h"

namespace zv {

// A place in styled runs: the byte offset in the text of one run.
struct RunPosition {
    std::size_t run = 0;
    std::size_t offset = 0;

    auto operator<=>(const RunPosition&) const = default;
};

// Every place where a line may break, in order: a line may end just before
// it. An equation paragraph is one whose first run is bold (its head "J=");
// its terms begin at a plain "+", "-" or "−" outside brackets. None lies at
// the start of a paragraph; the paragraph breaks themselves are not listed.
std::vector<RunPosition> LineBreakPoints(const StyledText& runs);

}  // namespace zv
