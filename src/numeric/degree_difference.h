// Full K × K degree difference matrix of monomials under two weightings.
// The engine never builds it (see engine/monomial_weights.h); this is the
// straightforward form the on-demand computation is checked against.
#pragma once

#include "numeric/nr_containers.h"

namespace zv {

// D[b][a] = Σ_{i=s..N−1} |Σ_k E[a][k]·X1[i][k] − Σ_k E[b][k]·X2[i][k]|,
// N = Rows(X1), entries below 1e-10 set to 0. K = Rows(D).
void DegreeDifferenceMatrix(const NRMat<int>& E, const NRMat<double>& X1, const NRMat<double>& X2, int s,
                            NRMat<double>& D);

}  // namespace zv
