// Picks the rows and columns that first raise the rank of the leading rows
// (columns), and copies chosen rows into a smaller matrix.
#include "numeric/independent_rows.h"

#include "numeric/matrix_rank.h"

namespace zv {

void IndependentRowsAndColumns(const NRMat<double>& M, NRVec<int>& rowIndex, NRVec<int>& colIndex)
{
    const int n = M.Rows();
    const int m = M.Cols();
    const int r = MatrixRank(M);

    // Rank of every leading block of rows, each with its own threshold.
    NRVec<int> rowRank(n);
    for (int i = 0; i < n; ++i) {
        NRMat<double> prefix(i + 1, m);
        for (int k = 0; k <= i; ++k)
            for (int j = 0; j < m; ++j) prefix[k][j] = M[k][j];
        rowRank[i] = MatrixRank(prefix);
    }

    // Rank of every leading block of columns.
    NRVec<int> colRank(m);
    for (int j = 0; j < m; ++j) {
        NRMat<double> prefix(n, j + 1);
        for (int k = 0; k < n; ++k)
            for (int l = 0; l <= j; ++l) prefix[k][l] = M[k][l];
        colRank[j] = MatrixRank(prefix);
    }

    for (int t = 1; t <= r; ++t) {
        for (int i = 0; i < n; ++i) {
            if (rowRank[i] == t) {
                rowIndex[t - 1] = i;
                break;
            }
        }
        for (int j = 0; j < m; ++j) {
            if (colRank[j] == t) {
                colIndex[t - 1] = j;
                break;
            }
        }
    }
}

void SelectRows(const NRMat<double>& M, const NRVec<int>& index, NRMat<double>& out)
{
    const int rows = out.Rows();
    const int cols = out.Cols();
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) out[i][j] = M[index[i]][j];
}

}  // namespace zv
