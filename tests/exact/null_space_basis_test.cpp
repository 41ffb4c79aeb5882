// The exact integer basis of a null space: the shape of the reduced row
// echelon form, every column in its smallest whole numbers.
#include <gtest/gtest.h>

#include <random>

#include "exact/null_space_basis.h"
#include "matrix_rows.h"

namespace zv::exact {
namespace {

IntegerMatrix Mat(const std::vector<std::vector<long long>>& rows) { return testing::FromRows<IntegerMatrix>(rows); }

TEST(PrimitiveNullSpaceBasis, SmallCases)
{
    struct Case {
        IntegerMatrix A;
        IntegerMatrix basis;
    };
    const std::vector<Case> cases = {
        // H2, O2, H2O: the float route gives -4 -2 4, the smallest numbers are -2 -1 2.
        {Mat({{2, 0, 2}, {0, 2, 1}}), Mat({{-2}, {-1}, {2}})},
        {Mat({{1, 1, -1}}), Mat({{-1, 1}, {1, 0}, {0, 1}})},
        // Positive at the free variable, whatever the sign of the pivots.
        {Mat({{2, 1}}), Mat({{-1}, {2}})},
        {Mat({{-2, 1}}), Mat({{1}, {2}})},
        // A zero matrix: every column is free.
        {IntegerMatrix(2, 3), Mat({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}})},
        // Independent columns: no reaction.
        {Mat({{1, 0}, {0, 1}}), IntegerMatrix(2, 0)},
        // C2H5OH and CH3OCH3 by C, H, O: isomers.
        {Mat({{2, 2}, {6, 6}, {1, 1}}), Mat({{-1}, {1}})},
    };
    for (const Case& c : cases) EXPECT_EQ(PrimitiveNullSpaceBasis(c.A), c.basis);
}

// Random compositions with counts up to 1500, as nested groups give them:
// the basis balances exactly, spans the whole null space and has no common
// factor in any column, whatever the size of its entries.
TEST(PrimitiveNullSpaceBasis, RandomCompositionsBalanceExactly)
{
    std::mt19937 rng(16);
    std::uniform_int_distribution<int> size(1, 20);
    std::uniform_int_distribution<int> count(0, 1500);
    std::bernoulli_distribution present(0.3);
    for (int round = 0; round < 200; ++round) {
        const int elements = size(rng);
        const int compounds = size(rng);
        IntegerMatrix A(elements, compounds);
        for (int e = 0; e < elements; ++e)
            for (int c = 0; c < compounds; ++c)
                if (present(rng)) A.Set(e, c, count(rng));
        const IntegerMatrix basis = PrimitiveNullSpaceBasis(A);
        ASSERT_EQ(basis.Rows(), compounds);
        EXPECT_EQ(basis.Cols(), compounds - A.Rank());
        EXPECT_TRUE(A.Times(basis).IsZero());
        EXPECT_EQ(basis.Rank(), basis.Cols());
        EXPECT_EQ(basis.PrimitiveColumns(), basis);
    }
}

}  // namespace
}  // namespace zv::exact
