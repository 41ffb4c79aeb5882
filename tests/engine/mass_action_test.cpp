// The equation must hold wherever the mass-action law holds: with K_j the
// equilibrium constant of reaction j (column j of the stoichiometric matrix)
// and the L from the coefficient lines, every term a^t − L^d·a^x vanishes.
// Ionic systems run with the extended notation, whose charge row every
// reaction must balance like an element.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

#include "engine/computation_driver.h"
#include "printed_results.h"
#include "scripted_host.h"

namespace zv {
namespace {

using testing::After;
using testing::ParseCoefficient;
using testing::ParseRows;

// One system to test: the formulas typed into the fields, the polynomial degree the session runs
// with, and the notation they are read in.
struct ReactionSet {
    std::vector<std::string> formulas;
    int degree;
    FormulaNotation notation = FormulaNotation::Classic;
};

// Google Test calls this overload to name a parameter in failure output, e.g. "H2 O2 H2O p=3".
void PrintTo(const ReactionSet& set, std::ostream* os)
{
    for (const std::string& f : set.formulas) *os << f << " ";
    *os << "p=" << set.degree;
}

class MassAction : public ::testing::TestWithParam<ReactionSet> {};

// Each compound gets a random activity, and each K_j is built from those activities so that the
// mass-action law holds exactly. Every printed term must then balance in logarithms.
TEST_P(MassAction, EveryTermVanishesAtEquilibrium)
{
    testing::ScriptedHost host(GetParam().formulas);
    Session session;
    session.polynomialDegree = GetParam().degree;
    session.notation = GetParam().notation;
    ASSERT_TRUE(RunComputation(host, session)) << (host.errors.empty() ? "" : host.errors[0]);

    // Column j of S is reaction j. It is read from the j-th automatic matrix line, which holds one
    // coefficient for each of the n compounds in field order.
    const int n = session.matrixCompoundCount;
    const int q = session.matrixReactionCount;
    std::vector<std::vector<double>> S(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(q)));
    for (int j = 0; j < q; ++j) {
        std::istringstream in(session.autoMatrixLines[std::size_t(j)]);
        for (int c = 0; c < n; ++c) in >> S[std::size_t(c)][std::size_t(j)];
    }
    // Every reaction keeps every element and the charge of the species.
    const CompoundTable& table = session.compounds;
    // Summing composition times coefficient over all compounds must give zero for every element
    // and for the charge. The 1e-9 tolerance only absorbs rounding of the parsed doubles.
    for (int j = 0; j < q; ++j) {
        for (int e = 0; e < table.elementCount; ++e) {
            double balance = 0.0;
            for (int c = 0; c < n; ++c)
                balance += table.composition[std::size_t(c)][std::size_t(e)] * S[std::size_t(c)][std::size_t(j)];
            EXPECT_NEAR(balance, 0.0, 1e-9) << table.elementNames[std::size_t(e)] << ", reaction " << j + 1;
        }
        double charge = 0.0;
        for (int c = 0; c < n; ++c) charge += table.charges[std::size_t(c)] * S[std::size_t(c)][std::size_t(j)];
        EXPECT_NEAR(charge, 0.0, 1e-9) << "charge, reaction " << j + 1;
    }
    const std::vector<std::string> lines = host.Lines();
    // Row t of VT and of VX gives the exponents of every compound on the two sides of term t.
    const auto VT = ParseRows(lines, After(lines, "Matice VT:"));
    const auto VX = ParseRows(lines, After(lines, "Matice VX:"));
    ASSERT_EQ(VT.size(), VX.size());
    ASSERT_FALSE(VT.empty());
    // The q coefficient lines after the title each give one L_i as exponents of K_1 … K_q.
    const std::size_t firstL = After(lines, "Koeficienty K:");
    std::vector<std::vector<double>> L;
    for (int i = 0; i < q; ++i) L.push_back(ParseCoefficient(lines[firstL + std::size_t(i)], q));

    // A fixed seed makes every failure repeatable. Activities stay in [0.2, 3.0], so each
    // logarithm stays finite and moderate.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> activity(0.2, 3.0);
    for (int sample = 0; sample < 5; ++sample) {
        std::vector<double> logA(static_cast<std::size_t>(n));
        for (double& v : logA) v = std::log(activity(rng));
        // log K_j = Σ_c S[c][j]·log a_c, which is the mass-action law for reaction j at these
        // activities.
        std::vector<double> logK(static_cast<std::size_t>(q), 0.0);
        for (int j = 0; j < q; ++j)
            for (int c = 0; c < n; ++c) logK[std::size_t(j)] += S[std::size_t(c)][std::size_t(j)] * logA[std::size_t(c)];
        // log L_i = Σ_j L[i][j]·log K_j, because L_i is a product of powers of the K.
        std::vector<double> logL(static_cast<std::size_t>(q), 0.0);
        for (int i = 0; i < q; ++i)
            for (int j = 0; j < q; ++j) logL[std::size_t(i)] += L[std::size_t(i)][std::size_t(j)] * logK[std::size_t(j)];

        for (std::size_t t = 0; t < VT.size(); ++t) {
            double lhs = 0.0, rhs = 0.0;
            for (int c = 0; c < n; ++c) {
                lhs += VT[t][std::size_t(c)] * logA[std::size_t(c)];
                rhs += VX[t][std::size_t(c)] * logA[std::size_t(c)];
            }
            // The power of L_i in term t is the difference of the VT and VX exponents of compound
            // i. Only the first q compounds carry such a difference. For example, 2 in VT and 0 in
            // VX for compound i add 2·log L_i.
            for (int i = 0; i < q; ++i) rhs += (VT[t][std::size_t(i)] - VX[t][std::size_t(i)]) * logL[std::size_t(i)];
            // The 1e-4 tolerance allows for coefficients that are printed rounded.
            EXPECT_NEAR(lhs, rhs, 1e-4) << "term " << t;
        }
    }
}

// Neutral species are read in the classic notation, the default member value.
INSTANTIATE_TEST_SUITE_P(
    RealReactions, MassAction,
    ::testing::Values(ReactionSet{{"H2", "O2", "H2O"}, 3},
                      ReactionSet{{"CO", "CO2", "H2", "CH3OH", "H2O"}, 2},
                      ReactionSet{{"CH4", "H2O", "CO", "CO2", "H2"}, 2},
                      ReactionSet{{"NH3", "O2", "NO", "NO2", "N2O", "N2", "H2O"}, 2},
                      ReactionSet{{"N2", "H2", "O2", "H2O"}, 3},
                      ReactionSet{{"C2H5OH", "CH3OCH3"}, 1},
                      ReactionSet{{"Fe", "O2", "FeO", "Fe2O3", "Fe3O4"}, 2}));

constexpr FormulaNotation kExtended = FormulaNotation::Extended;

// The extended notation gives each species a charge, so the charge sum checked above is not
// trivially zero for these sets.
INSTANTIATE_TEST_SUITE_P(
    IonicEquilibria, MassAction,
    ::testing::Values(ReactionSet{{"H2O", "H+", "OH-", "CO2", "HCO3-", "CO3^2-"}, 2, kExtended},
                      ReactionSet{{"Ca(OH)2", "Ca^2+", "OH-"}, 3, kExtended},
                      ReactionSet{{"NH3", "H2O", "NH4+", "OH-", "H+"}, 2, kExtended},
                      ReactionSet{{"H3PO4", "H2PO4-", "HPO4-2", "PO4^3-", "H+"}, 2, kExtended},
                      ReactionSet{{"Cu^2+", "NH3", "[Cu(NH3)4]^2+"}, 5, kExtended},
                      ReactionSet{{"Fe^3+", "e-", "Fe^2+", "MnO4-", "H+", "Mn^2+", "H2O"}, 2, kExtended},
                      ReactionSet{{"Fe^3+", "Fe^2+", "e-", "Fe(OH)3", "OH-"}, 3, kExtended},
                      ReactionSet{{"CuSO4*5H2O", "CuSO4", "H2O"}, 6, kExtended}));

}  // namespace
}  // namespace zv
