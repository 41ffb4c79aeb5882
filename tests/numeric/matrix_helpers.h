// Small helpers for building and comparing matrices in the numeric tests.
#pragma once

#include <initializer_list>
#include <vector>

#include "numeric/nr_containers.h"

namespace zv::test {

// Builds an NRMat from nested lists. The column count comes from the first row, so every row must
// have that length, and an empty list gives a 0 x 0 matrix.
inline NRMat<double> Mat(std::initializer_list<std::initializer_list<double>> rows)
{
    const int r = static_cast<int>(rows.size());
    const int c = r > 0 ? static_cast<int>(rows.begin()->size()) : 0;
    NRMat<double> m(r, c);
    int i = 0;
    for (const auto& row : rows) {
        int j = 0;
        for (double x : row) m[i][j++] = x;
        ++i;
    }
    return m;
}

// Copies each row into a nested std::vector so tests can compare whole matrices with == and print
// them on failure.
inline std::vector<std::vector<double>> Rows(const NRMat<double>& m)
{
    std::vector<std::vector<double>> out(static_cast<size_t>(m.Rows()));
    for (int i = 0; i < m.Rows(); ++i) out[static_cast<size_t>(i)].assign(m[i], m[i] + m.Cols());
    return out;
}

// Makes the same copy for integer matrices.
inline std::vector<std::vector<int>> Rows(const NRMat<int>& m)
{
    std::vector<std::vector<int>> out(static_cast<size_t>(m.Rows()));
    for (int i = 0; i < m.Rows(); ++i) out[static_cast<size_t>(i)].assign(m[i], m[i] + m.Cols());
    return out;
}

}  // namespace zv::test
