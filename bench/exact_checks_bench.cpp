// Cost of checking a run's floating-point steps against exact arithmetic: the
// exact steps alone (rank, null-space basis, key rows, inverse of the key
// block) and the checks as the driver makes them, float route included, on
// twenty real compounds and on two sets with large counts.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "chem/data_check.h"
#include "engine/computation_driver.h"
#include "engine/exact_checks.h"
#include "exact/independent_rows.h"
#include "exact/null_space_basis.h"
#include "numeric/independent_rows.h"
#include "scripted_host.h"

namespace {

// Each set pairs its formulas with the notation they are checked in, since the check is run with
// that notation.
struct CompoundSet {
    std::vector<std::string> formulas;
    zv::FormulaNotation notation;
};

// Appends a copy of the list after itself, so the ten extended formulas below fill twenty fields
// with each formula typed twice.
std::vector<std::string> TypedTwice(std::vector<std::string> formulas)
{
    const std::size_t n = formulas.size();
    for (std::size_t k = 0; k < n; ++k) formulas.push_back(formulas[k]);
    return formulas;
}

// The benchmark argument indexes this array: twenty real compounds, fourteen classic formulas with
// large counts, and ten bracketed, charged formulas in the extended notation, each typed twice.
const CompoundSet kSets[] = {
    {{"H2",  "O2",   "H2O",   "N2",  "NH3",  "NO",   "NO2",  "N2O",  "CO",    "CO2",
      "CH4", "C2H6", "CH3OH", "HCN", "HNO3", "N2H4", "H2O2", "C2H2", "HCOOH", "O3"},
     zv::FormulaNotation::Classic},
    {{"Fe12K3Mg7Ca1", "Cl6H9P10Cu8", "Al10O4", "Al10", "Cu3", "Al7P5Fe9P3", "K5Cu6", "KK11Fe12Cu10", "Al8", "P6",
      "FeFe12H5O3", "Cu6K11Cl2Ca3", "K5N1P6C6", "Mg7"},
     zv::FormulaNotation::Classic},
    {TypedTwice({"(N12Fe)11Na2^3+", "O11(O5)11", "[Cl]S", "(Cl4Ca7)C2", "(P5Cu5(K11P)12)11[Cu2N11]9+", "C9", "(NO9)K2",
                 "((Ca)11CaCl9)4^-", "ClS9+3", "Ca2"}),
     zv::FormulaNotation::Extended},
};

// Builds the composition table once, outside the timed loop, by running the data check through the
// scripted host.
zv::CompoundTable Composition(const CompoundSet& set)
{
    zv::testing::ScriptedHost host(set.formulas);
    zv::Session session;
    session.notation = set.notation;
    zv::CheckData(host, session);
    return session.compounds;
}

// Each iteration redoes every exact step from the table: integer composition matrix, its rank, a
// primitive null-space basis made rational, the first independent rows of it, and the inverse of
// those rows.
void BM_ExactSteps(benchmark::State& state)
{
    const zv::CompoundTable table = Composition(kSets[state.range(0)]);
    for (auto _ : state) {
        const zv::exact::IntegerMatrix A = zv::ExactCompositionMatrix(table);
        benchmark::DoNotOptimize(A.Rank());
        const zv::exact::RationalMatrix S(zv::exact::PrimitiveNullSpaceBasis(A));
        const std::vector<int> keys = zv::exact::FirstIndependentRows(S);
        benchmark::DoNotOptimize(S.SelectRows(keys).Inverse());
    }
}
// DenseRange(0, 2) runs the benchmark once for each of the three sets.
BENCHMARK(BM_ExactSteps)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Both routes of the four steps, as a pass of the driver makes them.
void BM_CheckedSteps(benchmark::State& state)
{
    const zv::CompoundTable table = Composition(kSets[state.range(0)]);
    for (auto _ : state) {
        const zv::NRMat<double> A = zv::CompositionMatrix(table);
        const zv::exact::IntegerMatrix exactA = zv::ExactCompositionMatrix(table);
        const zv::CheckedRank rank = zv::CompositionRank(A, exactA);
        const zv::AutomaticMatrix automatic =
            zv::AutomaticStoichiometricMatrix(A, exactA, table.compoundCount - rank.rank);
        const zv::exact::RationalMatrix exactS(automatic.exactS);
        const zv::KeyCompounds key = zv::FindKeyCompounds(automatic.S, exactS);
        const int q = int(key.rows.size());
        // The key row indexes are copied into an NRVec so that SelectRows can cut the q × q float
        // block B, the counterpart of the exact block passed beside it.
        zv::NRVec<int> rows(q);
        for (int i = 0; i < q; ++i) rows[i] = key.rows[std::size_t(i)];
        zv::NRMat<double> B(q, q);
        zv::SelectRows(automatic.S, rows, B);
        benchmark::DoNotOptimize(zv::InvertKeyBlock(B, exactS.SelectRows(key.rows)));
    }
}
BENCHMARK(BM_CheckedSteps)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
