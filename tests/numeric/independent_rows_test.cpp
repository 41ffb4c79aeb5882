// Choice of independent rows and columns, and copying chosen rows.
#include <gtest/gtest.h>

#include "matrix_helpers.h"
#include "numeric/independent_rows.h"

namespace zv {
namespace {

using test::Mat;
using test::Rows;

// Copies the first count entries of v into a std::vector so gtest can compare and print them;
// count must not exceed the size of v.
std::vector<int> Prefix(const NRVec<int>& v, int count) { return std::vector<int>(&v[0], &v[0] + count); }

TEST(IndependentRowsAndColumns, PicksTheEarliestRowsAndColumnsRaisingTheRank)
{
    struct Case {
        const char* name;
        NRMat<double> m;
        std::vector<int> rows;
        std::vector<int> cols;
    };
    // Rows and columns are taken in index order, and each is kept only if it raises the rank. In
    // the first case row 1 is 2 times row 0 and adds nothing, so rows 0 and 2 are chosen.
    const Case cases[] = {
        {"row 1 is a multiple of row 0", Mat({{1, 2}, {2, 4}, {0, 1}}), {0, 2}, {0, 1}},
        {"zero first row", Mat({{0, 0}, {1, 1}, {2, 3}}), {1, 2}, {0, 1}},
        {"dependent middle column", Mat({{1, 2, 0}, {0, 0, 1}, {2, 4, 1}}), {0, 1}, {0, 2}},
        {"zero first column", Mat({{0, 1, 1}, {0, 2, 3}}), {0, 1}, {1, 2}},
        {"stoichiometric matrix", Mat({{-2, 0}, {-1, 1}, {2, -1}, {0, 1}}), {0, 1}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The output vectors are sized to the expected rank.
        NRVec<int> rows(static_cast<int>(c.rows.size()));
        NRVec<int> cols(static_cast<int>(c.cols.size()));
        IndependentRowsAndColumns(c.m, rows, cols);
        EXPECT_EQ(Prefix(rows, rows.Size()), c.rows);
        EXPECT_EQ(Prefix(cols, cols.Size()), c.cols);
    }
}

TEST(IndependentRowsAndColumns, ZeroMatrixWritesNothing)
{
    NRVec<int> rows(2);
    NRVec<int> cols(2);
    // The -7 sentinel shows that a rank-zero matrix leaves both index vectors untouched.
    rows[0] = rows[1] = cols[0] = cols[1] = -7;
    IndependentRowsAndColumns(NRMat<double>(3, 2), rows, cols);
    EXPECT_EQ(Prefix(rows, 2), (std::vector<int>{-7, -7}));
    EXPECT_EQ(Prefix(cols, 2), (std::vector<int>{-7, -7}));
}

TEST(SelectRows, CopiesTheIndexedRowsAsFarAsTheTargetReaches)
{
    const NRMat<double> m = Mat({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}});
    NRVec<int> index(2);
    index[0] = 2;
    index[1] = 0;
    NRMat<double> out(2, 3);
    // Rows 2 and 0 are copied in index order, and only the first 3 of the 4 columns are copied
    // because out has 3.
    SelectRows(m, index, out);
    EXPECT_EQ(Rows(out), (std::vector<std::vector<double>>{{9, 10, 11}, {1, 2, 3}}));
}

}  // namespace
}  // namespace zv
