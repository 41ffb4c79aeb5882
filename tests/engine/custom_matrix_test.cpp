// Reading and checking a typed stoichiometric matrix.
#include <gtest/gtest.h>

#include "engine/custom_matrix.h"

namespace zv {
namespace {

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
    t.elementNames[2] = "X";
    t.elementCount = 3;
    t.composition[1][2] = 1;  // O2X
    EXPECT_FALSE(ValidateCustomMatrix(session, "2 1 -2", '.'));
}

TEST_F(WaterMatrix, DecimalSeparatorIsTheUsers)
{
    EXPECT_TRUE(ValidateCustomMatrix(session, "1 0,5 -1", ','));
    EXPECT_TRUE(ValidateCustomMatrix(session, "2, 1, -2,", ','));
    EXPECT_FALSE(ValidateCustomMatrix(session, "2. 1. -2.", ','));
    EXPECT_FALSE(ValidateCustomMatrix(session, "1 0.5 -1", ','));
}

}  // namespace
}  // namespace zv
