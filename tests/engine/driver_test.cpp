// A computation run end to end through a scripted host: its messages, the
// prompt, the custom matrix, the re-ordering restart and the cursor.
#include <gtest/gtest.h>

#include "engine/computation_driver.h"
#include "engine/degree_limit.h"
#include "scripted_host.h"

namespace zv {
namespace {

using testing::ScriptedHost;

struct StopCase {
    std::vector<std::string> formulas;
    int degree;
    std::string message;
};

TEST(DegreeLimit, SentenceNamesTheLargestDegreeInTheFormItsCountAsks)
{
    EXPECT_EQ(LargestDegreeSentence(20), "Pro 20 sloučenin je nejvyšší možný stupeň 4.");
    EXPECT_EQ(LargestDegreeSentence(5), "Pro 5 sloučenin je nejvyšší možný stupeň 17.");
    EXPECT_EQ(LargestDegreeSentence(4), "Pro 4 sloučeniny je nejvyšší možný stupeň 27.");
    EXPECT_EQ(LargestDegreeSentence(2), "Pro 2 sloučeniny je nejvyšší možný stupeň 254.");
    EXPECT_EQ(LargestDegreeSentence(1), "Pro 1 sloučeninu je nejvyšší možný stupeň 32767.");
}

TEST(Driver, StopsWithItsMessageBeforeAskingAnything)
{
    const std::vector<StopCase> cases = {
        {{}, 2, "Zadejte prosím sloučeniny"},
        {{"", "", ""}, 2, "Zadejte prosím sloučeniny"},
        {{"H2", "O2"}, 2, "Nelze najít dovazavmetrickou matici, výpočet nemůže proběhnout"},
        {{"H2", "O2", "H2O"}, -1, "Stupeň polynomu nesmí být záporný"},
        {{"H2", "O2", "H2O", "H2O2", "O3", "HO", "H", "O", "H3O", "HO2"}, 8,
         "Příliš mnoho rovnic a vysoký stupeň polynomu"},
        {{"H2", "O2", "H2O"}, 2147483647, "Příliš mnoho rovnic a vysoký stupeň polynomu"},
        {{"H2", "2O"}, 2, "Sloučenina č. 2 je chybná (Číslo na začátku sloučeniny)"},
    };
    for (const StopCase& c : cases) {
        ScriptedHost host(c.formulas);
        Session session;
        session.polynomialDegree = c.degree;
        EXPECT_FALSE(RunComputation(host, session));
        EXPECT_EQ(host.errors, std::vector<std::string>{c.message});
        EXPECT_EQ(host.saveQuestions, 0);
        EXPECT_EQ(host.maxBusyDepth, 0);
        EXPECT_EQ(host.results, nullptr);
    }
}

TEST(Driver, MonomialLimitIsInclusive)
{
    // 10 compounds: degree 7 gives 19448 monomials and still runs its checks.
    ScriptedHost host({"H2", "O2", "H2O", "H2O2", "O3", "HO", "H", "O", "H3O", "HO2"});
    host.saveAnswer = SaveAnswer::Cancel;  // stop right after the size checks
    Session session;
    session.polynomialDegree = 7;
    EXPECT_FALSE(RunComputation(host, session));
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(host.saveQuestions, 1);
}

TEST(Driver, CancelAtThePromptChangesNothing)
{
    ScriptedHost host({"H2", "O2", "H2O"});
    host.saveAnswer = SaveAnswer::Cancel;
    Session session;
    EXPECT_FALSE(RunComputation(host, session));
    EXPECT_EQ(host.results, nullptr);
    EXPECT_TRUE(host.matrixDialogs.empty());
    EXPECT_FALSE(host.equation.has_value());
    EXPECT_EQ(host.maxBusyDepth, 0);
    EXPECT_TRUE(session.dataChecked);  // the check itself went through
}

TEST(Driver, OffersTheAutomaticMatrixWithItsSize)
{
    ScriptedHost host({"H2", "O2", "H2O"});
    Session session;
    ASSERT_TRUE(RunComputation(host, session));
    ASSERT_EQ(host.matrixDialogs.size(), 1u);
    const CustomMatrixRequest& dialog = host.matrixDialogs[0];
    EXPECT_EQ(dialog.groupCaption, "Dovazavmetrickou matici můžete změnit za vlastní (velikost 1 x 3)");
    EXPECT_EQ(dialog.description, "Počet nezávislých reakcí: 1, počet chemických sloučenin: 3.");
    EXPECT_EQ(dialog.autoMatrixLines, std::vector<std::string>{"  -4   -2    4 "});
    EXPECT_EQ(host.busyDepth, 0);
    EXPECT_EQ(host.maxBusyDepth, 1);
    EXPECT_TRUE(host.equation.has_value());
}

TEST(Driver, TypedMatrixIsUsedOnlyWhenItBalances)
{
    struct Case {
        std::deque<std::string> typed;
        int rejections;
        std::string matrixRow;  // the printed row of the first compound
    };
    const std::vector<Case> cases = {
        {{"2 1 -2"}, 0, "       2"},
        {{"2 1 -1", "4 2 -4\n"}, 1, "       4"},
        {{"2 1 -1"}, 1, "      -4"},          // rejected, then "Automaticky"
        {{"0 0 0"}, 1, "      -4"},          // balanced but no reaction at all
        {{"2 1", "2 1 -2 0", "2 1 -2\n\n"}, 3, "      -4"},
    };
    for (const Case& c : cases) {
        ScriptedHost host({"H2", "O2", "H2O"});
        host.typedMatrices = c.typed;
        Session session;
        ASSERT_TRUE(RunComputation(host, session));
        EXPECT_EQ(host.rejectedMatrices, c.rejections);
        const std::vector<std::string> lines = host.Lines();
        auto title = std::find(lines.begin(), lines.end(), "Dovazavmetrická matice:");
        ASSERT_NE(title, lines.end());
        EXPECT_EQ(*(title + 1), c.matrixRow);
    }
}

TEST(Driver, ReordersKeyCompoundsToTheFrontAndRestarts)
{
    ScriptedHost host({"N2", "H2", "O2", "H2O"});
    Session session;
    ASSERT_TRUE(RunComputation(host, session));
    EXPECT_EQ(host.fields[0], "H2");
    EXPECT_EQ(host.fields[1], "N2");
    EXPECT_EQ(host.matrixDialogs.size(), 2u);  // the nested run shows it again
    EXPECT_EQ(host.saveQuestions, 1);  // the restart is part of the same command
    EXPECT_EQ(host.busyDepth, 0);
    const std::vector<std::string> lines = host.Lines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Původní sloučeniny:");
    EXPECT_EQ(lines[1], " 1. H2");
    EXPECT_EQ(lines[2], " 2. N2");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Původní sloučeniny:"), 1);
}

TEST(Driver, ReorderingWithGapsExchangesTheFieldsThatHoldTheCompounds)
{
    // N2 in field 1, gap, H2 in field 3: the key compound H2 must come first.
    ScriptedHost host({"N2", "", "H2", "", "O2", "H2O"});
    Session session;
    ASSERT_TRUE(RunComputation(host, session));
    EXPECT_EQ(host.fields[0], "H2");
    EXPECT_EQ(host.fields[1], "");
    EXPECT_EQ(host.fields[2], "N2");
    const std::vector<std::string> lines = host.Lines();
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
              (std::vector<std::string>{"Původní sloučeniny:", " 1. H2", " 3. N2", " 5. O2", " 6. H2O"}));
}

// The restart after exchanging compounds belongs to the same command: the
// unsaved-equation question is asked once, and its answer holds throughout.
TEST(Driver, ReorderingAsksTheUnsavedEquationQuestionOnce)
{
    const std::pair<SaveAnswer, bool> cases[] = {
        {SaveAnswer::No, true}, {SaveAnswer::Yes, true}, {SaveAnswer::Cancel, false}};
    for (const auto& [answer, runs] : cases) {
        SCOPED_TRACE(int(answer));
        ScriptedHost host({"N2", "H2", "O2", "H2O"});
        host.saveAnswer = answer;
        Session session;
        EXPECT_EQ(RunComputation(host, session), runs);
        EXPECT_EQ(host.saveQuestions, 1);
        EXPECT_EQ(host.busyDepth, 0);
        EXPECT_EQ(host.equation.has_value(), runs);
        // Cancel stops before anything is exchanged or written.
        EXPECT_EQ(host.fields[0], runs ? "H2" : "N2");
        EXPECT_EQ(host.matrixDialogs.size(), runs ? 2u : 0u);
    }
}

TEST(Driver, DegreeZeroGivesAnIdenticallyZeroEquation)
{
    ScriptedHost host({"H2", "O2", "H2O"});
    Session session;
    session.polynomialDegree = 0;
    ASSERT_TRUE(RunComputation(host, session));
    EXPECT_TRUE(host.vectorDialogs.empty());
    const std::vector<std::string> lines = host.Lines();
    const std::vector<std::string> tail(lines.end() - 10, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"", "Matice VT:", "", "Matice VX:", "", "Výsledná rovnice:",
                                              " je je identicky nulová", "", "Koeficienty K:", "L1 = K1^-0.25"}));
    ASSERT_TRUE(host.equation.has_value());
}

TEST(Driver, AutomaticInOneClassMakesEveryLaterClassAutomatic)
{
    ScriptedHost host({"H2", "O2", "H2O"});
    host.exclusions = {0, -1};
    Session session;
    session.polynomialDegree = 4;  // four classes of two
    ASSERT_TRUE(RunComputation(host, session));
    EXPECT_EQ(host.vectorDialogs.size(), 2u);  // no dialog after "Automaticky"
    EXPECT_EQ(host.vectorDialogs[0], (std::vector<std::string>{" 0 0 2", " 2 1 0"}));
    // Each dialog tells which class of how many it asks about.
    EXPECT_EQ(host.vectorDialogClasses, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}}));
}

// A run the user stops (the window's "Storno") stops at the next step, at
// whichever step that is: no equation is published, the cursor comes back.
TEST(Driver, StoppedRunPublishesNoEquation)
{
    ScriptedHost full({"H2", "O2", "H2O"});
    full.stopAtCheck = 1 << 30;
    full.exclusions = {0, 0, 0, 0};
    Session fullSession;
    fullSession.polynomialDegree = 4;
    ASSERT_TRUE(RunComputation(full, fullSession));
    ASSERT_GE(full.runChecks, 6);  // between the steps and once per class
    for (int stop = 0; stop < full.runChecks; ++stop) {
        SCOPED_TRACE(stop);
        ScriptedHost host({"H2", "O2", "H2O"});
        host.stopAtCheck = stop;
        host.exclusions = {0, 0, 0, 0};
        Session session;
        session.polynomialDegree = 4;
        EXPECT_FALSE(RunComputation(host, session));
        EXPECT_FALSE(host.equation.has_value());
        EXPECT_EQ(host.busyDepth, 0);
        EXPECT_EQ(host.runChecks, stop + 1);  // no step is asked about after the refusal
    }
}

// Sets of hydrogen compounds whose decomposition once stalled at double
// rounding noise and ended the program; each must now give its equation.
TEST(Driver, HydrogenSetsThatStalledTheDecompositionFinish)
{
    const std::vector<std::vector<std::string>> cases = {
        {"H6", "H", "H", "H3"},         {"H12", "H2", "H2", "H6"},       {"H12", "H10", "H", "H4"},
        {"H6", "H", "H", "H3", "H"},    {"H6", "H", "H", "H3", "H2"},    {"H6", "H", "H", "H3", "H3"},
        {"H6", "H", "H", "H3", "H4"},   {"H6", "H", "H", "H3", "H5"},    {"H6", "H", "H", "H3", "H6"},
    };
    for (const auto& formulas : cases) {
        SCOPED_TRACE(::testing::PrintToString(formulas));
        ScriptedHost host(formulas);
        Session session;
        session.polynomialDegree = 0;
        EXPECT_TRUE(RunComputation(host, session));
        EXPECT_TRUE(host.errors.empty());
        EXPECT_TRUE(host.equation.has_value());
    }
}

TEST(Driver, CheckedDataIsNotCheckedAgain)
{
    ScriptedHost host({"H2", "O2", "H2O"});
    Session session;
    ASSERT_TRUE(CheckData(host, session));
    host.fields[0] = "2H";  // a change the window would have reported
    EXPECT_TRUE(RunComputation(host, session));
    session.dataChecked = false;
    EXPECT_FALSE(RunComputation(host, session));
    EXPECT_EQ(host.errors.back(), "Sloučenina č. 1 je chybná (Číslo na začátku sloučeniny)");
}

}  // namespace
}  // namespace zv
