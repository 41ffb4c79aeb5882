// A compound's formula typeset for the equation document: counts lowered,
// the charge raised with a true minus sign, hydrate parts joined by "·"
// (H₂O, Fe³⁺, HCO₃⁻, CuSO₄·5H₂O, [Fe(CN)₆]⁴⁻).
#pragma once

#include <string_view>

#include "rtf/styled_run.h"

namespace zv {

// The formula as typed in either notation. The letters, brackets and dots
// are quoted runs (no writer reads them as operators); a count after a
// symbol or bracket is a subscript, a count that starts a part stays on the
// baseline; a charge at the end is one superscript, its size (left out when
// 1) before its sign: "SO4--", "SO4^2-" and "SO4-2" all give SO₄²⁻. Text
// that is no formula still comes out whole, only its counts lowered.
StyledText FormulaRuns(std::string_view formula);

}  // namespace zv
