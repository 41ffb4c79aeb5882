// Counting and listing the exponent vectors of all monomials of total degree
// at most p in n variables.
#include "numeric/exponent_combinations.h"

#include <cstdint>

namespace zv {

int CombinationCount(int n, int p)
{
    if (n < 0 || p < 0) return -1;
    // C(n + p, p) = C(n + p, n): build it up over the smaller of the two.
    // Every intermediate value C(big + i, i) is an integer, and c stays at
    // most 32768 before each multiplication, so 64 bits cannot overflow.
    const std::int64_t big = n > p ? n : p;
    const std::int64_t small = n > p ? p : n;
    std::int64_t c = 1;
    for (std::int64_t i = 1; i <= small; ++i) {
        c = c * (big + i) / i;
        if (c > kMaxMonomials) return -1;
    }
    return static_cast<int>(c);
}

int LargestDegree(int n)
{
    // Without variables every degree has one monomial: no largest one.
    if (n < 1) return -1;
    // The count grows with p; one variable allows the most, 32767.
    int p = 0;
    while (CountMonomials(p + 1, n) >= 0) ++p;
    return p;
}

void ExponentCombinations(int n, int p, NRMat<int>& E)
{
    const int K = CombinationCount(n, p);
    if (n < 1 || K < 1) return;
    if (E.Rows() != K || E.Cols() != n) E = NRMat<int>(K, n);

    NRMat<int> work(K, n);
    E.Fill(0);
    work.Fill(0);

    // Column 0 alone: 0, 1, …, p.
    for (int i = 0; i <= p && i < K; ++i) E[i][0] = i;
    int inUse = p + 1;

    // Extend every partial vector by each admissible value of the next
    // exponent, in ascending order; this keeps the rows lexicographic.
    for (int v = 1; v < n; ++v) {
        int w = 0;
        for (int t = 0; t < inUse; ++t) {
            int sum = 0;
            for (int k = 0; k < n; ++k) sum += E[t][k];
            for (int e = 0; e <= p - sum && w < K; ++e) {
                for (int k = 0; k < n; ++k) work[w][k] = E[t][k];
                work[w][v] = e;
                ++w;
            }
        }
        inUse = w;
        E = work;
    }
}

}  // namespace zv
