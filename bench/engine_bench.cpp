// Speed of the parts that grow with the number of monomials: a whole run on
// twenty compounds, printing rows of the degree difference matrix, and the
// "%4.2g" cells those rows are made of.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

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

// Every line of the results of twenty compounds, as saving and printing
// produce them: the text of "Matice L12" dominates.
void BM_ResultsText(benchmark::State& state)
{
    zv::testing::ScriptedHost host(kTwentyCompounds);
    zv::Session session;
    session.polynomialDegree = int(state.range(0));
    if (!zv::RunComputation(host, session)) state.SkipWithError("the run did not finish");
    std::int64_t bytes = 0;
    for (auto _ : state) host.results->ForEachLine([&](std::string_view line) { bytes += std::int64_t(line.size()) + 1; });
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_ResultsText)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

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
    std::vector<char> line(weights.PrintedRowRoom());
    zv::MonomialWeights::PrintScratch scratch;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (int row = 0; row < weights.Count(); ++row) {
            const char* end = weights.WritePrintedRow(line.data(), row, scratch);
            bytes += std::int64_t(end - line.data());
        }
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_PrintDegreeDifferenceRows)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// One "%4.2g" cell per value, over a mix like that of the printed matrices,
// all below 100 in magnitude: thirds, eighths, whole numbers and arbitrary
// values from 0.001 up, with both signs.
std::vector<double> CellValues()
{
    std::mt19937_64 random(4242);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-3, 1);
    std::vector<double> values;
    values.reserve(1000);
    for (int i = 0; i < 1000; ++i) {
        const double sign = i % 7 < 3 ? -1.0 : 1.0;
        switch (i % 4) {
        case 0: values.push_back(sign * (i % 299) / 3.0); break;
        case 1: values.push_back(sign * (i % 797) / 8.0); break;
        case 2: values.push_back(sign * (i % 100)); break;
        default: values.push_back(sign * mantissa(random) * std::pow(10.0, exponent(random))); break;
        }
    }
    return values;
}

void BM_Cell42g(benchmark::State& state)
{
    const std::vector<double> values = CellValues();
    std::string out;
    for (auto _ : state) {
        out.clear();
        for (double value : values) zv::AppendCell42g(out, value);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
}
BENCHMARK(BM_Cell42g);

}  // namespace
