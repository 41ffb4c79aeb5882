// The legend under the coefficient lines of the equation document: which
// compound each a_i stands for and the polynomial degree of the run, why an
// equation has no term, and which reaction each constant K_j belongs to.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "rtf/styled_run.h"

namespace zv {

// "a₁ = H₂, a₂ = O₂, a₃ = H₂O; stupeň polynomu p = 3" as one paragraph of
// runs, the a_i styled as in the equation and the formulas typeset.
// compounds: the formulas in the order of the run's positions. The spaces
// around each "=" do not break. Each further paragraph given (a hint, the
// reaction lines) follows as it is.
StyledText EquationLegend(const std::vector<std::string>& compounds, int degree,
                          const std::vector<StyledText>& furtherParagraphs = {});

// The equation's runs followed by the legend as paragraphs of their own; the
// document ends with a paragraph break as before.
StyledText WithLegend(StyledText equation, const StyledText& legend);

// How many runs WithLegend adds at most: the legend and its breaks.
inline std::size_t LegendRunCount(const StyledText& legend) { return legend.size() + 2; }

}  // namespace zv
