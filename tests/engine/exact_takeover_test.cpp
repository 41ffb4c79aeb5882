// Where the floating-point route fails or disagrees, the exact one takes
// over and says so in one line of the results; where the float route
// agrees, the results carry no such line. A numerical failure that is still
// possible reaches the caller with the earlier results handed back.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/computation_driver.h"
#include "engine/exact_checks.h"
#include "engine/numeric_failure_message.h"
#include "numeric/numeric_error.h"
#include "scripted_host.h"

namespace zv {
namespace {

using testing::ScriptedHost;

std::vector<std::string> ExactLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> exact;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(exact),
                 [](const std::string& l) { return l.find("přesně") != std::string::npos; });
    return exact;
}

std::string LineAfter(const std::vector<std::string>& lines, const std::string& title)
{
    const auto at = std::find(lines.begin(), lines.end(), title);
    return at == lines.end() || at + 1 == lines.end() ? "<none>" : *(at + 1);
}

struct TakeoverCase {
    const char* what;
    std::vector<std::string> formulas;
    std::deque<std::string> typedMatrices;
    std::vector<std::string> exactLines;
    std::vector<std::string> offered;  // the matrix dialog's text of the last pass
    std::string firstCoefficient;      // the line after "Koeficienty K:"
    FormulaNotation notation = FormulaNotation::Classic;
};

TEST(ExactTakeover, SaysWhereTheExactRouteTookOver)
{
    const std::vector<TakeoverCase> cases = {
        {"the float route agrees", {"H2", "O2", "H2O"}, {}, {}, {"  -4   -2    4 "}, "L1 = K1^-0.25"},
        // The singular values of these nearly parallel columns count rank 2
        // (no reaction); exactly, the second compound is twice the first.
        {"rank",
         {"H1073741823O1073741822", "H2147483646O2147483644"},
         {},
         {kExactRankLine},
         {"  -2    1 "},
         "L1 = K1^-0.5"},
        // The float basis pairs the two huge compounds, a reaction that does
        // not balance; exactly, 2 N ⇌ N2 is the only one.
        {"automatic matrix",
         {"H2147483647O2147483646", "H2147483646O2147483645", "N", "N2"},
         {},
         {kExactAutomaticMatrixLine},
         {"  -2    0    0    1 "},
         "L1 = K1^-0.5"},
        // The singular values of the prefixes of this matrix pick other key
        // compounds in every order; the exact choice settles in one exchange.
        // Gauss–Jordan then misses entries of the inverse (1e-8 … 1e-15).
        {"key compounds and inverse",
         {"2KrH", "C2HHH3", "HH2040000126", "C212OH230", "HHC2H5OH040000126", "C212OH2O265", "HH1000O"},
         {},
         {kExactKeyCompoundsLine, kExactInverseLine},
         {"-856800053340 160001712 8160000508    0 -8160000508    0    0 ",
          "-229214414269720 317088 2170560135128    0    0 -8160000508    0 ",
          "-864960053848 5204 8160000508    0    0    0 -8160000508 "},
         "L1 = K1^7.71085e-15 * K2^1.15605e-12 * K3^-3.07517e-10",
         FormulaNotation::Extended},
        // Gauss–Jordan's 1e-10 rule wipes out the inverse −1/(4e10).
        {"inverse",
         {"H2", "O2", "H2O"},
         {"-4e10 -2e10 4e10"},
         {kExactInverseLine},
         {"  -4   -2    4 "},
         "L1 = K1^-2.5e-11"},
    };
    for (const TakeoverCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedHost host(c.formulas);
        host.typedMatrices = c.typedMatrices;
        host.exclusions = {-1};
        Session session;
        session.notation = c.notation;
        ASSERT_TRUE(RunComputation(host, session)) << (host.errors.empty() ? "" : host.errors[0]);
        const std::vector<std::string> lines = host.Lines();
        EXPECT_EQ(ExactLines(lines), c.exactLines);
        EXPECT_EQ(host.matrixDialogs.back().autoMatrixLines, c.offered);
        EXPECT_EQ(LineAfter(lines, "Koeficienty K:"), c.firstCoefficient);
        EXPECT_LE(host.matrixDialogs.size(), 2u);  // at most one exchange of fields
    }
}

// Each exact line stands where its step is: the rank and the automatic
// matrix after the counts, the key compounds before the matrices, the
// inverse right after its matrix.
TEST(ExactTakeover, LinesStandAtTheirSteps)
{
    ScriptedHost host({"H1073741823O1073741822", "H2147483646O2147483644"});
    host.typedMatrices = {"-2e10 1e10"};
    Session session;
    ASSERT_TRUE(RunComputation(host, session));
    const std::vector<std::string> lines = host.Lines();
    const auto count = std::find(lines.begin(), lines.end(), "Počet nezávislých reakcí: 1");
    ASSERT_NE(count, lines.end());
    EXPECT_EQ(*(count + 1), kExactRankLine);
    EXPECT_EQ(*(count + 2), "");
    EXPECT_EQ(*(count + 3), "Dovazavmetrická matice:");
    EXPECT_EQ(LineAfter(lines, "Inverzní matice:"), "    -5e-11");
    EXPECT_EQ(*(std::find(lines.begin(), lines.end(), "Inverzní matice:") + 2), kExactInverseLine);
}

// Two fields with the same formula are the reaction −1 … 1, also among
// compounds with counts in the thousands, where the float basis gave
// −3.6e9 … 3.6e9.
TEST(ExactTakeover, RepeatedFormulasReactInSmallestNumbers)
{
    const std::vector<std::string> ten = {
        "(N12Fe)11Na2^3+", "O11(O5)11",        "[Cl]S",  "(Cl4Ca7)C2", "(P5Cu5(K11P)12)11[Cu2N11]9+", "C9",
        "(NO9)K2",         "((Ca)11CaCl9)4^-", "ClS9+3", "Ca2"};
    std::vector<std::string> twenty = ten;
    twenty.insert(twenty.end(), ten.begin(), ten.end());
    ScriptedHost host(twenty);
    Session session;
    session.notation = FormulaNotation::Extended;
    session.polynomialDegree = 1;
    ASSERT_TRUE(RunComputation(host, session));
    int pairs = 0;
    for (const std::string& line : host.matrixDialogs.back().autoMatrixLines) {
        std::istringstream in(line);
        std::vector<long long> row;
        for (long long v; in >> v;) row.push_back(v);
        ASSERT_EQ(row.size(), 20u);
        const auto nonzero = std::count_if(row.begin(), row.end(), [](long long v) { return v != 0; });
        if (nonzero == 2 && *std::min_element(row.begin(), row.end()) == -1 &&
            *std::max_element(row.begin(), row.end()) == 1)
            ++pairs;
    }
    EXPECT_EQ(pairs, 9);  // the tenth pair enters the two reactions of the tenth formula
    EXPECT_EQ(ExactLines(host.Lines()), std::vector<std::string>{kExactAutomaticMatrixLine});
}

// A typed matrix of subnormal numbers balances exactly, but the inverse of
// its key block, −1e323, is no double: the failure reaches the caller, the
// results of the earlier run are handed back and the cursor is restored.
TEST(ExactTakeover, NumericalFailureHandsTheEarlierResultsBack)
{
    ScriptedHost host({"H2", "O2", "H2O"});
    Session session;
    ASSERT_TRUE(RunComputation(host, session));
    const auto earlier = host.results;
    const StyledText equation = *host.equation;

    host.typedMatrices = {"-1e-323 -5e-324 1e-323"};
    try {
        RunComputation(host, session);
        ADD_FAILURE() << "no numerical failure";
    } catch (const NumericError& error) {
        EXPECT_EQ(error.kind(), NumericError::Kind::OutOfRange);
        EXPECT_EQ(NumericFailureMessage(error),
                  "Výpočet skončil numerickou chybou: prvky inverzní matice jsou mimo rozsah čísel v plovoucí čárce "
                  "(inverse matrix out of the range of doubles).\nVzorce, dosavadní rovnice i mezivýsledky zůstaly "
                  "beze změny.");
    }
    EXPECT_EQ(host.results, earlier);
    EXPECT_EQ(session.results, earlier);
    EXPECT_EQ(*host.equation, equation);
    EXPECT_EQ(host.busyDepth, 0);
}

// The failure in the pass after an exchange of fields: the fields get their
// order of before the run back.
class MatrixPerShowing : public ScriptedHost {
public:
    using ScriptedHost::ScriptedHost;
    bool ShowCustomMatrixDialog(const CustomMatrixRequest& request) override
    {
        matrixDialogs.push_back(request);
        const std::size_t showing = matrixDialogs.size() - 1;
        return showing < answers.size() && !answers[showing].empty() && request.validate(answers[showing]);
    }
    std::vector<std::string> answers;  // per showing; empty: "Automaticky"
};

TEST(ExactTakeover, NumericalFailureAfterAnExchangeRestoresTheFields)
{
    MatrixPerShowing host({"N2", "H2", "O2", "H2O"});
    host.answers = {"", "-1e-323 0 -5e-324 1e-323"};  // the second showing has H2 in front
    Session session;
    EXPECT_THROW(RunComputation(host, session), NumericError);
    EXPECT_EQ(host.matrixDialogs.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(host.fields.begin(), host.fields.begin() + 4),
              (std::vector<std::string>{"N2", "H2", "O2", "H2O"}));
    EXPECT_FALSE(session.dataChecked);
    ASSERT_NE(host.results, nullptr);
    EXPECT_EQ(host.results->LineCount(), 0);  // the empty document of before the run
}

// Exact key compounds settle in one exchange, so only a host that does not
// move its fields reaches the limit of twenty exchanges.
class FieldsThatStay : public ScriptedHost {
public:
    using ScriptedHost::ScriptedHost;
    void SetFieldText(int, const std::string&) override {}
};

TEST(ExactTakeover, ExchangesThatNeverHappenStopAtTheLimit)
{
    FieldsThatStay host({"N2", "H2", "O2", "H2O"});
    Session session;
    EXPECT_FALSE(RunComputation(host, session));
    EXPECT_EQ(host.errors, std::vector<std::string>{
                               "Klíčové sloučeniny se nepodařilo přesunout na začátek, výpočet nemůže proběhnout"});
    EXPECT_EQ(host.matrixDialogs.size(), 21u);
    EXPECT_EQ(host.busyDepth, 0);
    EXPECT_FALSE(host.equation.has_value());
}

}  // namespace
}  // namespace zv
