// Singular value decomposition: exact results on small matrices whose
// factorisation is known, and the factorisation property on general ones.
#include <gtest/gtest.h>

#include <sstream>

#include <algorithm>
#include <cmath>

#include "matrix_helpers.h"
#include "numeric/matrix_rank.h"
#include "numeric/numeric_error.h"
#include "numeric/svd.h"

namespace zv {
namespace {

using test::Mat;

struct Decomposition {
    NRMat<double> u;
    NRVec<double> w;
    NRMat<double> v;
};

Decomposition Decompose(const NRMat<double>& a)
{
    Decomposition d{a, NRVec<double>(a.Cols()), NRMat<double>(a.Cols(), a.Cols())};
    svdcmp(d.u, d.w, d.v);
    return d;
}

double Anorm(const NRMat<double>& a)
{
    double largest = 0.0;
    for (int i = 0; i < a.Rows(); ++i)
        for (int j = 0; j < a.Cols(); ++j) largest = std::max(largest, std::fabs(a[i][j]));
    return largest;
}

// U · diag(w) · Vᵀ reproduces the input, V is orthogonal, w is non-negative.
void ExpectFactorisation(const NRMat<double>& input, const Decomposition& d)
{
    const int m = input.Rows();
    const int n = input.Cols();
    const double tol = 1e-12 * std::max(1.0, Anorm(input));
    for (int k = 0; k < n; ++k) EXPECT_GE(d.w[k], 0.0) << "w[" << k << "]";
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < n; ++j) {
            double sum = 0.0;
            for (int k = 0; k < n; ++k) sum += d.u[i][k] * d.w[k] * d.v[j][k];
            EXPECT_NEAR(sum, input[i][j], tol) << "element (" << i << ", " << j << ")";
        }
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            double dot = 0.0;
            for (int k = 0; k < n; ++k) dot += d.v[k][i] * d.v[k][j];
            EXPECT_NEAR(dot, i == j ? 1.0 : 0.0, 1e-13) << "VᵀV (" << i << ", " << j << ")";
        }
    }
}

TEST(Hypotenuse, AvoidsOverflowAndUnderflow)
{
    EXPECT_EQ(Hypotenuse(3.0, 4.0), 5.0);
    EXPECT_EQ(Hypotenuse(-4.0, 3.0), 5.0);
    EXPECT_EQ(Hypotenuse(0.0, 0.0), 0.0);
    EXPECT_EQ(Hypotenuse(0.0, -2.0), 2.0);
    EXPECT_NEAR(Hypotenuse(3e300, 4e300), 5e300, 1e285);
    EXPECT_NEAR(Hypotenuse(3e-300, 4e-300), 5e-300, 1e-315);
}

TEST(CopySign, ZeroCountsAsPositive)
{
    EXPECT_EQ(CopySign(-2.0, 0.0), 2.0);
    EXPECT_EQ(CopySign(-2.0, -0.0), 2.0);
    EXPECT_EQ(CopySign(2.0, -1e-300), -2.0);
    EXPECT_EQ(CopySign(-2.0, 5.0), 2.0);
}

class SvdOneByOne : public ::testing::TestWithParam<double> {};

TEST_P(SvdOneByOne, SignGoesIntoV)
{
    const double x = GetParam();
    Decomposition d = Decompose(Mat({{x}}));
    EXPECT_EQ(d.u[0][0], -1.0);
    EXPECT_EQ(d.w[0], std::fabs(x));
    EXPECT_EQ(d.v[0][0], x > 0 ? -1.0 : 1.0);
}

INSTANTIATE_TEST_SUITE_P(Values, SvdOneByOne, ::testing::Values(1.0, 3.0, 0.5, 7.25, 1e6, -1.0, -3.0, -0.5, -1e6));

TEST(Svd, ZeroMatrixGivesIdentityFactors)
{
    for (auto [m, n] : {std::pair{3, 2}, std::pair{2, 2}, std::pair{1, 1}, std::pair{2, 3}}) {
        SCOPED_TRACE(testing::Message() << m << " x " << n);
        Decomposition d = Decompose(NRMat<double>(m, n));
        for (int k = 0; k < n; ++k) EXPECT_EQ(d.w[k], 0.0);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) EXPECT_EQ(d.v[i][j], i == j ? 1.0 : 0.0);
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < n; ++j) EXPECT_EQ(d.u[i][j], i == j ? 1.0 : 0.0);
    }
}

TEST(Svd, DiagonalMatrixKeepsItsOrder)
{
    // Singular values come back in place, not sorted.
    const double diag[] = {2.0, -3.0, 0.5, -8.0};
    NRMat<double> a(4, 4);
    for (int k = 0; k < 4; ++k) a[k][k] = diag[k];
    Decomposition d = Decompose(a);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d.w[i], std::fabs(diag[i]));
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(d.u[i][j], i == j ? -1.0 : 0.0) << i << ", " << j;
            EXPECT_EQ(d.v[i][j], i == j ? (diag[i] > 0 ? -1.0 : 1.0) : 0.0) << i << ", " << j;
        }
    }
}

TEST(Svd, RankDeficientMatrixHasANegligibleSingularValue)
{
    struct Case {
        const char* name;
        NRMat<double> a;
    };
    const Case cases[] = {
        {"equal columns", Mat({{1, 1}, {2, 2}, {3, 3}})},
        {"third column is the sum", Mat({{1, 0, 1}, {2, 1, 3}, {0, 4, 4}, {5, -1, 4}})},
        {"zero row and column", Mat({{0, 0, 0}, {0, 2, 1}, {0, 4, 2}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Decomposition d = Decompose(c.a);
        int negligible = 0;
        for (int k = 0; k < c.a.Cols(); ++k)
            if (d.w[k] < 1e-13 * Anorm(c.a)) ++negligible;
        EXPECT_GE(negligible, 1);
        ExpectFactorisation(c.a, d);
    }
}

TEST(Svd, FactorisesTallSquareAndWideMatrices)
{
    const NRMat<double> cases[] = {
        Mat({{2, 0, 1}, {1, 3, 0}, {0, 1, 4}, {1, 1, 1}, {5, -2, 0}}),
        Mat({{4, 1, -2, 2}, {1, 2, 0, 1}, {-2, 0, 3, -2}, {2, 1, -2, -1}}),
        Mat({{1, 2, 3, 4}, {2, 0, 1, 6}}),
        Mat({{1e-3, 1e3}, {1, 1}, {-7, 0.25}}),
    };
    for (const NRMat<double>& a : cases) {
        SCOPED_TRACE(testing::Message() << a.Rows() << " x " << a.Cols());
        ExpectFactorisation(a, Decompose(a));
    }
}

// The exact doubles of a typical composition matrix (compounds × elements),
// as an independent step-by-step evaluation of the same operations gives
// them. Any change of operation order, or negligibility tests rounded to
// double, changes some of these bits.
TEST(Svd, ReproducesReferenceBitsForACompositionMatrix)
{
    using Table = std::vector<std::vector<double>>;
    Decomposition d = Decompose(Mat({{2, 0, 0, 2}, {1, 2, 1, 0}, {0, 1, 2, 1}, {1, 0, 1, 3}, {0, 2, 0, 1}}));
    EXPECT_EQ(std::vector<double>(&d.w[0], &d.w[0] + 4),
              (std::vector<double>{0x1.2f62aebb1f8d2p+2, 0x1.76f5c90f3dd6cp+1, 0x1.4eed9051db792p+0,
                                   0x1.cc7e87ce1e505p+0}));
    EXPECT_EQ(test::Rows(d.u),
              (Table{{-0x1.fb63341cf786bp-2, 0x1.b1d1b6bca976ap-2, 0x1.38c7034258169p-2, 0x1.f7bf3ca5b901bp-2},
                     {-0x1.39d42247ecb28p-2, -0x1.347c6a2cebae0p-1, 0x1.02b8e83d07b51p-1, 0x1.4a873d9322193p-2},
                     {-0x1.8bb271c0bb71ep-2, -0x1.75fbf8dd7040dp-2, 0x1.61a16c3bf820fp-3, -0x1.569c4bf437627p-1},
                     {-0x1.4b4435cd95359p-1, 0x1.84071c61324dcp-2, -0x1.c3471957d554dp-3, -0x1.2c113af91c8a4p-2},
                     {-0x1.37a3d87f74f5bp-2, -0x1.b313ea014d7cdp-2, -0x1.83902c493e389p-1, 0x1.62f6277333fafp-2}}));
    EXPECT_EQ(test::Rows(d.v),
              (Table{{-0x1.a40925752a0ebp-2, 0x1.b40fc673f4ed7p-3, 0x1.5e96d80b14399p-1, 0x1.208323cff290ep-1},
                     {-0x1.5b5caf1bd47d3p-2, -0x1.a6f8a7daf346ap-1, -0x1.02c4626722a08p-2, 0x1.7d3adce6b1721p-2},
                     {-0x1.74e9b4427f734p-2, -0x1.4d7d05ab57407p-2, 0x1.ed55c0cad7cfap-2, -0x1.7476d07093734p-1},
                     {-0x1.87496e3df4729p-1, 0x1.a16100290438bp-2, -0x1.f092bcace44d3p-2, -0x1.efcfe5d56f7e1p-4}}));
}

// The leading 19 rows of the automatic stoichiometric matrix of twenty C/H/O
// compounds: in double arithmetic one off-diagonal element stalls at rounding
// noise that the extended-precision test never calls negligible, so the
// decomposition settles only on its last pass.
TEST(Svd, SettlesAValueThatStallsAtDoubleRoundingNoise)
{
    const char* reactions[] = {
        "2 -2 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",     "4 -3 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
        "1 -2 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0",     "-3 2 0 0 0 -2 1 0 0 0 0 0 0 0 0 0 0 0 0",
        "-5 3 0 0 0 -1 0 1 0 0 0 0 0 0 0 0 0 0 0",    "-2 1 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0",
        "-6 4 0 0 0 -2 0 0 0 1 0 0 0 0 0 0 0 0 0",    "-4 2 0 0 0 -1 0 0 0 0 1 0 0 0 0 0 0 0 0",
        "-3 1 0 0 0 -1 0 0 0 0 0 1 0 0 0 0 0 0 0",    "-2 1 0 0 0 -1 0 0 0 0 0 0 1 0 0 0 0 0 0",
        "-5 3 0 0 0 -2 0 0 0 0 0 0 0 1 0 0 0 0 0",    "-4 2 0 0 0 -2 0 0 0 0 0 0 0 0 1 0 0 0 0",
        "-1 0 0 0 0 -1 0 0 0 0 0 0 0 0 0 1 0 0 0",    "3 -3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 0",
        "2 -3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0",     "-3 1 0 0 0 -1 0 0 0 0 0 0 0 0 0 0 0 0 1",
        "-8 5 0 0 0 -2 0 0 0 0 0 0 0 0 0 0 0 0 0",
    };
    NRMat<double> a(19, 17);  // rows: compounds, columns: reactions
    for (int j = 0; j < 17; ++j) {
        std::istringstream in(reactions[j]);
        for (int c = 0; c < 19; ++c) in >> a[c][j];
    }
    ExpectFactorisation(a, Decompose(a));
    EXPECT_EQ(MatrixRank(a), 17);
}

// The last off-diagonal element of this block stalls at 8.9e-16 between the
// singular values 12 and −12 for any number of sweeps, just above what double
// precision cannot tell from zero; the last pass must take it as negligible.
TEST(Svd, SettlesAValueThatStallsBetweenOppositeSingularValues)
{
    const NRMat<double> block = Mat({{-6, -6, -1, -1}, {12, 0, 0, 0}, {0, 12, 0, 0}, {0, 0, 12, 0}});
    ExpectFactorisation(block, Decompose(block));
    EXPECT_EQ(MatrixRank(block), 4);
}

// Finite input the sweeps cannot settle: products of subnormal entries
// underflow to zero and sums of huge ones overflow, the shift becomes a
// non-number and no singular value converges.
TEST(Svd, ReportsASingularValueThatDoesNotConvergeToTheCaller)
{
    const NRMat<double> cases[] = {
        Mat({{1e-320, 1e-320}, {0, 1e-320}}),
        Mat({{1e308, 1e308}, {1e308, -1e308}}),
    };
    for (const NRMat<double>& c : cases) {
        try {
            Decompose(c);
            ADD_FAILURE() << "no error";
        } catch (const NumericError& error) {
            EXPECT_EQ(error.kind(), NumericError::Kind::NoConvergence);
            EXPECT_STREQ(error.what(), "no convergence in 30 svdcmp iterations");
        }
    }
}

}  // namespace
}  // namespace zv
