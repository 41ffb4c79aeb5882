// Matrix inversion in place by Gauss–Jordan elimination with full pivoting;
// the same row operations are applied to a matrix of right-hand sides.
#include "numeric/gauss_jordan.h"

#include <cmath>
#include <utility>

#include "numeric/numeric_error.h"

namespace zv {

void gaussj(NRMat<double>& a, NRMat<double>& b)
{
    const int n = a.Rows();
    const int q = b.Cols();
    NRVec<int> ipiv(n);
    NRVec<int> indxr(n);
    NRVec<int> indxc(n);

    for (int j = 0; j < n; ++j) ipiv[j] = 0;

    for (int i = 0; i < n; ++i) {
        // Full pivot search; with >= the last candidate of largest magnitude wins.
        double big = 0.0;
        int irow = -1;
        int icol = -1;
        for (int j = 0; j < n; ++j) {
            if (ipiv[j] == 1) continue;
            for (int k = 0; k < n; ++k) {
                if (ipiv[k] == 0 && std::fabs(a[j][k]) >= big) {
                    big = std::fabs(a[j][k]);
                    irow = j;
                    icol = k;
                }
            }
        }
        // Only non-numbers in the remaining block leave no candidate at all.
        if (icol < 0) throw NumericError(NumericError::Kind::SingularMatrix);
        ++ipiv[icol];

        // Bring the pivot to the diagonal.
        if (irow != icol) {
            for (int l = 0; l < n; ++l) std::swap(a[irow][l], a[icol][l]);
            for (int l = 0; l < q; ++l) std::swap(b[irow][l], b[icol][l]);
        }
        indxr[i] = irow;
        indxc[i] = icol;
        if (a[icol][icol] == 0.0) throw NumericError(NumericError::Kind::SingularMatrix);

        const double pivinv = 1.0 / a[icol][icol];
        a[icol][icol] = 1.0;
        for (int l = 0; l < n; ++l) a[icol][l] *= pivinv;
        for (int l = 0; l < q; ++l) b[icol][l] *= pivinv;

        for (int ll = 0; ll < n; ++ll) {
            if (ll == icol) continue;
            const double dum = a[ll][icol];
            a[ll][icol] = 0.0;
            for (int l = 0; l < n; ++l) a[ll][l] -= a[icol][l] * dum;
            for (int l = 0; l < q; ++l) b[ll][l] -= b[icol][l] * dum;
        }
    }

    // Undo the column exchanges in reverse order.
    for (int l = n - 1; l >= 0; --l) {
        if (indxr[l] == indxc[l]) continue;
        for (int k = 0; k < n; ++k) std::swap(a[k][indxr[l]], a[k][indxc[l]]);
    }

    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (std::fabs(a[i][j]) < 1e-10) a[i][j] = 0.0;
}

}  // namespace zv
