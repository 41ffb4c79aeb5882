// The floating-point route of a run checked step by step against exact
// arithmetic: where a float result fails or disagrees, the exact one takes
// its place, and the run says so in the results.
#pragma once

#include <string>
#include <vector>

#include "chem/compound_table.h"
#include "exact/integer_matrix.h"
#include "exact/rational_matrix.h"
#include "numeric/nr_containers.h"

namespace zv {

// The lines the results get where the exact route took over.
inline constexpr const char* kExactRankLine = "Hodnost matice sloučenin byla spočtena přesně (celá čísla).";
inline constexpr const char* kExactAutomaticMatrixLine =
    "Automatická dovazavmetrická matice byla spočtena přesně (celá čísla).";
inline constexpr const char* kExactKeyCompoundsLine = "Klíčové sloučeniny byly vybrány přesně (zlomky).";
inline constexpr const char* kExactInverseLine = "Inverzní matice byla spočtena přesně (zlomky).";

// The composition matrix A (elements × compounds) as doubles and as integers.
NRMat<double> CompositionMatrix(const CompoundTable& table);
exact::IntegerMatrix ExactCompositionMatrix(const CompoundTable& table);

// The double nearest to each entry.
NRMat<double> NearestDoubles(const exact::IntegerMatrix& matrix);

struct CheckedRank {
    int rank;
    bool exactTookOver;  // the singular values failed or counted another rank
};
CheckedRank CompositionRank(const NRMat<double>& A, const exact::IntegerMatrix& exactA);

struct AutomaticMatrix {
    NRMat<double> S;  // n × reactions; the nearest doubles where an exact entry needs more than 53 bits
    exact::IntegerMatrix exactS;
    bool exactTookOver;  // the float basis did not balance or lacked a reaction
};
// The float basis of the null space of A (reduced row echelon form, scaled
// and snapped to integers) when it balances exactly and has full column
// rank; otherwise the exact basis of the same form with each column in its
// smallest whole numbers. reactions is n − rank(A).
AutomaticMatrix AutomaticStoichiometricMatrix(NRMat<double> A, const exact::IntegerMatrix& exactA, int reactions);

struct KeyCompounds {
    std::vector<int> rows;  // ascending; as many as the rank of S
    bool exactTookOver;     // the float rank or rows differ from the exact ones
};
// The first rows of S that raise the rank of the rows before them. exactS is
// S as the user typed it or as the run computed it.
KeyCompounds FindKeyCompounds(const NRMat<double>& S, const exact::RationalMatrix& exactS);

struct KeyBlockInverse {
    NRMat<double> inverse;
    exact::RationalMatrix exactInverse;
    bool exactTookOver;  // Gauss–Jordan failed, or an entry is off by more than 1e-9 relative
};
// The inverse of the key block B (exactB: the same block exactly). Throws
// NumericError when B is singular or an entry of its inverse lies beyond
// the range of doubles.
KeyBlockInverse InvertKeyBlock(const NRMat<double>& B, const exact::RationalMatrix& exactB);

}  // namespace zv
