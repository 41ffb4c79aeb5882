// The monomial classes and the automatic pairs of a real reaction system,
// found on demand from the monomial weights against the straightforward way
// through the full N × N degree difference matrix (the tests' reference).
// N = 1771: twenty compounds at degree 3; N = 3003: ten of them at degree 5.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/monomial_classes.h"
#include "engine/monomial_weights.h"
#include "full_matrix_reference.h"
#include "numeric/degree_difference.h"
#include "numeric/exponent_combinations.h"

namespace {

// Atoms of C, H, O and N in H2, O2, H2O, N2, NH3, NO, NO2, N2O, CO, CO2, CH4,
// C2H6, CH3OH, HCN, HNO3, N2H4, H2O2, C2H2, HCOOH, O3.
constexpr std::array<std::array<int, 4>, 20> kAtoms = {{
    {0, 2, 0, 0}, {0, 0, 2, 0}, {0, 2, 1, 0}, {0, 0, 0, 2}, {0, 3, 0, 1}, {0, 0, 1, 1}, {0, 0, 2, 1},
    {0, 0, 1, 2}, {1, 0, 1, 0}, {1, 0, 2, 0}, {1, 4, 0, 0}, {2, 6, 0, 0}, {1, 4, 1, 0}, {1, 1, 0, 1},
    {0, 1, 3, 1}, {0, 4, 0, 2}, {0, 2, 2, 0}, {2, 2, 0, 0}, {1, 2, 2, 0}, {0, 0, 3, 0},
}};

// The monomials of the first n compounds at degree p, and as conserved forms
// the element totals: they span the same forms as the engine's, so they give
// the same classes and pairs.
struct System {
    System(int n, int p) : E(zv::CombinationCount(n, p), n), X(n, n)
    {
        zv::ExponentCombinations(n, p, E);
        X.Fill(0.0);
        first = n - 4;
        for (int element = 0; element < 4; ++element)
            for (int k = 0; k < n; ++k) X[first + element][k] = kAtoms[std::size_t(k)][std::size_t(element)];
    }
    zv::NRMat<int> E;
    zv::NRMat<double> X;
    int first = 0;
};

System ForCount(int N) { return N == 1771 ? System(20, 3) : System(10, 5); }

void BM_ClassesAndPairsFullMatrix(benchmark::State& state)
{
    const System system = ForCount(int(state.range(0)));
    const int N = system.E.Rows();
    for (auto _ : state) {
        zv::NRMat<double> full(N, N);
        zv::DegreeDifferenceMatrix(system.E, system.X, system.X, system.first, full);
        benchmark::DoNotOptimize(zv::testing::FullClassLabels(full));
        benchmark::DoNotOptimize(zv::testing::FullAutomaticPairs(full));
    }
}
BENCHMARK(BM_ClassesAndPairsFullMatrix)->Arg(1771)->Arg(3003)->Unit(benchmark::kMillisecond);

void BM_ClassesAndPairsOnDemand(benchmark::State& state)
{
    const System system = ForCount(int(state.range(0)));
    for (auto _ : state) {
        zv::MonomialWeights weights(system.E, system.X, system.X, system.first);
        benchmark::DoNotOptimize(zv::FindClasses(weights));
        benchmark::DoNotOptimize(zv::AutomaticPairs(weights));
    }
}
BENCHMARK(BM_ClassesAndPairsOnDemand)->Arg(1771)->Arg(3003)->Unit(benchmark::kMillisecond);

}  // namespace
