// The legend under the coefficient lines of the equation document: which
// compound each a_i stands for, and the polynomial degree of the run.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "rtf/styled_run.h"

namespace zv {

// "a₁ = H2, a₂ = O2, a₃ = H2O; stupeň polynomu p = 3" as one paragraph of
// runs, the a_i styled as in the equation. compounds: the formulas in the
// order of the run's positions. The spaces around each "=" do not break.
StyledText EquationLegend(const std::vector<std::string>& compounds, int degree);

// The equation's runs followed by the legend as a paragraph of its own; the
// document ends with a paragraph break as before.
StyledText WithLegend(StyledText equation, const StyledText& legend);

// How many runs WithLegend adds at most: the legend and its breaks.
inline std::size_t LegendRunCount(const StyledText& legend) { return legend.size() + 2; }

}  // namespace zv
