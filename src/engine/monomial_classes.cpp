/*
 * Turns the equivalence test of MonomialWeights into classes and pairs of monomials. Each scan
 * goes through Candidates and confirms each one with Equivalent, because Candidates may return
 * extra columns.
 */
#include "engine/monomial_classes.h"

namespace zv {

MonomialClasses FindClasses(const MonomialWeights& weights)
{
    const int count = weights.Count();
    MonomialClasses classes;
    classes.labels.assign(std::size_t(count), 0);
    int nextLabel = 1;
    std::vector<int> equivalents;
    for (int i = 0; i < count; ++i) {
        equivalents.clear();
        bool opensClass = false;
        for (int j : weights.Candidates(i)) {
            // Only i and its later equivalents are collected. A class opens only if some later
            // equivalent is still unlabelled, and then every collected monomial, labelled or not,
            // takes the new label. Worked example: if 0, 1 and 2 are all equivalent, i = 0 labels
            // {0, 1, 2} as 1; at i = 1, 2 is already labelled, so no class opens.
            if (j < i || !weights.Equivalent(i, j)) continue;
            equivalents.push_back(j);  // i itself included
            if (j > i && classes.labels[std::size_t(j)] == 0) opensClass = true;
        }
        if (!opensClass) continue;
        for (int j : equivalents) classes.labels[std::size_t(j)] = nextLabel;
        ++nextLabel;
    }
    // nextLabel − 1 classes were opened; members fill in ascending order because i ascends.
    classes.members.resize(std::size_t(nextLabel - 1));
    for (int i = 0; i < count; ++i) {
        const int label = classes.labels[std::size_t(i)];
        if (label > 0) classes.members[std::size_t(label - 1)].push_back(i);
    }
    return classes;
}

std::vector<MonomialPair> AutomaticPairs(const MonomialWeights& weights)
{
    const int count = weights.Count();
    std::vector<char> used(std::size_t(count), 0);
    std::vector<MonomialPair> pairs;
    for (int i = 0; i < count; ++i) {
        for (int j : weights.Candidates(i)) {
            // Worked example: if 0, 1 and 2 are equivalent, i = 0 yields (1, 0) and (2, 0); at i =
            // 1, 2 is already used, so nothing more is added.
            if (j <= i || used[std::size_t(j)] || !weights.Equivalent(i, j)) continue;
            pairs.push_back({j, i});
            used[std::size_t(j)] = 1;
        }
    }
    return pairs;
}

std::vector<MonomialPair> ExcludedPairs(const MonomialWeights& weights, const std::vector<int>& labels)
{
    std::vector<MonomialPair> pairs;
    for (int i = 0; i < weights.Count(); ++i) {
        if (labels[std::size_t(i)] != kExcludedLabel) continue;
        // There is no used check here, so an equivalent is paired once with each excluded monomial
        // it matches; labels needs one entry per monomial.
        for (int j : weights.Candidates(i))
            if (j != i && weights.Equivalent(i, j)) pairs.push_back({j, i});
    }
    return pairs;
}

std::string VectorItemText(const NRMat<int>& E, int monomial)
{
    std::string text;
    for (int k = 0; k < E.Cols(); ++k) {
        text += ' ';
        text += std::to_string(E[monomial][k]);
    }
    return text;
}

}  // namespace zv
