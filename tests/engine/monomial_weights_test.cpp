// The on-demand degree differences, classes and pairs must equal what the
// full N × N difference matrix gives, entry for entry and pair for pair.
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <random>

#include "engine/monomial_classes.h"
#include "engine/monomial_weights.h"
#include "full_matrix_reference.h"
#include "numeric/degree_difference.h"
#include "numeric/exponent_combinations.h"
#include "report/printf_format.h"

namespace zv {
namespace {

using testing::FullAutomaticPairs;
using testing::FullClassLabels;
using testing::FullExcludedPairs;

std::vector<std::pair<int, int>> AsPairs(const std::vector<MonomialPair>& pairs)
{
    std::vector<std::pair<int, int>> result;
    for (const auto& p : pairs) result.emplace_back(p.keep, p.excluded);
    return result;
}

// Conserved-form-like weightings: small halves and integers, sometimes a
// tiny offset so that some weights agree only to within the tolerance and
// the equivalence stops being transitive.
NRMat<double> RandomForms(std::mt19937& rng, int n, bool noisy)
{
    NRMat<double> X(n, n);
    std::uniform_int_distribution<int> value(-4, 4);
    std::uniform_int_distribution<int> coin(0, 3);
    std::uniform_real_distribution<double> noise(-8e-11, 8e-11);
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < n; ++k) {
            double v = coin(rng) == 0 ? 0.0 : value(rng) / 2.0;
            if (noisy && coin(rng) == 0) v += noise(rng);
            X[i][k] = v;
        }
    return X;
}

TEST(MonomialWeights, EqualsTheFullMatrixOnRandomCases)
{
    std::mt19937 rng(20261212);
    for (int trial = 0; trial < 300; ++trial) {
        const int n = 1 + int(rng() % 5);
        const int p = int(rng() % 4);
        const int first = int(rng() % (n + 1));
        const bool noisy = trial % 3 == 0;
        const int N = CombinationCount(n, p);
        NRMat<int> E(N, n);
        ExponentCombinations(n, p, E);
        NRMat<double> X1 = RandomForms(rng, n, noisy);
        NRMat<double> X2 = trial % 2 == 0 ? X1 : RandomForms(rng, n, noisy);
        SCOPED_TRACE("trial " + std::to_string(trial));

        NRMat<double> full(N, N);
        DegreeDifferenceMatrix(E, X1, X2, first, full);
        MonomialWeights weights(E, X1, X2, first);
        ASSERT_EQ(weights.Count(), N);
        for (int b = 0; b < N; ++b) {
            std::vector<int> candidates = weights.Candidates(b);
            for (int a = 0; a < N; ++a) {
                const double entry = weights.Entry(b, a);
                ASSERT_EQ(std::memcmp(&entry, &full[b][a], sizeof entry), 0) << b << "," << a;
                if (std::fabs(full[b][a]) < 1e-10) {
                    ASSERT_TRUE(std::binary_search(candidates.begin(), candidates.end(), a)) << b << "," << a;
                }
            }
        }

        // Classes and pairs are defined for one weighting used twice.
        if (trial % 2 != 0) continue;
        MonomialClasses classes = FindClasses(weights);
        ASSERT_EQ(classes.labels, FullClassLabels(full));
        EXPECT_EQ(AsPairs(AutomaticPairs(weights)), FullAutomaticPairs(full));

        std::vector<int> labels = classes.labels;
        for (const auto& members : classes.members)
            if (!members.empty()) labels[std::size_t(members[rng() % members.size()])] = kExcludedLabel;
        EXPECT_EQ(AsPairs(ExcludedPairs(weights, labels)), FullExcludedPairs(full, labels));
    }
}

// No conserved form takes part (a composition of rank 0): every monomial
// weighs nothing, so all of them are one class.
TEST(MonomialWeights, NoFormsMakeEveryMonomialEquivalent)
{
    NRMat<int> E(CombinationCount(2, 2), 2);
    ExponentCombinations(2, 2, E);
    NRMat<double> X(2, 2);
    X[0][0] = X[0][1] = X[1][0] = X[1][1] = 1.0;
    MonomialWeights weights(E, X, X, 2);
    const int N = weights.Count();
    std::vector<int> all(static_cast<std::size_t>(N));
    std::iota(all.begin(), all.end(), 0);
    for (int b = 0; b < N; ++b) {
        for (int a = 0; a < N; ++a) EXPECT_EQ(weights.Entry(b, a), 0.0);
        EXPECT_EQ(weights.Candidates(b), all);
    }
    EXPECT_EQ(FindClasses(weights).labels, std::vector<int>(std::size_t(N), 1));
}

TEST(MonomialWeights, PrintedRowMatchesTheCellFormat)
{
    NRMat<int> E(3, 2);
    ExponentCombinations(2, 1, E);
    NRMat<double> X(2, 2);
    X[1][0] = 1.0;
    X[1][1] = 1.0;
    MonomialWeights weights(E, X, X, 1);
    std::string row;
    weights.AppendPrintedRow(row, 0);
    EXPECT_EQ(row, "       0     1     1");
}

// Printed rows are made of the cells of each column's entry, and a window onto
// a row is that part of the row, whatever width its cells have: the noisy
// weightings give cells such as "1.6e-10" and the scaled ones "1.2e+02".
TEST(MonomialWeights, PrintedRowsAndWindowsAreTheCellsOfTheEntries)
{
    std::mt19937 rng(4711);
    for (int trial = 0; trial < 60; ++trial) {
        const int n = 1 + int(rng() % 4);
        const int p = 1 + int(rng() % 3);
        const int first = int(rng() % n);
        NRMat<int> E(CombinationCount(n, p), n);
        ExponentCombinations(n, p, E);
        NRMat<double> X = RandomForms(rng, n, trial % 3 == 0);
        if (trial % 3 == 1)
            for (int i = 0; i < n; ++i)
                for (int k = 0; k < n; ++k) X[i][k] *= 37.0;
        MonomialWeights weights(E, X, X, first);
        SCOPED_TRACE("trial " + std::to_string(trial));

        MonomialWeights::PrintScratch scratch;  // shared by all rows, as when saving
        std::vector<char> buffer(weights.PrintedRowRoom());
        for (int row = 0; row < weights.Count(); ++row) {
            std::string expected = "  ";
            for (int col = 0; col < weights.Count(); ++col) {
                expected += "  ";
                AppendCell42g(expected, weights.Entry(row, col));
            }
            const char* end = weights.WritePrintedRow(buffer.data(), row, scratch);
            ASSERT_EQ(std::string(buffer.data(), std::size_t(end - buffer.data())), expected) << row;

            const std::int64_t length = std::int64_t(expected.size());
            const std::int64_t columns[] = {0, 1, 2, 3, 7, length / 2, length - 3, length - 1, length, length + 5};
            const std::int64_t widths[] = {0, 1, 5, 13, length};
            std::string slice;
            for (std::int64_t column : columns)
                for (std::int64_t width : widths) {
                    ASSERT_EQ(weights.PrintedRowSlice(row, column, width, scratch, slice), length);
                    const std::string want =
                        column < length ? expected.substr(std::size_t(column), std::size_t(width)) : std::string();
                    ASSERT_EQ(slice, want) << row << " " << column << " " << width;
                }
        }
    }
}

TEST(MonomialClasses, ItemTextIsABlankBeforeEveryExponent)
{
    NRMat<int> E(1, 3);
    E[0][0] = 0;
    E[0][1] = 1;
    E[0][2] = 12;
    EXPECT_EQ(VectorItemText(E, 0), " 0 1 12");
}

}  // namespace
}  // namespace zv
