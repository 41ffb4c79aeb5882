// Degree difference matrix of monomials under two exponent weightings.
#include <gtest/gtest.h>

#include "matrix_helpers.h"
#include "numeric/degree_difference.h"
#include "numeric/exponent_combinations.h"

namespace zv {
namespace {

using test::Mat;
using test::Rows;
using Table = std::vector<std::vector<double>>;

NRMat<int> Exponents(std::initializer_list<std::initializer_list<int>> rows)
{
    NRMat<int> e(static_cast<int>(rows.size()), static_cast<int>(rows.begin()->size()));
    int i = 0;
    for (const auto& row : rows) {
        int j = 0;
        for (int x : row) e[i][j++] = x;
        ++i;
    }
    return e;
}

Table Differences(const NRMat<int>& e, const NRMat<double>& x1, const NRMat<double>& x2, int s)
{
    NRMat<double> d(e.Rows(), e.Rows());
    d.Fill(-1.0);  // every entry must be overwritten
    DegreeDifferenceMatrix(e, x1, x2, s, d);
    return Rows(d);
}

TEST(DegreeDifferenceMatrix, SwappedWeightingsMatchSwappedMonomials)
{
    const NRMat<int> e = Exponents({{1, 0}, {0, 1}});
    const NRMat<double> x1 = Mat({{1, 0}, {0, 1}});
    const NRMat<double> x2 = Mat({{0, 1}, {1, 0}});
    EXPECT_EQ(Differences(e, x1, x2, 0), (Table{{2, 0}, {0, 2}}));
    // Only row 1: d1 = (0, 1), d2 = (1, 0).
    EXPECT_EQ(Differences(e, x1, x2, 1), (Table{{1, 0}, {0, 1}}));
    EXPECT_EQ(Differences(e, x1, x2, 2), (Table{{0, 0}, {0, 0}}));
}

class DegreeDifferenceOnCombinations : public ::testing::Test {
protected:
    DegreeDifferenceOnCombinations() : e(CombinationCount(3, 2), 3) { ExponentCombinations(3, 2, e); }
    NRMat<int> e;
    const NRMat<double> x1 = Mat({{0.1, 0.7, -0.3}, {1.3, 0.2, 0.6}, {0.45, -1.1, 0.05}});
    const NRMat<double> x2 = Mat({{0.2, -0.6, 0.35}, {0.9, 0.4, -0.25}, {1.5, 0.15, 0.3}});
};

TEST_F(DegreeDifferenceOnCombinations, SameWeightingIsSymmetricWithZeroDiagonal)
{
    const Table d = Differences(e, x1, x1, 0);
    ASSERT_EQ(d.size(), 10u);
    for (size_t a = 0; a < d.size(); ++a) {
        EXPECT_EQ(d[a][a], 0.0);
        for (size_t b = 0; b < d.size(); ++b) EXPECT_EQ(d[b][a], d[a][b]) << b << ", " << a;
    }
    // Monomial 0 is the constant, monomial 1 is a3: row 0 of X gives |0 − (−0.3)|.
    EXPECT_EQ(d[0][1], 0.3 + 0.6 + 0.05);
}

// Weighted degrees are summed over k in ascending order, then the absolute
// differences over the rows i = s..N−1; these bits come from that order.
TEST_F(DegreeDifferenceOnCombinations, ReproducesReferenceBits)
{
    const Table d = Differences(e, x1, x2, 1);
    EXPECT_EQ(d[0][1], 0x1.4cccccccccccdp-1);
    EXPECT_EQ(d[3][7], 0x1.d99999999999ap+0);
    EXPECT_EQ(d[9][2], 0x1.c000000000000p+1);
    EXPECT_EQ(d[5][5], 0x1.7333333333333p+1);
    EXPECT_EQ(d[8][4], 0x1.999999999999ap+1);
}

TEST(DegreeDifferenceMatrix, SumsTheWeightedDegreeInColumnOrder)
{
    // (0.1 + 0.2) + 0.3 rounds to 0.6000000000000001; (0.3 + 0.2) + 0.1 to 0.6.
    const NRMat<double> zero(3, 3);
    EXPECT_EQ(Differences(Exponents({{1, 1, 1}}), Mat({{0.1, 0.2, 0.3}, {0, 0, 0}, {0, 0, 0}}), zero, 0),
              (Table{{0.6000000000000001}}));
}

TEST(DegreeDifferenceMatrix, ClearsOnlyDifferencesBelowTheThreshold)
{
    const NRMat<int> e = Exponents({{1, 1}});
    const NRMat<double> x1 = Mat({{0.1, 0.2}, {0, 0}});
    // 0.1 + 0.2 differs from 0.3 by about 5.6e-17.
    EXPECT_EQ(Differences(e, x1, Mat({{0.3, 0}, {0, 0}}), 0), (Table{{0}}));
    EXPECT_EQ(Differences(e, x1, Mat({{0.3 - 2e-10, 0}, {0, 0}}), 0), (Table{{(0.1 + 0.2) - (0.3 - 2e-10)}}));
    // A difference of exactly 1e-10 is not below the threshold.
    EXPECT_EQ(Differences(Exponents({{1}}), Mat({{1e-10}}), Mat({{0}}), 0), (Table{{1e-10}}));
}

}  // namespace
}  // namespace zv
