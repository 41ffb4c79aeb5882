// Singular value decomposition A = U · diag(w) · Vᵀ (Golub–Reinsch).
#pragma once

#include "numeric/nr_containers.h"

namespace zv {

// a (m × n) is replaced by U; w gets the n singular values (unsorted, ≥ 0);
// v (n × n) gets V itself. Throws NumericError (NoConvergence) after 30
// passes without convergence for one singular value.
void svdcmp(NRMat<double>& a, NRVec<double>& w, NRMat<double>& v);

double Hypotenuse(double a, double b);
double CopySign(double a, double b);

}  // namespace zv
