// Monomial count with its limit, and the exponent vectors in lexicographic order.
#include <gtest/gtest.h>

#include <climits>

#include "matrix_helpers.h"
#include "numeric/exponent_combinations.h"

namespace zv {
namespace {

using test::Rows;
using IntTable = std::vector<std::vector<int>>;

// LargestDegree(n) is checked against CountMonomials: its degree still fits under the limit and
// the next degree gives -1. For n = 20, C(24, 4) = 10626 fits while C(25, 5) = 53130 does not, so
// the answer is 4.
TEST(LargestDegree, IsTheLastDegreeWithinTheLimit)
{
    EXPECT_EQ(LargestDegree(20), 4);
    EXPECT_EQ(LargestDegree(4), 27);
    EXPECT_EQ(LargestDegree(1), 32767);
    EXPECT_EQ(LargestDegree(32767), 1);
    // With 32768 variables, degree 1 already gives 32769 monomials, which leaves only degree 0.
    EXPECT_EQ(LargestDegree(32768), 0);
    // With no variables the count is 1 at every degree, so there is no last degree and -1 comes
    // back.
    EXPECT_EQ(LargestDegree(0), -1);
    for (int n = 1; n <= 20; ++n) {
        const int p = LargestDegree(n);
        EXPECT_GE(CountMonomials(p, n), 1) << "n = " << n;
        EXPECT_EQ(CountMonomials(p + 1, n), -1) << "n = " << n;
    }
}

TEST(CombinationCount, ExactBinomialWithLimit)
{
    struct Case {
        int n, p, count;
    };
    // Each count is C(n + p, p), the number of monomials in n variables up to degree p, or -1 once
    // it passes 32768. For example {4, 27} gives C(31, 4) = 31465, while {4, 28} gives C(32, 4) =
    // 35960, which is too many. Negative arguments give -1.
    const Case cases[] = {
        {2, 2, 6},         {3, 1, 4},        {1, 5, 6},          {5, 0, 1},       {0, 7, 1},
        {20, 4, 10626},    {20, 5, -1},      {10, 7, 19448},     {10, 8, -1},
        // Few variables and a high degree: exact, where a floating product is not.
        {4, 27, 31465},    {4, 28, -1},      {2, 22, 276},       {3, 50, 23426},
        // The limit itself is allowed.
        {32767, 1, 32768}, {32768, 1, -1},   {1, 32767, 32768},  {1, 32768, -1},
        {INT_MAX, 1, -1},  {1, INT_MAX, -1}, {0, INT_MAX, 1},    {INT_MAX, INT_MAX, -1},
        {-1, 2, -1},       {2, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CombinationCount(c.n, c.p), c.count) << "n = " << c.n << ", p = " << c.p;
        // CountMonomials takes the degree first, the reverse of CombinationCount, and the two must
        // agree on every case.
        EXPECT_EQ(CountMonomials(c.p, c.n), c.count) << "n = " << c.n << ", p = " << c.p;
    }
}

IntTable Combinations(int n, int p)
{
    // The target is sized from the count, so only arguments within the limit are passed here.
    NRMat<int> e(CombinationCount(n, p), n);
    ExponentCombinations(n, p, e);
    return Rows(e);
}

TEST(ExponentCombinations, SmallCases)
{
    // Rows come in lexicographic order with the last exponent varying fastest, and each row sums
    // to at most p.
    EXPECT_EQ(Combinations(2, 2), (IntTable{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}}));
    EXPECT_EQ(Combinations(3, 1), (IntTable{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}}));
    EXPECT_EQ(Combinations(1, 4), (IntTable{{0}, {1}, {2}, {3}, {4}}));
    EXPECT_EQ(Combinations(4, 0), (IntTable{{0, 0, 0, 0}}));
    EXPECT_EQ(Combinations(1, 0), (IntTable{{0}}));
}

// Every row is admissible, rows strictly increase lexicographically, and
// their number is the count, so each monomial appears exactly once.
TEST(ExponentCombinations, ListsEveryMonomialOnceInOrder)
{
    // The case {1, 32767} reaches exactly the 32768 limit.
    const std::pair<int, int> cases[] = {{4, 27}, {2, 22}, {20, 4}, {6, 6}, {1, 32767}};
    for (auto [n, p] : cases) {
        SCOPED_TRACE(testing::Message() << "n = " << n << ", p = " << p);
        const IntTable rows = Combinations(n, p);
        // This is an assertion so that a wrong count stops the test before rows.back() is read
        // below.
        ASSERT_EQ(static_cast<int>(rows.size()), CombinationCount(n, p));
        for (size_t t = 0; t < rows.size(); ++t) {
            int sum = 0;
            for (int x : rows[t]) {
                ASSERT_GE(x, 0);
                sum += x;
            }
            ASSERT_LE(sum, p) << "row " << t;
            if (t > 0) {
                // std::vector compares lexicographically, and strict less-than also rules out
                // repeated rows.
                ASSERT_LT(rows[t - 1], rows[t]) << "row " << t;
            }
        }
        // The lexicographically largest admissible row puts the whole degree on the first
        // variable.
        EXPECT_EQ(rows.back()[0], p);
    }
}

TEST(ExponentCombinations, ResizesAMisshapenTarget)
{
    // The 1 x 1 target has the wrong shape and must come back as 6 x 2.
    NRMat<int> e(1, 1);
    ExponentCombinations(2, 2, e);
    EXPECT_EQ(Rows(e), (IntTable{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}}));
}

}  // namespace
}  // namespace zv
