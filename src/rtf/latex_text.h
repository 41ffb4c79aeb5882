// The equation document as LaTeX: math for pasting into a paper, and a small
// document of its own that compiles with any LaTeX installation (amsmath).
#pragma once

#include <string>

#include "rtf/styled_run.h"

namespace zv {

// "\mathbf{J} = \mathbf{k}_{210}\left(a_{1}^{2}a_{2} - L_{1}^{2}a_{3}^{2}\right)":
// one line of math per paragraph, no line break after the last. Bold letters
// stay bold; verbatim runs and upright words become \text{…}; a decimal
// comma is written {,} so that TeX does not space it; brackets get \left and
// \right where both halves are present; a fraction in a script becomes
// \frac, the minus sign "−" a minus, "⇌" \rightleftharpoons and "·" \cdot. A
// non-breaking space after an operator is \nobreak (TeX breaks a formula only
// there), one among words ~.
std::string LatexMath(const StyledText& runs);

// The same as display math that pastes into a document body as it is: each
// paragraph that holds anything as "\[ … \]" on a line of its own.
std::string LatexDisplayMath(const StyledText& runs);

// A complete document: each paragraph of the equation as inline math on a
// paragraph of its own, ragged right so that a long equation breaks between
// its terms.
std::string LatexDocument(const StyledText& runs);

}  // namespace zv
