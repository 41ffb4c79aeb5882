// The earliest rows and columns that raise the rank of the leading ones.
#pragma once

#include "numeric/nr_containers.h"

namespace zv {

// Writes rowIndex[0..r−1] and colIndex[0..r−1], r = MatrixRank(M).
void IndependentRowsAndColumns(const NRMat<double>& M, NRVec<int>& rowIndex, NRVec<int>& colIndex);

// out[i][j] = M[index[i]][j] for i < Rows(out), j < Cols(out).
void SelectRows(const NRMat<double>& M, const NRVec<int>& index, NRMat<double>& out);

}  // namespace zv
