/*
 * Builds the composition matrix both as doubles and as exact integers. It then runs the rank, the
 * null-space basis, the choice of key rows and the key-block inverse in floating point, checking
 * each step against the exact result. Where a float step throws NumericError or disagrees, the
 * exact answer (or its nearest doubles) is returned, with exactTookOver set. The exact values come
 * back in every case, so the next step can check against them in turn.
 */
#include "engine/exact_checks.h"

#include <cmath>
#include <optional>

#include "exact/independent_rows.h"
#include "exact/null_space_basis.h"
#include "numeric/gauss_jordan.h"
#include "numeric/independent_rows.h"
#include "numeric/matrix_rank.h"
#include "numeric/null_space.h"
#include "numeric/numeric_error.h"

namespace zv {
namespace {

// A float inverse entry agrees with the exact one within this relative
// distance; an exact zero must come out as zero.
constexpr double kInverseAgreement = 1e-9;

bool Agrees(double floatValue, double exactValue)
{
    // Worked example: for an exact 2.0 the tolerance is 2e-9, so any float from 1.999999998 to
    // 2.000000002 is accepted.
    return std::fabs(floatValue - exactValue) <= kInverseAgreement * std::fabs(exactValue);
}

// The float basis taken exactly, when it is a basis of the exact null space:
// integer entries, composition × S = 0 in integers, and full column rank.
std::optional<exact::IntegerMatrix> ExactBasis(const NRMat<double>& S, const exact::IntegerMatrix& exactA,
                                               int reactions)
{
    exact::IntegerMatrix integers(S.Rows(), S.Cols());
    // One entry that SetDouble refuses ends the attempt with nullopt, and the caller then falls
    // back to the exact basis.
    for (int i = 0; i < S.Rows(); ++i)
        for (int j = 0; j < S.Cols(); ++j)
            if (!integers.SetDouble(i, j, S[i][j])) return std::nullopt;
    // Both the balance test and the rank test run on the integer matrix, so rounding in S cannot
    // hide a residue or a missing reaction.
    if (!exactA.Times(integers).IsZero() || integers.Rank() != reactions) return std::nullopt;
    return integers;
}

}  // namespace

NRMat<double> CompositionMatrix(const CompoundTable& table)
{
    // A is indexed [element][compound], while table.composition is indexed [compound][element],
    // hence the swapped subscripts.
    NRMat<double> A(table.elementCount, table.compoundCount);
    for (int e = 0; e < table.elementCount; ++e)
        for (int c = 0; c < table.compoundCount; ++c)
            A[e][c] = double(table.composition[std::size_t(c)][std::size_t(e)]);
    return A;
}

exact::IntegerMatrix ExactCompositionMatrix(const CompoundTable& table)
{
    exact::IntegerMatrix A(table.elementCount, table.compoundCount);
    for (int e = 0; e < table.elementCount; ++e)
        for (int c = 0; c < table.compoundCount; ++c) A.Set(e, c, table.composition[std::size_t(c)][std::size_t(e)]);
    return A;
}

NRMat<double> NearestDoubles(const exact::IntegerMatrix& matrix)
{
    NRMat<double> doubles(matrix.Rows(), matrix.Cols());
    for (int i = 0; i < matrix.Rows(); ++i)
        for (int j = 0; j < matrix.Cols(); ++j) doubles[i][j] = matrix.NearestDouble(i, j);
    return doubles;
}

CheckedRank CompositionRank(const NRMat<double>& A, const exact::IntegerMatrix& exactA)
{
    // The exact rank is returned either way; the float rank only decides the flag, and a
    // NumericError from MatrixRank counts as a disagreement.
    const int rank = exactA.Rank();
    try {
        return {rank, MatrixRank(A) != rank};
    } catch (const NumericError&) {
        return {rank, true};
    }
}

AutomaticMatrix AutomaticStoichiometricMatrix(NRMat<double> A, const exact::IntegerMatrix& exactA, int reactions)
{
    const int n = A.Cols();
    NRMat<double> S(n, reactions);
    const int pivots = NullSpaceBasis(A, S);
    // The pivot count must be n − reactions and S must keep its reactions columns before the float
    // basis is even tested exactly; otherwise the exact primitive basis is used.
    if (pivots == n - reactions && S.Cols() == reactions)
        if (std::optional<exact::IntegerMatrix> integers = ExactBasis(S, exactA, reactions))
            return {std::move(S), std::move(*integers), false};
    exact::IntegerMatrix basis = exact::PrimitiveNullSpaceBasis(exactA);
    NRMat<double> nearest = NearestDoubles(basis);
    return {std::move(nearest), std::move(basis), true};
}

KeyCompounds FindKeyCompounds(const NRMat<double>& S, const exact::RationalMatrix& exactS)
{
    // The exact rows are always the answer; the float route only sets the flag.
    std::vector<int> rows = exact::FirstIndependentRows(exactS);
    bool agrees = false;
    try {
        const int q = MatrixRank(S);
        // When the float rank differs, the float rows are never computed and agrees stays false.
        if (q == int(rows.size())) {
            NRVec<int> floatRows(q);
            NRVec<int> floatColumns(q);
            IndependentRowsAndColumns(S, floatRows, floatColumns);
            agrees = true;
            for (int i = 0; i < q; ++i)
                if (floatRows[i] != rows[std::size_t(i)]) agrees = false;
        }
    } catch (const NumericError&) {
        agrees = false;
    }
    return {std::move(rows), !agrees};
}

KeyBlockInverse InvertKeyBlock(const NRMat<double>& B, const exact::RationalMatrix& exactB)
{
    // A singular exact block throws before any float work is done.
    std::optional<exact::RationalMatrix> exactInverse = exactB.Inverse();
    if (!exactInverse) throw NumericError(NumericError::Kind::SingularMatrix);
    const int q = B.Rows();
    NRMat<double> nearest(q, q);
    for (int i = 0; i < q; ++i)
        for (int j = 0; j < q; ++j) {
            nearest[i][j] = exactInverse->NearestDouble(i, j);
            // An exact entry whose nearest double is not finite throws OutOfRange instead of being
            // returned.
            if (!std::isfinite(nearest[i][j])) throw NumericError(NumericError::Kind::OutOfRange);
        }

    // gaussj works in place on copies, so B is left as passed.
    NRMat<double> inverse(B);
    NRMat<double> rightHandSides(B);
    bool agrees = true;
    try {
        gaussj(inverse, rightHandSides);
        // The outer condition ends the row loop after the inner break, so the comparison stops at
        // the first disagreeing entry.
        for (int i = 0; i < q && agrees; ++i)
            for (int j = 0; j < q; ++j)
                if (!Agrees(inverse[i][j], nearest[i][j])) {
                    agrees = false;
                    break;
                }
    } catch (const NumericError&) {
        agrees = false;
    }
    // The float inverse is kept only when every entry agrees; otherwise the nearest doubles of the
    // exact inverse replace it.
    if (agrees) return {std::move(inverse), std::move(*exactInverse), false};
    return {std::move(nearest), std::move(*exactInverse), true};
}

}  // namespace zv
