// Numerical rank by singular values, and the transpose it relies on.
#pragma once

#include "numeric/nr_containers.h"

namespace zv {

// Number of singular values strictly above 1e-10 × max(rows, cols).
int MatrixRank(const NRMat<double>& A);

// B must already be Cols(A) × Rows(A).
void Transpose(const NRMat<double>& A, NRMat<double>& B);

}  // namespace zv
