// Gauss–Jordan inversion: pivot choice, clean-up of tiny entries and the
// fatal exit on an exactly singular matrix.
#include <gtest/gtest.h>

#include "matrix_helpers.h"
#include "numeric/gauss_jordan.h"
#include "numeric/numeric_error.h"

namespace zv {
namespace {

using test::Mat;
using test::Rows;
using Table = std::vector<std::vector<double>>;

TEST(Gaussj, ExactInverses)
{
    struct Case {
        const char* name;
        NRMat<double> a;
        Table inverse;
    };
    const Case cases[] = {
        {"identity", Mat({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}), {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        // Pivot at (1, 0), rows exchanged, columns exchanged back at the end.
        {"exchange", Mat({{0, 1}, {1, 0}}), {{0, 1}, {1, 0}}},
        {"all entries tie", Mat({{2, 2}, {2, -2}}), {{0.25, 0.25}, {0.25, -0.25}}},
        {"diagonal", Mat({{4, 0, 0}, {0, -0.5, 0}, {0, 0, 8}}), {{0.25, 0, 0}, {0, -2, 0}, {0, 0, 0.125}}},
        {"1 x 1", Mat({{-4}}), {{-0.25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NRMat<double> a = c.a;
        NRMat<double> b(a.Rows(), 0);
        gaussj(a, b);
        EXPECT_EQ(Rows(a), c.inverse);
    }
}

TEST(Gaussj, AppliesTheRowOperationsToTheRightHandSides)
{
    NRMat<double> a = Mat({{0, 1}, {1, 0}});
    NRMat<double> b = Mat({{1, 2, 3}, {4, 5, 6}});
    gaussj(a, b);
    EXPECT_EQ(Rows(b), (Table{{4, 5, 6}, {1, 2, 3}}));

    NRMat<double> identity = Mat({{1, 0}, {0, 1}});
    NRMat<double> unchanged = Mat({{0.1, -7}, {1e-12, 3}});
    gaussj(identity, unchanged);
    EXPECT_EQ(Rows(unchanged), (Table{{0.1, -7}, {1e-12, 3}}));
}

// Ties in magnitude go to the last candidate in row-major scan order; any
// other choice of pivots rounds this inverse differently.
TEST(Gaussj, TiedPivotsGiveTheseExactBits)
{
    NRMat<double> a = Mat({{-3, -1, 1}, {0, -2, 1}, {2, -3, 2}});
    NRMat<double> b = a;
    gaussj(a, b);
    EXPECT_EQ(Rows(a), (Table{{-0x1.999999999999ap-3, -0x1.999999999999bp-3, 0x1.999999999999ap-3},
                              {0x1.999999999999bp-2, -0x1.999999999999ap+0, 0x1.3333333333333p-1},
                              {0x1.999999999999ap-1, -0x1.199999999999ap+1, 0x1.3333333333333p+0}}));
    // b = a⁻¹·a keeps its rounding residue: it is not cleaned up.
    EXPECT_EQ(b[0][2], -1.3877787807814457e-17);
    EXPECT_EQ(b[1][2], -1.1102230246251565e-16);
    EXPECT_EQ(b[2][2], 0.9999999999999999);
}

TEST(Gaussj, ClearsOnlyEntriesBelowTheThreshold)
{
    // The inverse of [[1, x], [0, 1]] is [[1, −x], [0, 1]].
    NRMat<double> small = Mat({{1, 5e-11}, {0, 1}});
    NRMat<double> rhs = Mat({{1, 0}, {0, 1}});
    gaussj(small, rhs);
    EXPECT_EQ(Rows(small), (Table{{1, 0}, {0, 1}}));
    EXPECT_EQ(rhs[0][1], -5e-11);

    for (double x : {2e-10, 1e-10}) {
        NRMat<double> kept = Mat({{1, x}, {0, 1}});
        NRMat<double> none(2, 0);
        gaussj(kept, none);
        EXPECT_EQ(Rows(kept), (Table{{1, -x}, {0, 1}}));
    }
}

TEST(Gaussj, InvertsAGeneralMatrix)
{
    const NRMat<double> original = Mat({{4, 1, -2, 2}, {1, 2, 0, 1}, {-2, 0, 3, -2}, {2, 1, -2, -1}});
    NRMat<double> a = original;
    NRMat<double> b(4, 0);
    gaussj(a, b);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) sum += original[i][k] * a[k][j];
            EXPECT_NEAR(sum, i == j ? 1.0 : 0.0, 1e-14) << i << ", " << j;
        }
}

TEST(Gaussj, ExactlySingularMatrixIsReportedToTheCaller)
{
    const NRMat<double> cases[] = {
        Mat({{1, 2}, {2, 4}}),  // the second pivot becomes exactly 0
        Mat({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}),
    };
    for (const NRMat<double>& c : cases) {
        NRMat<double> a = c;
        NRMat<double> b(a.Rows(), 1);
        try {
            gaussj(a, b);
            ADD_FAILURE() << "no error for a singular matrix";
        } catch (const NumericError& error) {
            EXPECT_EQ(error.kind(), NumericError::Kind::SingularMatrix);
            EXPECT_STREQ(error.what(), "gaussj: Singular Matrix");
        }
    }
}

}  // namespace
}  // namespace zv
