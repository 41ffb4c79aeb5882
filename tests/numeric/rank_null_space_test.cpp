// Numerical rank thresholds and the integer null-space basis.
#include <gtest/gtest.h>

#include "matrix_helpers.h"
#include "numeric/matrix_rank.h"
#include "numeric/null_space.h"

namespace zv {
namespace {

using test::Mat;
using test::Rows;
using Table = std::vector<std::vector<double>>;

NRMat<double> Diagonal(int rows, int cols, std::initializer_list<double> diag)
{
    NRMat<double> m(rows, cols);
    int k = 0;
    for (double d : diag) {
        m[k][k] = d;
        ++k;
    }
    return m;
}

TEST(MatrixRank, CountsSingularValuesAboveTheThresholdOfTheLargerDimension)
{
    struct Case {
        const char* name;
        NRMat<double> a;
        int rank;
    };
    const Case cases[] = {
        // Threshold 1e-10 × the larger dimension, not × the smaller one.
        {"3x5, 4e-10 below 5e-10", Diagonal(3, 5, {1, 1, 4e-10}), 2},
        {"3x3, 4e-10 above 3e-10", Diagonal(3, 3, {1, 1, 4e-10}), 3},
        {"20x3, 1.5e-9 below 2e-9", Diagonal(20, 3, {1, -1, 1.5e-9}), 2},
        {"3x3, 1.5e-9 above 3e-10", Diagonal(3, 3, {1, -1, 1.5e-9}), 3},
        {"5x5, 1e-12 discounted", Diagonal(5, 5, {1, 2, 3, 4, 1e-12}), 4},
        {"5x5, 1e-8 counted", Diagonal(5, 5, {1, 2, 3, 4, 1e-8}), 5},
        {"3x3 with 3e-10 exactly at the threshold", Diagonal(3, 3, {1, 1, 3e-10}), 2},
        {"zero", NRMat<double>(4, 3), 0},
        {"no columns", NRMat<double>(3, 0), 0},
        {"wide, rows proportional", Mat({{1, 2, 3}, {2, 4, 6}}), 1},
        {"wide, full", Mat({{1, 2, 3}, {2, 4, 7}}), 2},
        {"composition H2 O2 H2O", Mat({{2, 0, 2}, {0, 2, 1}}), 2},
        {"equal columns", Mat({{1, 1}, {2, 2}, {3, 3}}), 1},
    };
    for (const Case& c : cases) {
        const Table before = Rows(c.a);
        EXPECT_EQ(MatrixRank(c.a), c.rank) << c.name;
        EXPECT_EQ(Rows(c.a), before) << c.name;
    }
}

TEST(Transpose, SwapsRowsAndColumns)
{
    NRMat<double> b(3, 2);
    Transpose(Mat({{1, 2, 3}, {4, 5, 6}}), b);
    EXPECT_EQ(Rows(b), (Table{{1, 4}, {2, 5}, {3, 6}}));
}

struct NullSpaceCase {
    const char* name;
    NRMat<double> a;
    int pivots;
    Table basis;  // rows are columns of A (compounds)
};

TEST(NullSpaceBasis, IntegerBasisVectors)
{
    const NullSpaceCase cases[] = {
        {"[1 1 -1] needs no scaling", Mat({{1, 1, -1}}), 1, {{-1, 1}, {1, 0}, {0, 1}}},
        {"[2 1] scaled by the pivot product 2", Mat({{2, 1}}), 1, {{-1}, {2}}},
        {"[-2 1] reversed by the pivot product -2", Mat({{-2, 1}}), 1, {{-1}, {-2}}},
        {"zero matrix gives unit vectors", NRMat<double>(2, 3), 0, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {"full rank has no basis", Mat({{1, 2}, {3, 4}}), 2, {{}, {}}},
        // 2 H2 + O2 = 2 H2O, scaled by the product 2·2 rather than reduced.
        {"H2 O2 H2O", Mat({{2, 0, 2}, {0, 2, 1}}), 2, {{-4}, {-2}, {4}}},
        // Column 0 ties between 1 and -1: the upper row is the pivot (product 1),
        // and -0.5 is truncated downward to -1, not rounded.
        {"pivot tie keeps the upper row", Mat({{1, 0.5}, {-1, -0.5}}), 1, {{-1}, {1}}},
        // A column with nothing above 1e-10 at or below the pivot row is free.
        {"small entry gives a free column", Mat({{1, 2, 3}, {0, 5e-11, 1}}), 2, {{-2}, {1}, {0}}},
        {"snap from just below", Mat({{1, -(3 - 1e-12)}}), 1, {{3}, {1}}},
        {"truncate from further below", Mat({{1, -(3 - 1e-6)}}), 1, {{2}, {1}}},
        {"truncate from above", Mat({{1, -(3 + 1e-6)}}), 1, {{3}, {1}}},
    };
    for (const NullSpaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        NRMat<double> a = c.a;
        const int m = a.Cols();
        NRMat<double> s(m, m - c.pivots);
        EXPECT_EQ(NullSpaceBasis(a, s), c.pivots);
        EXPECT_EQ(Rows(s), c.basis);
    }
}

TEST(NullSpaceBasis, LeavesTheReducedRowEchelonForm)
{
    NRMat<double> a = Mat({{0, 2, 4, 2}, {1, 1, 1, 0}, {2, 2, 2, 0}});
    NRMat<double> s(4, 2);
    EXPECT_EQ(NullSpaceBasis(a, s), 2);
    EXPECT_EQ(Rows(a), (Table{{1, 0, -1, -1}, {0, 1, 2, 1}, {0, 0, 0, 0}}));
    EXPECT_EQ(Rows(s), (Table{{1, 1}, {-2, -1}, {1, 0}, {0, 1}}));

    NRMat<double> small = Mat({{1, 2, 3}, {0, 5e-11, 1}});
    NRMat<double> basis(3, 1);
    NullSpaceBasis(small, basis);
    EXPECT_EQ(Rows(small), (Table{{1, 2, 0}, {0, 0, 1}}));
}

TEST(NullSpaceBasis, KeepsColumnsBeyondTheBasis)
{
    NRMat<double> a = Mat({{1, 1, -1}});
    NRMat<double> s(3, 3);
    s.Fill(7.0);
    EXPECT_EQ(NullSpaceBasis(a, s), 1);
    EXPECT_EQ(Rows(s), (Table{{-1, 1, 7}, {1, 0, 7}, {0, 1, 7}}));
}

// Every entry is exactly 1e-10: no pivot passes the reduction's strict test,
// but the largest singular value lands just above 3e-10, so a basis sized
// from the rank has one column too few. It is enlarged, never overrun.
TEST(NullSpaceBasis, EnlargesATooSmallBasisMatrix)
{
    NRMat<double> a(3, 3);
    a.Fill(1e-10);
    const int rank = MatrixRank(a);
    ASSERT_EQ(rank, 1);
    NRMat<double> s(3, 3 - rank);
    EXPECT_EQ(NullSpaceBasis(a, s), 0);
    EXPECT_EQ(Rows(s), (Table{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));

    NRMat<double> b = Mat({{1, 1, -1}});
    NRMat<double> tooFewRows(1, 2);
    EXPECT_EQ(NullSpaceBasis(b, tooFewRows), 1);
    EXPECT_EQ(Rows(tooFewRows), (Table{{-1, 1}, {1, 0}, {0, 1}}));
}

}  // namespace
}  // namespace zv
