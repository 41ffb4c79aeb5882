// Speed of the parts that grow with the number of monomials: a whole run on
// twenty compounds, and printing rows of the degree difference matrix.
#include <benchmark/benchmark.h>

#include "engine/computation_driver.h"
#include "engine/monomial_weights.h"
#include "numeric/exponent_combinations.h"
#include "report/printf_format.h"
#include "scripted_host.h"

namespace {

const std::vector<std::string> kTwentyCompounds = {
    "H2",  "O2",  "H2O", "N2",   "NH3", "NO",   "NO2", "N2O",  "CO",   "CO2",
    "CH4", "C2H6", "CH3OH", "HCN", "HNO3", "N2H4", "H2O2", "C2H2", "HCOOH", "O3"};

// A run without printing: the classes and pairs dominate.
void BM_RunTwentyCompounds(benchmark::State& state)
{
    for (auto _ : state) {
        zv::testing::ScriptedHost host(kTwentyCompounds);
        zv::Session session;
        session.polynomialDegree = int(state.range(0));
        benchmark::DoNotOptimize(zv::RunComputation(host, session));
    }
}
BENCHMARK(BM_RunTwentyCompounds)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// Printing all N rows of "Matice L12" for twenty compounds at degree 3.
void BM_PrintDegreeDifferenceRows(benchmark::State& state)
{
    const int n = 20, p = int(state.range(0));
    zv::NRMat<int> E(zv::CombinationCount(n, p), n);
    zv::ExponentCombinations(n, p, E);
    zv::NRMat<double> X(n, n);
    for (int c = 17; c < n; ++c)
        for (int k = 0; k < n; ++k) X[c][k] = (c * 7 + k * 3) % 5 * 0.5 - 1.0;
    zv::MonomialWeights weights(E, X, X, 17);
    std::string line;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (int row = 0; row < weights.Count(); ++row) {
            line.clear();
            weights.AppendPrintedRow(line, row);
            bytes += std::int64_t(line.size());
        }
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_PrintDegreeDifferenceRows)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_Cell42g(benchmark::State& state)
{
    std::string out;
    double v = 0.0;
    for (auto _ : state) {
        out.clear();
        for (int i = 0; i < 1000; ++i) zv::AppendCell42g(out, v += 0.37);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Cell42g);

}  // namespace
