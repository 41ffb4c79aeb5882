// The equation document as plain Unicode text for pasting anywhere: sub- and
// superscript characters instead of styles, a real minus sign, and spaces
// around the operators.
#pragma once

#include <string>

#include "rtf/styled_run.h"

namespace zv {

// "J = k₂₁₀(a₁²a₂ − L₁²a₃²)", "L₁ = K₁⁻⁰,²⁵": one line per paragraph, no
// line break after the last. Verbatim runs keep their text. A sub- or
// superscript with a character that has no such form is written as "_(…)" or
// "^(…)". The decimal separator stays as it stands; a non-breaking space
// beside an operator keeps that side of it unbreakable.
std::string UnicodeText(const StyledText& runs);

}  // namespace zv
