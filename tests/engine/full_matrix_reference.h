// The classes and pairs computed straight from the full N × N degree
// difference matrix, scan for scan as the definition reads: the reference
// that the on-demand computation is tested and measured against.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "engine/monomial_classes.h"
#include "numeric/nr_containers.h"

namespace zv::testing {

// The classes, scanned directly over the full matrix.
inline std::vector<int> FullClassLabels(const NRMat<double>& L)
{
    const int N = L.Rows();
    std::vector<int> labels(std::size_t(N), 0);
    int next = 1;
    for (int i = 0; i < N; ++i) {
        int count = 0;
        for (int j = i + 1; j < N; ++j)
            if (std::fabs(L[i][j]) < 1e-10 && labels[std::size_t(j)] == 0) ++count;
        if (count == 0) continue;
        for (int j = i; j < N; ++j)
            if (std::fabs(L[i][j]) < 1e-10) labels[std::size_t(j)] = next;
        ++next;
    }
    return labels;
}

// The automatic pairs with the linear search over the vectors paired so far.
inline std::vector<std::pair<int, int>> FullAutomaticPairs(const NRMat<double>& L)
{
    std::vector<std::pair<int, int>> pairs;  // (keep, excluded)
    for (int i = 0; i < L.Rows(); ++i)
        for (int j = i + 1; j < L.Rows(); ++j) {
            if (!(std::fabs(L[i][j]) < 1e-10)) continue;
            bool seen = false;
            for (const auto& p : pairs) seen = seen || p.first == j;
            if (!seen) pairs.emplace_back(j, i);
        }
    return pairs;
}

inline std::vector<std::pair<int, int>> FullExcludedPairs(const NRMat<double>& L, const std::vector<int>& labels)
{
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < L.Rows(); ++i) {
        if (labels[std::size_t(i)] != kExcludedLabel) continue;
        for (int j = 0; j < L.Rows(); ++j)
            if (j != i && std::fabs(L[i][j]) < 1e-10) pairs.emplace_back(j, i);
    }
    return pairs;
}

}  // namespace zv::testing
