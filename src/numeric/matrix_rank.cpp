// Numerical rank: the count of singular values above an absolute threshold
// that grows with the larger dimension of the matrix.
#include "numeric/matrix_rank.h"

#include <cmath>

#include "numeric/svd.h"

namespace zv {

void Transpose(const NRMat<double>& A, NRMat<double>& B)
{
    const int rows = A.Rows();
    const int cols = A.Cols();
    for (int i = 0; i < cols; ++i)
        for (int j = 0; j < rows; ++j) B[i][j] = A[j][i];
}

int MatrixRank(const NRMat<double>& A)
{
    const int n = A.Rows();
    const int m = A.Cols();
    const int q = n < m ? n : m;
    NRVec<double> w(q);
    NRMat<double> V(q, q);
    // The decomposed matrix always has at least as many rows as columns.
    if (m > n) {
        NRMat<double> T(m, n);
        Transpose(A, T);
        svdcmp(T, w, V);
    } else {
        NRMat<double> U(A);
        svdcmp(U, w, V);
    }
    const double threshold = 1e-10 * static_cast<double>(n > m ? n : m);
    int rank = 0;
    for (int i = 0; i < q; ++i)
        if (std::fabs(w[i]) > threshold) ++rank;
    return rank;
}

}  // namespace zv
