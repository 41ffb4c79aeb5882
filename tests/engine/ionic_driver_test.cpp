// Computation runs with the extended notation: charge is conserved like an
// element by the automatic matrix, by a typed matrix and across the restart
// that brings the key compounds to the front.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/computation_driver.h"
#include "scripted_host.h"

namespace zv {
namespace {

using testing::ScriptedHost;

Session ExtendedSession(int degree = 2)
{
    Session session;
    session.notation = FormulaNotation::Extended;
    session.polynomialDegree = degree;
    return session;
}

TEST(IonicRun, ChargeLimitsTheIndependentReactions)
{
    struct Case {
        std::vector<std::string> formulas;
        int reactions;  // 0: the run stops because there is none
    };
    const std::vector<Case> cases = {
        {{"Fe^3+", "Fe^2+"}, 0},                      // Fe3+ → Fe2+ would create charge
        {{"Fe^3+", "Fe^2+", "e-"}, 1},                // … the electron balances it
        {{"Na", "Na+"}, 0},
        {{"H2O", "H+", "OH-"}, 1},
        {{"H2O", "H+", "OH-", "CO2", "HCO3-", "CO3^2-"}, 3},
        {{"Cl2", "Cl-", "e-", "ClO-", "H2O", "H+"}, 2},
    };
    for (const Case& c : cases) {
        ScriptedHost host(c.formulas);
        Session session = ExtendedSession();
        const bool ran = RunComputation(host, session);
        if (c.reactions == 0) {
            EXPECT_FALSE(ran) << c.formulas[0];
            EXPECT_EQ(host.errors,
                      std::vector<std::string>{"Nelze najít dovazavmetrickou matici, výpočet nemůže proběhnout"});
        } else {
            ASSERT_TRUE(ran) << c.formulas[0] << (host.errors.empty() ? "" : ": " + host.errors[0]);
            EXPECT_EQ(session.matrixReactionCount, c.reactions) << c.formulas[0];
        }
    }
}

TEST(IonicRun, TypedMatrixMustBalanceTheCharge)
{
    // Fe 1 1 0, charge 3 −1 2: "-1 0 1" keeps iron but loses charge.
    ScriptedHost host({"Fe^3+", "e-", "Fe^2+"});
    host.typedMatrices = {"-1 0 1", "-2 -2 2"};
    Session session = ExtendedSession();
    ASSERT_TRUE(RunComputation(host, session));
    EXPECT_EQ(host.rejectedMatrices, 1);
    const std::vector<std::string> lines = host.Lines();
    const auto title = std::find(lines.begin(), lines.end(), "Dovazavmetrická matice:");
    ASSERT_NE(title, lines.end());
    EXPECT_EQ(*(title + 2), "      -2");
}

TEST(IonicRun, CompositionShowsTheChargeRowAfterTheElements)
{
    ScriptedHost host({"Fe^3+", "e-", "Fe^2+"});
    Session session = ExtendedSession();
    ASSERT_TRUE(RunComputation(host, session));
    const std::vector<std::string> lines = host.Lines();
    const auto title = std::find(lines.begin(), lines.end(), "Matice sloučenin:");
    ASSERT_NE(title, lines.end());
    EXPECT_EQ(*(title + 1), "1. Fe    1  0  1");
    EXPECT_EQ(*(title + 2), "2. náboj    3  -1  2");
    EXPECT_EQ(*(title + 3), "");
}

TEST(IonicRun, RestartAfterReorderingReadsTheSameNotation)
{
    // Na+ takes no part in the reaction, so H+ is brought to the front.
    ScriptedHost host({"Na+", "H+", "OH-", "H2O"});
    Session session = ExtendedSession();
    ASSERT_TRUE(RunComputation(host, session)) << (host.errors.empty() ? "" : host.errors[0]);
    EXPECT_EQ(host.fields[0], "H+");
    EXPECT_EQ(host.fields[1], "Na+");
    EXPECT_TRUE(host.equation.has_value());
}

}  // namespace
}  // namespace zv
