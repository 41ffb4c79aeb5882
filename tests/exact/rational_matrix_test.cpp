// Rational matrices: typed decimals as fractions, the nearest double, the
// inverse, the rank and the rows that raise it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "exact/independent_rows.h"
#include "exact/rational_matrix.h"
#include "matrix_rows.h"

namespace zv::exact {
namespace {

// Builds a RationalMatrix of whole entries from nested rows through FromRows.
RationalMatrix Mat(const std::vector<std::vector<long long>>& rows) { return testing::FromRows<RationalMatrix>(rows); }

TEST(RationalMatrix, DecimalsAreTheFractionsTheyWrite)
{
    struct Case {
        const char* text;
        char separator;
        const char* fraction;  // nullptr: refused
    };
    // Each case gives the text, the decimal separator in force and the reduced fraction expected;
    // the separator must match, so "1,5" is 3/2 with a comma but is refused with a point, and "."
    // with no digit on either side, an exponent with no digits and a slash are refused too.
    const std::vector<Case> cases = {
        {"0.1", '.', "1/10"},       {"-2.50e1", '.', "-25"},      {"1e-3", '.', "1/1000"},
        {".5", '.', "1/2"},         {"2.", '.', "2"},             {"+007", '.', "7"},
        {"1,5", ',', "3/2"},        {"-0.000", '.', "0"},         {"12.5E+2", '.', "1250"},
        {"-4e10", '.', "-40000000000"},
        {"1,5", '.', nullptr},      {"", '.', nullptr},           {"e5", '.', nullptr},
        {"1e", '.', nullptr},       {"1.5.", '.', nullptr},       {"abc", '.', nullptr},
        {"1e100001", '.', nullptr}, {".", '.', nullptr},          {"1/2", '.', nullptr},
    };
    for (const Case& c : cases) {
        RationalMatrix m(1, 1);
        // The entry is set to 42 first so that a refusal can be seen to leave it unchanged.
        m.Set(0, 0, 42);
        const bool taken = m.SetDecimal(0, 0, c.text, c.separator);
        EXPECT_EQ(taken, c.fraction != nullptr) << c.text;
        // A refused text leaves the entry as it was.
        EXPECT_EQ(m.Text(0, 0), taken ? c.fraction : "42") << c.text;
    }
    // The largest exponent taken: a denominator of 100001 digits.
    RationalMatrix tiny(1, 1);
    // 1e-100000 is 1/10^100000, and 10^100000 is a 1 followed by 100000 zeros.
    ASSERT_TRUE(tiny.SetDecimal(0, 0, "1e-100000"));
    EXPECT_EQ(tiny.DenominatorText(0, 0).size(), 100001u);
}

TEST(RationalMatrix, DoublesAreTakenWithTheirExactBinaryValue)
{
    RationalMatrix m(1, 2);
    EXPECT_TRUE(m.SetDouble(0, 0, 0.1));
    // The denominator 36028797018963968 is 2^55, the exact binary value of the double nearest 0.1,
    // and NearestDouble turns that fraction back into 0.1.
    EXPECT_EQ(m.Text(0, 0), "3602879701896397/36028797018963968");
    EXPECT_TRUE(m.SetDouble(0, 1, -1e20));
    EXPECT_EQ(m.Text(0, 1), "-100000000000000000000");
    // Infinity has no fraction, so SetDouble refuses it.
    EXPECT_FALSE(m.SetDouble(0, 1, std::numeric_limits<double>::infinity()));
    EXPECT_EQ(m.NearestDouble(0, 0), 0.1);
}

TEST(RationalMatrix, NearestDoubleRoundsOnceToNearestEven)
{
    struct Case {
        long long numerator;
        long long denominator;
        double nearest;
    };
    const long long two53 = 1LL << 53;
    // For 2^54 + 3 over 2^54, that is 1 + 3·2^-54: the neighbouring doubles are 1 and 1 + 4·2^-54
    // = 1 + 2^-52, and 3 is nearer to 4, so the result is 1 + 2.220446049250313e-16.
    const std::vector<Case> cases = {
        {1, 3, 1.0 / 3.0},
        {-2, 3, -2.0 / 3.0},
        {two53 + 1, 1, 9007199254740992.0},  // a tie: to the even neighbour below
        {two53 + 3, 1, 9007199254740996.0},  // a tie: to the even neighbour above
        {2 * two53 + 1, 2 * two53, 1.0},     // 1 + 2^-54: a tie between 1 and 1 + 2^-52
        {2 * two53 + 3, 2 * two53, 1.0 + 2.220446049250313e-16},
        {-1, 40000000000LL, -2.5e-11},
    };
    for (const Case& c : cases) {
        RationalMatrix m(1, 1);
        m.Set(0, 0, c.numerator, c.denominator);
        EXPECT_EQ(m.NearestDouble(0, 0), c.nearest) << c.numerator << "/" << c.denominator;
    }
    RationalMatrix huge(1, 2);
    // Values beyond the range of double go to infinity in magnitude, with the sign kept, or to
    // zero.
    ASSERT_TRUE(huge.SetDecimal(0, 0, "-1e400"));
    ASSERT_TRUE(huge.SetDecimal(0, 1, "1e-400"));
    EXPECT_EQ(huge.NearestDouble(0, 0), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(huge.NearestDouble(0, 1), 0.0);
}

TEST(RationalMatrix, FractionsAreReducedWithThePositiveDenominator)
{
    RationalMatrix m(1, 2);
    // A negative denominator moves its sign to the numerator, and 6/8 is reduced by 2, giving
    // -3/4.
    m.Set(0, 0, 6, -8);
    EXPECT_EQ(m.Text(0, 0), "-3/4");
    EXPECT_EQ(m.NumeratorText(0, 0), "-3");
    EXPECT_EQ(m.DenominatorText(0, 0), "4");
    EXPECT_EQ(m.Fraction(0, 0), std::make_pair(-3LL, 4LL));
    ASSERT_TRUE(m.SetDecimal(0, 1, "1e30"));
    // Fraction gives nullopt when the numerator 10^30 does not fit in long long; DenominatorText
    // still gives 1.
    EXPECT_EQ(m.Fraction(0, 1), std::nullopt);
    EXPECT_EQ(m.DenominatorText(0, 1), "1");
}

TEST(RationalMatrix, InverseOfTheKeyBlock)
{
    // The typed matrix -4e10 -2e10 4e10 of H2, O2, H2O: the float inversion
    // wipes out its inverse -1/(4e10) as below 1e-10.
    RationalMatrix typed(1, 1);
    ASSERT_TRUE(typed.SetDecimal(0, 0, "-4e10"));
    const std::optional<RationalMatrix> inverse = typed.Inverse();
    ASSERT_TRUE(inverse);
    EXPECT_EQ(inverse->Text(0, 0), "-1/40000000000");
    EXPECT_EQ(inverse->NearestDouble(0, 0), -2.5e-11);

    // The determinant of 2 1 / 1 1 is 1, so its inverse has whole entries; the inverse of 0 3 / 4
    // 0 is 0 1/4 / 1/3 0, and its entry (0, 1) is 1/4.
    const std::optional<RationalMatrix> twoByTwo = Mat({{2, 1}, {1, 1}}).Inverse();
    ASSERT_TRUE(twoByTwo);
    EXPECT_EQ(*twoByTwo, Mat({{1, -1}, {-1, 2}}));
    EXPECT_EQ(Mat({{0, 3}, {4, 0}}).Inverse()->Text(0, 1), "1/4");

    // A singular matrix and a non-square one have no inverse; the empty 0 × 0 matrix has an empty
    // inverse.
    EXPECT_FALSE(Mat({{1, 2}, {2, 4}}).Inverse());
    EXPECT_FALSE(Mat({{1, 2, 3}}).Inverse());
    EXPECT_EQ(RationalMatrix(0, 0).Inverse()->Rows(), 0);
}

TEST(RationalMatrix, RankProductsAndSelectedRows)
{
    RationalMatrix decimals(2, 2);
    ASSERT_TRUE(decimals.SetDecimal(0, 0, "0.1"));
    ASSERT_TRUE(decimals.SetDecimal(0, 1, "0.2"));
    ASSERT_TRUE(decimals.SetDecimal(1, 0, "0.3"));
    ASSERT_TRUE(decimals.SetDecimal(1, 1, "0.6"));  // 3 × the first row, exactly
    // As fractions the second row is exactly 3 times the first, so the rank is 1 and the row 3, -1
    // sends the matrix to zero.
    EXPECT_EQ(decimals.Rank(), 1);
    EXPECT_EQ(Mat({{1, 0}, {0, 1}}).Times(decimals), decimals);
    EXPECT_TRUE(Mat({{3, -1}}).Times(decimals).IsZero());
    // SelectRows returns the rows in the order of the index list, so {2, 0} puts the last row
    // first.
    EXPECT_EQ(Mat({{1, 2}, {3, 4}, {5, 6}}).SelectRows({2, 0}), Mat({{5, 6}, {1, 2}}));
    EXPECT_EQ(RationalMatrix(0, 3).Rank(), 0);
}

TEST(FirstIndependentRows, EarliestRowsThatRaiseTheRank)
{
    struct Case {
        RationalMatrix M;
        std::vector<int> rows;
    };
    // Rows are scanned in order and a row is kept only if it raises the rank of those kept so far:
    // in the five-row case the zero row is skipped, 5 0 1 is kept, 10 0 2 is skipped as twice that
    // row, 0 1 0 is kept, and 1 1 1 is kept because a·(5, 0, 1) + b·(0, 1, 0) would need both 5a =
    // 1 and a = 1.
    const std::vector<Case> cases = {
        {Mat({{1, 2}, {2, 4}, {0, 1}}), {0, 2}},
        {Mat({{0, 0}, {0, 3}, {1, 1}}), {1, 2}},
        {Mat({{0, 0}, {0, 0}}), {}},
        {Mat({{1}, {1}, {1}}), {0}},
        {Mat({{0, 0, 0}, {5, 0, 1}, {10, 0, 2}, {0, 1, 0}, {1, 1, 1}}), {1, 3, 4}},
        {RationalMatrix(0, 2), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstIndependentRows(c.M), c.rows);
}

}  // namespace
}  // namespace zv::exact
