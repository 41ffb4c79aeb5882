// Integer matrices: entries beyond 64 bits, their doubles, rank and
// primitive columns.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "exact/integer_matrix.h"
#include "matrix_rows.h"

namespace zv::exact {
namespace {

// Builds an IntegerMatrix from nested rows through FromRows, which takes the column count from the
// first row and sets each listed entry.
IntegerMatrix Mat(const std::vector<std::vector<long long>>& rows) { return testing::FromRows<IntegerMatrix>(rows); }

TEST(IntegerMatrix, TakesWholeDoublesExactlyAndRefusesTheRest)
{
    IntegerMatrix m(1, 1);
    // SetDouble takes only whole, finite values, and 1e20 is one of them: Text prints all its
    // digits though it exceeds long long, so ToLongLong gives nullopt while ExactDouble still
    // returns 1e20.
    EXPECT_TRUE(m.SetDouble(0, 0, 1e20));
    EXPECT_EQ(m.Text(0, 0), "100000000000000000000");
    EXPECT_EQ(m.ToLongLong(0, 0), std::nullopt);
    EXPECT_EQ(m.ExactDouble(0, 0), 1e20);
    EXPECT_TRUE(m.SetDouble(0, 0, -2111370000.0));
    EXPECT_EQ(m.ToLongLong(0, 0), -2111370000LL);
    // Each refused value leaves the entry it was meant to replace, so the text stays at the
    // earlier -2111370000.
    for (double refused : {0.5, -1e-300, std::numeric_limits<double>::infinity(), std::nan("")}) {
        EXPECT_FALSE(m.SetDouble(0, 0, refused)) << refused;
        EXPECT_EQ(m.Text(0, 0), "-2111370000");
    }
}

TEST(IntegerMatrix, DoublesOfLargeEntries)
{
    IntegerMatrix m(1, 3);
    m.Set(0, 0, (1LL << 53) + 1);  // no double holds it; the nearest is 2^53 (ties to even)
    m.Set(0, 1, (1LL << 53) + 3);  // nearest: 2^53 + 4
    m.Set(0, 2, -(1LL << 53));
    // ExactDouble gives nullopt where no double equals the integer, while NearestDouble rounds to
    // the closest one.
    EXPECT_EQ(m.ExactDouble(0, 0), std::nullopt);
    EXPECT_EQ(m.NearestDouble(0, 0), 9007199254740992.0);
    EXPECT_EQ(m.NearestDouble(0, 1), 9007199254740996.0);
    EXPECT_EQ(m.ExactDouble(0, 2), -9007199254740992.0);
}

TEST(IntegerMatrix, RankProductAndEquality)
{
    const IntegerMatrix water = Mat({{2, 0, 2}, {0, 2, 1}});  // H2, O2, H2O by H and O
    EXPECT_EQ(water.Rank(), 2);
    // The column -2, -1, 2 balances 2 H2 + O2 = 2 H2O, so the product is zero; with 1 in place of
    // 2 the hydrogen count no longer balances.
    EXPECT_TRUE(water.Times(Mat({{-2}, {-1}, {2}})).IsZero());
    EXPECT_FALSE(water.Times(Mat({{-2}, {-1}, {1}})).IsZero());
    // The second column is twice the first, giving rank 1; an all-zero matrix and one with no rows
    // both have rank 0.
    EXPECT_EQ(Mat({{1, 2}, {2, 4}, {3, 6}}).Rank(), 1);
    EXPECT_EQ(IntegerMatrix(3, 4).Rank(), 0);
    EXPECT_EQ(IntegerMatrix(0, 4).Rank(), 0);
    EXPECT_EQ(Mat({{1, 2}}), Mat({{1, 2}}));
    // Equality compares the shape as well, so the same two entries as a row and as a column
    // differ.
    EXPECT_FALSE(Mat({{1, 2}}) == Mat({{1}, {2}}));
}

TEST(IntegerMatrix, PrimitiveColumnsKeepSignAndZeroColumns)
{
    const IntegerMatrix m = Mat({{4, 0, -3, 7}, {-6, 0, 9, 0}, {0, 0, -12, 0}});
    // Each column is divided by the gcd of its entries with its sign kept: 4, -6, 0 becomes 2, -3,
    // 0; -3, 9, -12 becomes -1, 3, -4; 7, 0, 0 becomes 1, 0, 0; the zero column stays zero.
    EXPECT_EQ(m.PrimitiveColumns(), Mat({{2, 0, -1, 1}, {-3, 0, 3, 0}, {0, 0, -4, 0}}));
}

TEST(IntegerMatrix, CopiesAreIndependent)
{
    IntegerMatrix a = Mat({{1, 2}});
    IntegerMatrix b = a;
    // Changing the copy must leave the source untouched, and assignment and move must carry the
    // entries across.
    b.Set(0, 0, 5);
    EXPECT_EQ(a.Text(0, 0), "1");
    a = b;
    EXPECT_EQ(a.Text(0, 0), "5");
    IntegerMatrix moved = std::move(b);
    EXPECT_EQ(moved.Text(0, 1), "2");
}

}  // namespace
}  // namespace zv::exact
