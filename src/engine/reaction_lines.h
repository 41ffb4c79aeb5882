// Which reaction each equilibrium constant belongs to, in chemical notation:
// "K₁ je rovnovážná konstanta reakce 4 H₂ + 2 O₂ ⇌ 4 H₂O".
#pragma once

#include <string>
#include <vector>

#include "exact/rational_matrix.h"
#include "numeric/nr_containers.h"
#include "rtf/styled_run.h"

namespace zv {

// One paragraph per column j < reactionCount of S (rows: the compounds in
// the order of the run), paragraphs separated by breaks, none after the
// last. With K_j = Π_c a_c^S[c][j] (the mass-action law as the equation
// uses it) the compounds of negative coefficients stand on the left, those
// of positive ones on the right; a coefficient 1 is left out, a compound of
// coefficient 0 is not named. exactS is S exactly: whole coefficients are
// written in all their digits, others as the decimals S holds, in the
// user's decimal convention (0,5). A coefficient keeps to its formula over a
// non-breaking space.
StyledText ReactionLines(const std::vector<std::string>& compounds, const exact::RationalMatrix& exactS,
                         const NRMat<double>& S, int reactionCount, char decimalSeparator);

}  // namespace zv
