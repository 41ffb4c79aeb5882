// Exponent vectors of all monomials of total degree at most p.
#pragma once

#include "numeric/nr_containers.h"

namespace zv {

// Largest number of monomials the system accepts.
inline constexpr int kMaxMonomials = 32768;

// Exact C(n + p, p), or −1 when it exceeds 32768 (or when p < 0 or n < 0).
int CombinationCount(int n, int p);

// The driver's name for the same count, arguments in the order (degree, variables).
inline int CountMonomials(int p, int n) { return CombinationCount(n, p); }

// The largest degree p whose monomials in n ≥ 1 variables the system accepts
// (CountMonomials(p, n) ≤ 32768): 4 for 20 variables, 27 for 4; −1 for n < 1.
int LargestDegree(int n);

// E must be CombinationCount(n, p) × n; rows in lexicographic order,
// column 0 most significant. n ≥ 1, p ≥ 0.
void ExponentCombinations(int n, int p, NRMat<int>& E);

}  // namespace zv
