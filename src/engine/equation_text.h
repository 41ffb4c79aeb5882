// The stoichiometric equation J and the coefficients L, as memo lines and as
// the body of the equation's RTF document.
#pragma once

#include <string>
#include <vector>

#include "numeric/nr_containers.h"

namespace zv {

struct ExponentPair {
    std::vector<int> keep;      // t: the monomial keeping its own term (row of VT)
    std::vector<int> excluded;  // x: the excluded monomial it is compared with (row of VX)
};

struct EquationText {
    std::vector<std::string> memoLines;  // from the empty line before "Výsledná rovnice:" on
    std::string rtfBody;                 // UTF-8; framed by RtfDocument
};

// keyCount: the number of key compounds (the size of inverse). L_i is the
// product of K_j raised to column i of the inverse: with K_j the constant of
// reaction j, a^t / a^x = Π_j K_j^(Σ_i inverse[j][i]·(t − x)_i).
// decimalSeparator: used in the exponents of K in the rich text only.
EquationText BuildEquationText(int compoundCount, int keyCount, const std::vector<ExponentPair>& pairs,
                               const NRMat<double>& inverse, char decimalSeparator);

}  // namespace zv
