// Classes of monomials of equal weight under every conserved form, and the
// pairs of monomials that become the terms of the equation.
#pragma once

#include <string>
#include <vector>

#include "engine/monomial_weights.h"
#include "numeric/nr_containers.h"

namespace zv {

inline constexpr int kExcludedLabel = -2;

struct MonomialClasses {
    std::vector<int> labels;  // per monomial: 0 none, 1, 2, … its class, −2 excluded by the user
    std::vector<std::vector<int>> members;  // members[t − 1]: monomials labelled t, ascending
};

// Scans the monomials in order; a monomial that still has an unlabelled
// equivalent after it opens a new class holding itself and all its later
// equivalents.
MonomialClasses FindClasses(const MonomialWeights& weights);

// One pair of monomial indexes: keep (row of VT) and excluded (row of VX).
struct MonomialPair {
    int keep;
    int excluded;
};

// "Automaticky": every monomial with a lower-numbered equivalent is paired
// once, with the lowest such monomial that reaches it first.
std::vector<MonomialPair> AutomaticPairs(const MonomialWeights& weights);

// The user's choices: every monomial labelled −2 is paired with each of its
// equivalents.
std::vector<MonomialPair> ExcludedPairs(const MonomialWeights& weights, const std::vector<int>& labels);

// The text of a monomial in the vector exclusion list: " e0 e1 … ".
std::string VectorItemText(const NRMat<int>& E, int monomial);

}  // namespace zv
