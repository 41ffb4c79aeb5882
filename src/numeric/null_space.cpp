// Integer null-space basis: reduction to reduced row echelon form with
// partial pivoting, one basis vector per free column, then scaling by the
// pivot product and snapping to integers with floor(x + 1e-10).
#include "numeric/null_space.h"

#include <cmath>

namespace zv {

namespace {
constexpr double kTolerance = 1e-10;
}

int NullSpaceBasis(NRMat<double>& A, NRMat<double>& S)
{
    const int n = A.Rows();
    const int m = A.Cols();
    const int listSize = n > m ? n : m;
    NRVec<int> pivot(listSize);
    NRVec<int> free(listSize);

    int r = 0;
    int c = 0;
    int k = 0;
    double product = 1.0;
    while (r < n && c < m) {
        // Largest magnitude at or below row r; ties keep the upper row.
        double best = -1.0;
        int p = r;
        for (int i = r; i < n; ++i) {
            if (std::fabs(A[i][c]) > best) {
                best = std::fabs(A[i][c]);
                p = i;
            }
        }
        if (best > kTolerance) {
            pivot[k] = c;
            ++k;
            if (p != r) {
                for (int j = c; j < m; ++j) {
                    const double t = A[p][j];
                    A[p][j] = A[r][j];
                    A[r][j] = t;
                }
            }
            const double pv = A[r][c];
            product = pv * product;
            for (int j = c; j < m; ++j) A[r][j] = A[r][j] / pv;
            for (int i = 0; i < n; ++i) {
                if (i == r) continue;
                const double f = A[i][c];
                for (int j = c; j < m; ++j) A[i][j] = A[i][j] - A[r][j] * f;
            }
            ++r;
            ++c;
        } else {
            for (int i = r; i < n; ++i) A[i][c] = 0.0;
            ++c;
        }
    }

    // Free columns in ascending order.
    int freeCount = 0;
    for (int j = 0, t = 0; j < m; ++j) {
        if (t < k && pivot[t] == j) {
            ++t;
        } else {
            free[freeCount] = j;
            ++freeCount;
        }
    }

    // The caller sizes S from the numerical rank; the reduction may find a
    // different number of pivots, so make room rather than write past S.
    if (S.Rows() < m || S.Cols() < freeCount) S = NRMat<double>(m, freeCount);

    for (int i = 0; i < m; ++i)
        for (int j = 0; j < freeCount; ++j) S[i][j] = 0.0;

    for (int j = 0; j < freeCount; ++j) {
        S[free[j]][j] = 1.0;
        for (int i = 0; i < k; ++i) S[pivot[i]][j] = -A[i][free[j]];
    }

    bool integral = true;
    for (int i = 0; i < m && integral; ++i)
        for (int j = 0; j < freeCount; ++j)
            if (std::floor(S[i][j] + kTolerance) != S[i][j]) {
                integral = false;
                break;
            }

    if (!integral)
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < freeCount; ++j) S[i][j] = S[i][j] * product;

    for (int i = 0; i < m; ++i)
        for (int j = 0; j < freeCount; ++j) S[i][j] = std::floor(S[i][j] + kTolerance);

    return k;
}

}  // namespace zv
