// Integer basis of the null space by reduced row echelon form.
#pragma once

#include "numeric/nr_containers.h"

namespace zv {

// A (n × m) is replaced by its reduced row echelon form. The first m − k
// columns of S hold the integer basis, k being the number of pivots found.
// When S has fewer than m rows or fewer than m − k columns it is re-sized to
// m × (m − k) first, so nothing is ever written outside it. Returns k.
int NullSpaceBasis(NRMat<double>& A, NRMat<double>& S);

}  // namespace zv
