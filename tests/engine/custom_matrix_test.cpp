// Reading and checking a typed stoichiometric matrix.
#include <gtest/gtest.h>

#include "engine/custom_matrix.h"
#include "engine/exact_checks.h"
#include "exact/null_space_basis.h"

namespace zv {
namespace {

// The separator argument picks the one decimal mark allowed. "0,5" reads as 0.5 with ',' but is
// refused with '.'. A trailing mark like "2." passes, but only the chosen one. An exponent needs
// digits. Underflow "1e-400" becomes 0, while overflow "1e400" is refused.
TEST(ParseTypedNumber, AcceptsOnlyPlainDecimalNumbers)
{
    struct Case {
        const char* token;
        char separator;
        std::optional<double> value;
    };
    const std::vector<Case> cases = {
        {"2", '.', 2.0},        {"-2", '.', -2.0},       {"+3", '.', 3.0},      {"0.5", '.', 0.5},
        {".5", '.', 0.5},       {"-.5", '.', -0.5},      {"1e3", '.', 1000.0},  {"1.5E-2", '.', 0.015},
        {"0,5", ',', 0.5},      {"1e-400", '.', 0.0},    {"007", '.', 7.0},     {"0,5", '.', std::nullopt},
        {"2.", '.', 2.0},       {"-4.", '.', -4.0},      {"+3,", ',', 3.0},     {"2.e2", '.', 200.0},
        {"5.E-1", '.', 0.5},    {"-0.", '.', -0.0},      {"2.", ',', std::nullopt}, {"2,", '.', std::nullopt},
        {".e5", '.', std::nullopt}, {"-.", '.', std::nullopt}, {",", ',', std::nullopt}, {"2..", '.', std::nullopt},
        {"2.5.", '.', std::nullopt}, {"e5", '.', std::nullopt},
        {"0.5", ',', std::nullopt}, {".", '.', std::nullopt}, {"", '.', std::nullopt},
        {"2a", '.', std::nullopt},  {"1/2", '.', std::nullopt}, {"inf", '.', std::nullopt},
        {"nan", '.', std::nullopt}, {"0x10", '.', std::nullopt}, {"1e", '.', std::nullopt},
        {"1e+", '.', std::nullopt}, {"--1", '.', std::nullopt}, {"1e400", '.', std::nullopt},
        {"+", '.', std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseTypedNumber(c.token, c.separator), c.value) << c.token;
}

// H2, O2, H2O: one reaction among three compounds, elements H and O.
class WaterMatrix : public ::testing::Test {
protected:
    // Composition is indexed [compound][element], so H2O is row 2 with 2 H and 1 O.
    void SetUp() override
    {
        CompoundTable& t = session.compounds;
        t.elementNames[0] = "H";
        t.elementNames[1] = "O";
        t.elementCount = 2;
        t.compoundCount = 3;
        t.composition[0][0] = 2;  // H2
        t.composition[1][1] = 2;  // O2
        t.composition[2][0] = 2;  // H2O
        t.composition[2][1] = 1;
        // These counts fix the expected shape: one line of three numbers, one per compound.
        session.matrixCompoundCount = 3;
        session.matrixReactionCount = 1;
    }
    Session session;
};

TEST_F(WaterMatrix, ShapeBalanceAndIndependence)
{
    struct Case {
        const char* text;
        bool ok;
    };
    // A single trailing LF or CRLF is accepted, but leading or extra blank lines are not. "2 1 -1"
    // leaves H unbalanced: 2·2 + 0 − 1·2 = 2. "0 0 0" is refused though it balances. Two lines
    // exceed the one reaction.
    const std::vector<Case> cases = {
        {"2 1 -2", true},       {"2. 1. -2.", true},     {"  2   1  -2  ", true}, {"2 1 -2\n", true},   {"2 1 -2\r\n", true},
        {"2\t1\t-2", true},     {"-4 -2 4", true},       {"1 0.5 -1", true},   {"2 1 -1", false},
        {"0 0 0", false},       {"2 1", false},          {"2 1 -2 0", false},  {"2 1 -2\n2 1 -2", false},
        {"", false},            {"\n2 1 -2", false},     {"2 1 -2\n\n", false}, {"2a 1 -2", false}, {"2 1 -2\n2 1 -2\n", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ValidateCustomMatrix(session, c.text, '.'), c.ok) << c.text;
}

TEST_F(WaterMatrix, StoresTheNumbersByCompoundAndReaction)
{
    // Numbers are stored as customMatrix[compound][reaction], so the line's k-th number lands in
    // compound k of reaction 0.
    ASSERT_TRUE(ValidateCustomMatrix(session, "-4 -2 4", '.'));
    EXPECT_EQ(session.customMatrix[0][0], -4.0);
    EXPECT_EQ(session.customMatrix[1][0], -2.0);
    EXPECT_EQ(session.customMatrix[2][0], 4.0);
}

TEST_F(WaterMatrix, EveryElementIsBalancedNotOnlyTheFirstRankMany)
{
    // With a third element only in O2-like compounds, a matrix that balances H
    // and O but not X is not a reaction.
    CompoundTable& t = session.compounds;
    // X appears only in compound 1, so "2 1 -2" gives X a total of 1·1 = 1, which is not zero.
    t.elementNames[2] = "X";
    t.elementCount = 3;
    t.composition[1][2] = 1;  // O2X
    EXPECT_FALSE(ValidateCustomMatrix(session, "2 1 -2", '.'));
}

TEST_F(WaterMatrix, DecimalSeparatorIsTheUsers)
{
    // With ',' a trailing comma is accepted just like "2." is with '.', and '.' is then refused.
    EXPECT_TRUE(ValidateCustomMatrix(session, "1 0,5 -1", ','));
    EXPECT_TRUE(ValidateCustomMatrix(session, "2, 1, -2,", ','));
    EXPECT_FALSE(ValidateCustomMatrix(session, "2. 1. -2.", ','));
    EXPECT_FALSE(ValidateCustomMatrix(session, "1 0.5 -1", ','));
}

TEST_F(WaterMatrix, BalanceIsExactInTheDecimalsAsTyped)
{
    // 2·(−2e20) + 2·2e20 = 0, but 2·(−(1e20 + 1)) + 2e20 ≠ 0: in doubles the
    // odd oxygen coefficient rounds to 1e20 and would balance.
    EXPECT_FALSE(
        ValidateCustomMatrix(session, "-200000000000000000000 -100000000000000000001 200000000000000000000", '.'));
    // The same matrix with the middle entry exactly half the others balances both elements.
    EXPECT_TRUE(
        ValidateCustomMatrix(session, "-200000000000000000000 -100000000000000000000 200000000000000000000", '.'));
    // The exact numbers are kept beside the doubles.
    ASSERT_TRUE(ValidateCustomMatrix(session, "0,2 0,1 -0,2", ','));
    // The exact copy holds the reduced fraction, so "0,1" becomes 1/10, while the double copy
    // holds the nearest double 0.1.
    EXPECT_EQ(session.customMatrixExact.Text(1, 0), "1/10");
    EXPECT_EQ(session.customMatrix[1][0], 0.1);
}

// X, X2, X3: one element, two reactions. 0.1 X + 0.4 X2 = 0.3 X3 balances in
// decimals, not in doubles (0.1 + 0.8 − 0.9 = 1.1e-16).
TEST(TypedMatrix, DecimalsThatDoublesCannotBalanceAreAccepted)
{
    Session session;
    CompoundTable& t = session.compounds;
    t.elementNames[0] = "X";
    t.elementCount = 1;
    t.compoundCount = 3;
    // X counts 1, 2 and 3 in the three compounds. The first line gives 0.1·1 + 0.4·2 − 0.3·3 = 0
    // exactly, and "2 -1 0" gives 2 − 2 = 0.
    t.composition[0][0] = 1;
    t.composition[1][0] = 2;
    t.composition[2][0] = 3;
    session.matrixCompoundCount = 3;
    session.matrixReactionCount = 2;
    EXPECT_TRUE(ValidateCustomMatrix(session, "0.1 0.4 -0.3\n2 -1 0", '.'));
    // The second line is twice the first, so the two reactions are not independent.
    EXPECT_FALSE(ValidateCustomMatrix(session, "0.1 0.4 -0.3\n0.2 0.8 -0.6", '.'));  // dependent
}

TEST(OfferedMatrixLines, WholeNumbersReadBackExactly)
{
    // Six compounds and one reaction: OfferedMatrixLines yields one line for the single column.
    // Each entry is padded to at least four characters and followed by a space, and entries that a
    // shorter form would not read back exactly are written in full digits, such as 2^53 + 1.
    exact::IntegerMatrix S(6, 1);
    S.Set(0, 0, -4);
    S.Set(1, 0, -2111371234);      // "%4g" would cut it to -2.11137e+09
    S.Set(2, 0, 2111370000);       // "%4g" writes 2.11137e+09, which reads back exactly
    S.SetDouble(3, 0, 1e20);       // so does 1e+20
    S.Set(4, 0, (1LL << 53) + 1);  // no double holds it
    S.Set(5, 0, 0);
    EXPECT_EQ(OfferedMatrixLines(S),
              std::vector<std::string>{"  -4 -2111371234 2.11137e+09 1e+20 9007199254740993    0 "});
}

// The offered text of exact bases, large entries included, passes the
// validation unchanged and means exactly the basis.
TEST(OfferedMatrixLines, TheUnchangedOfferIsAcceptedAsTheSameMatrix)
{
    // Rows are elements and columns are compounds. The loop below transposes them into
    // composition[compound][element]. The second case has entries near INT_MAX.
    const std::vector<std::vector<std::vector<int>>> compositions = {
        // elements × compounds
        {{2, 0, 2}, {0, 2, 1}},
        {{1073741823, 2147483646}, {1073741822, 2147483644}},
        {{132, 0, 0, 0, 99, 0, 1, 132},
         {0, 66, 0, 9, 0, 66, 9, 0},
         {1452, 0, 2, 0, 1452, 0, 2, 0},
         {187, 0, 0, 0, 187, 5, 0, 187}},
        {{12, 0, 0, 9, 12, 13, 1}, {3, 5, 12, 0, 0, 0, 0}, {0, 6, 10, 8, 0, 7, 1}},
    };
    for (const auto& rows : compositions) {
        Session session;
        CompoundTable& t = session.compounds;
        t.elementCount = int(rows.size());
        t.compoundCount = int(rows[0].size());
        for (int e = 0; e < t.elementCount; ++e)
            for (int c = 0; c < t.compoundCount; ++c)
                t.composition[std::size_t(c)][std::size_t(e)] = rows[std::size_t(e)][std::size_t(c)];
        // The primitive null-space basis of the exact composition matrix supplies the columns, and
        // its column count becomes the expected number of reactions.
        const exact::IntegerMatrix basis = exact::PrimitiveNullSpaceBasis(ExactCompositionMatrix(t));
        session.matrixCompoundCount = t.compoundCount;
        session.matrixReactionCount = basis.Cols();
        std::string text;
        for (const std::string& line : OfferedMatrixLines(basis)) text += line + "\n";
        // The lines are joined with LF exactly as offered, and must validate unedited.
        ASSERT_TRUE(ValidateCustomMatrix(session, text, '.')) << text;
        // The exact copy must equal the basis as rationals, and each double must be the basis
        // entry's nearest double.
        EXPECT_EQ(session.customMatrixExact, exact::RationalMatrix(basis));
        for (int c = 0; c < basis.Rows(); ++c)
            for (int j = 0; j < basis.Cols(); ++j)
                EXPECT_EQ(session.customMatrix[std::size_t(c)][std::size_t(j)], basis.NearestDouble(c, j));
    }
}

}  // namespace
}  // namespace zv
