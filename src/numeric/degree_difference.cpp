// Degree difference matrix: for every pair of monomials, the summed absolute
// difference of their weighted degrees under two exponent weightings.
#include "numeric/degree_difference.h"

#include <cmath>

namespace zv {

void DegreeDifferenceMatrix(const NRMat<int>& E, const NRMat<double>& X1, const NRMat<double>& X2, int s,
                            NRMat<double>& D)
{
    const int K = D.Rows();
    const int N = X1.Rows();
    D.Fill(0.0);

    // Weighted degrees of every monomial in the current row of X1 and X2.
    NRVec<double> d1(K);
    NRVec<double> d2(K);
    for (int i = s < 0 ? 0 : s; i < N; ++i) {
        for (int a = 0; a < K; ++a) {
            double sum1 = 0.0;
            double sum2 = 0.0;
            for (int k = 0; k < N; ++k) {
                sum1 += static_cast<double>(E[a][k]) * X1[i][k];
                sum2 += static_cast<double>(E[a][k]) * X2[i][k];
            }
            d1[a] = sum1;
            d2[a] = sum2;
        }
        for (int b = 0; b < K; ++b)
            for (int a = 0; a < K; ++a) D[b][a] = D[b][a] + std::fabs(d1[a] - d2[b]);
    }

    for (int b = 0; b < K; ++b)
        for (int a = 0; a < K; ++a)
            if (std::fabs(D[b][a]) < 1e-10) D[b][a] = 0.0;
}

}  // namespace zv
