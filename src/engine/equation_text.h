// The stoichiometric equation J and the coefficients L, as memo lines and as
// the styled runs of the equation view.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "numeric/nr_containers.h"
#include "rtf/styled_run.h"

namespace zv {

struct ExponentPair {
    std::vector<int> keep;      // t: the monomial keeping its own term (row of VT)
    std::vector<int> excluded;  // x: the excluded monomial it is compared with (row of VX)
};

struct EquationText {
    std::vector<std::string> memoLines;  // from the empty line before "Výsledná rovnice:" on
    // The equation as the first paragraph, then one paragraph per coefficient
    // line; every paragraph ends with a break.
    StyledText runs;
};

// keyCount: the number of key compounds (the size of inverse). L_i is the
// product of K_j raised to column i of the inverse: with K_j the constant of
// reaction j, a^t / a^x = Π_j K_j^(Σ_i inverse[j][i]·(t − x)_i).
// decimalSeparator: used in the exponents of K in the runs only.
// spareRuns: room kept after the runs, for the legend that follows them.
EquationText BuildEquationText(int compoundCount, int keyCount, const std::vector<ExponentPair>& pairs,
                               const NRMat<double>& inverse, char decimalSeparator, std::size_t spareRuns = 0);

}  // namespace zv
