// Tests of the formula parser: accepted formulas and their counts, every
// fault reason, the element limit and the 32-bit limits of counts and totals.
#include "chem/formula_parser.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "recording_sink.h"
#include "shown_text.h"

namespace zv {
namespace {

using testing::FaultMessage;
using testing::RecordingSink;
using testing::Shown;
using Composition = std::vector<std::pair<std::string, int>>;

class FormulaParserTest : public ::testing::Test {
protected:
    CompoundTable table;
    RecordingSink sink;

    // The element list with the counts of row, in element order.
    Composition Row(int row) const
    {
        Composition result;
        for (int e = 0; e < table.elementCount; ++e)
            result.emplace_back(table.elementNames[std::size_t(e)], table.composition[std::size_t(row)][std::size_t(e)]);
        return result;
    }
};

struct AcceptedCase {
    std::string text;
    Composition expected;
};

void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << Shown(c.text); }

class AcceptedFormula : public FormulaParserTest, public ::testing::WithParamInterface<AcceptedCase> {};

TEST_P(AcceptedFormula, GivesCountsInOrderOfFirstAppearance)
{
    const AcceptedCase& c = GetParam();
    // Parsed as field 0 into row 0. Besides the expected counts, every column from elementCount up
    // to kCompositionColumns must stay 0.
    ASSERT_TRUE(ParseCompound(table, c.text, 0, 0, sink));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(Row(0), c.expected);
    for (int e = table.elementCount; e < kCompositionColumns; ++e)
        EXPECT_EQ(table.composition[0][std::size_t(e)], 0) << "column " << e;
}

// A capital followed by 499 lowercase letters is read as one 500-character symbol.
const std::string kLongSymbol = "Q" + std::string(499, 'x');

// Leading zeros don't count toward the size limit: H02 is 2, and H followed by 499 zeros and a 7
// is 7. H2147483646H adds 1 to reach exactly 2147483647.
INSTANTIATE_TEST_SUITE_P(Formulas, AcceptedFormula,
    ::testing::Values(
        AcceptedCase{"H2O", {{"H", 2}, {"O", 1}}},
        AcceptedCase{"NaCl", {{"Na", 1}, {"Cl", 1}}},
        AcceptedCase{"CH3COOH", {{"C", 2}, {"H", 4}, {"O", 2}}},
        AcceptedCase{"H0", {{"H", 0}}},
        AcceptedCase{"H02", {{"H", 2}}},
        AcceptedCase{"H1H0", {{"H", 1}}},  // the count 0 takes back the atom of its own occurrence
        AcceptedCase{"Co", {{"Co", 1}}},
        AcceptedCase{"CO", {{"C", 1}, {"O", 1}}},
        AcceptedCase{"Xyz3", {{"Xyz", 3}}},
        AcceptedCase{"H2147483647", {{"H", 2147483647}}},
        AcceptedCase{"H2147483646H", {{"H", 2147483647}}},
        AcceptedCase{kLongSymbol + "12", {{kLongSymbol, 12}}},
        AcceptedCase{"H" + std::string(499, '0') + "7", {{"H", 7}}}));

struct RejectedCase {
    std::string text;
    std::string reason;
};

void PrintTo(const RejectedCase& c, std::ostream* os) { *os << Shown(c.text); }

class RejectedFormula : public FormulaParserTest, public ::testing::WithParamInterface<RejectedCase> {};

TEST_P(RejectedFormula, ShowsOneMessageWithTheFieldNumber)
{
    const RejectedCase& c = GetParam();
    // Field index 2 must be reported as field 3, with exactly one message.
    EXPECT_FALSE(ParseCompound(table, c.text, 2, 0, sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0], FaultMessage(3, c.reason));
    EXPECT_LE(table.elementCount, kMaxElements);
}

const std::string kInvalid = "Neplatný znak)";
const std::string kTooLarge = "Příliš velké číslo)";
// The extended notation reads the character: a second line says how to switch it on.
const std::string kInvalidReadByExtended = std::string("Neplatný znak)\n") + kExtendedNotationHint;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Formulas, RejectedFormula,
    ::testing::Values(
        RejectedCase{"2H", "Číslo na začátku sloučeniny)"},
        RejectedCase{"h2", "Malé písmeno na začátku ve sloučenině)"},
        RejectedCase{"H2o", "Malé písmeno na začátku ve sloučenině)"},
        RejectedCase{"", "Plus na špatném místě)"},
        RejectedCase{"H2 O", kInvalid},
        RejectedCase{"Fe2(SO4)3", kInvalidReadByExtended},
        RejectedCase{"H+", kInvalidReadByExtended},
        RejectedCase{"SO4-2", kInvalidReadByExtended},
        RejectedCase{"Č", kInvalid},
        RejectedCase{"Hé", kInvalid},
        RejectedCase{"   ", kInvalid},
        RejectedCase{std::string("H2\0O", 4), kInvalid},
        // The first faulty byte decides the reason.
        RejectedCase{"2 H", "Číslo na začátku sloučeniny)"},
        RejectedCase{" 2H", kInvalid},
        RejectedCase{"H2147483648", kTooLarge},
        RejectedCase{"H99999999999999999999", kTooLarge},
        RejectedCase{"H" + std::string(500, '9') + "O", kTooLarge},
        RejectedCase{"H2147483647H1", kTooLarge},
        RejectedCase{"H2147483647H", kTooLarge},
        RejectedCase{"H2O2147483647O", kTooLarge}));
// clang-format on

TEST_F(FormulaParserTest, FaultStopsReadingAndKeepsEarlierEntries)
{
    // H is entered when its count starts; O is still open when the space
    // stops the parse, so neither O nor N reaches the list.
    EXPECT_FALSE(ParseCompound(table, "H2O N", 0, 0, sink));
    // Row(0) lists only H, so elementCount is 1 after the fault.
    EXPECT_EQ(Row(0), (Composition{{"H", 2}}));
}

TEST_F(FormulaParserTest, LaterRowsShareTheElementList)
{
    // H2 goes to row 0 and OH to row 1. O takes column 1, so row 0 reads 0 there, and lastElement
    // is the column of the last symbol read: H, at 0.
    ASSERT_TRUE(ParseCompound(table, "H2", 0, 0, sink));
    ASSERT_TRUE(ParseCompound(table, "OH", 1, 1, sink));
    EXPECT_EQ(Row(0), (Composition{{"H", 2}, {"O", 0}}));
    EXPECT_EQ(Row(1), (Composition{{"H", 1}, {"O", 1}}));
    EXPECT_EQ(table.lastElement, 0);
}

TEST_F(FormulaParserTest, TwentyFirstDistinctElementIsRefusedWhenEntered)
{
    // 20 distinct symbols Aa … At fill the list; Au would be the 21st.
    std::string twenty;
    // Builds AaAb…At, 20 distinct two-letter symbols.
    for (char c = 'a'; c < 'a' + kMaxElements; ++c) twenty += std::string("A") + c;
    ASSERT_TRUE(ParseCompound(table, twenty, 0, 0, sink));
    ASSERT_EQ(table.elementCount, kMaxElements);

    // Known symbols are still accepted in a full list.
    EXPECT_TRUE(ParseCompound(table, "Aa2At", 1, 1, sink));
    EXPECT_EQ(table.composition[1][0], 2);
    EXPECT_EQ(table.composition[1][19], 1);

    // Aa is known and Au would be the 21st, so it is refused on entry and reported as field 7,
    // from index 6. The Ab after it is never read, lastElement stays at Aa's column 0, and no row
    // gets a count beyond column 19.
    EXPECT_FALSE(ParseCompound(table, "AaAu3Ab", 6, 2, sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0], FaultMessage(7, "Příliš mnoho různých prvků)"));
    EXPECT_EQ(table.elementCount, kMaxElements);
    EXPECT_EQ(table.lastElement, 0);
    for (const auto& row : table.composition)
        for (int e = kMaxElements; e < kCompositionColumns; ++e) EXPECT_EQ(row[std::size_t(e)], 0);
}

TEST_F(FormulaParserTest, AddElementResults)
{
    // AddElement adds a count to the symbol's column in the given row and returns TooLarge when
    // the count or the sum leaves the int range. Adding 1 to INT_MAX is refused and H keeps
    // INT_MAX; INT_MAX + 1 and LLONG_MIN are refused as counts.
    EXPECT_EQ(AddElement(table, "H", INT_MAX, 0), AddResult::Ok);
    EXPECT_EQ(AddElement(table, "H", 1, 0), AddResult::TooLarge);
    EXPECT_EQ(table.composition[0][0], INT_MAX);
    EXPECT_EQ(AddElement(table, "O", static_cast<long long>(INT_MAX) + 1, 0), AddResult::TooLarge);
    EXPECT_EQ(table.elementCount, 1);  // a refused new symbol is not entered
    EXPECT_EQ(AddElement(table, "O", LLONG_MIN, 0), AddResult::TooLarge);
    // O enters column 1 through row 1, so row 0 reads 0 there and lastElement moves to 1.
    EXPECT_EQ(AddElement(table, "O", 5, 1), AddResult::Ok);
    EXPECT_EQ(table.lastElement, 1);
    EXPECT_EQ(table.composition[1][1], 5);
    EXPECT_EQ(table.composition[0][1], 0);
}

TEST_F(FormulaParserTest, AddToLastElementResults)
{
    // With no element entered yet, AddToLastElement returns NoElement and changes nothing. After H
    // then O, it adds 4 to O: 1 + 4 = 5. LLONG_MAX and LLONG_MIN are refused, while 5 + (INT_MAX -
    // 5) reaches exactly INT_MAX, and H keeps its 1.
    EXPECT_EQ(AddToLastElement(table, 3, 0), AddResult::NoElement);
    EXPECT_EQ(table.composition[0][0], 0);

    ASSERT_EQ(AddElement(table, "H", 1, 0), AddResult::Ok);
    ASSERT_EQ(AddElement(table, "O", 1, 0), AddResult::Ok);
    EXPECT_EQ(AddToLastElement(table, 4, 0), AddResult::Ok);
    EXPECT_EQ(table.composition[0][1], 5);
    EXPECT_EQ(AddToLastElement(table, LLONG_MAX, 0), AddResult::TooLarge);
    EXPECT_EQ(AddToLastElement(table, LLONG_MIN, 0), AddResult::TooLarge);
    EXPECT_EQ(AddToLastElement(table, INT_MAX - 5, 0), AddResult::Ok);
    EXPECT_EQ(table.composition[0][1], INT_MAX);
    EXPECT_EQ(table.composition[0][0], 1);
}

}  // namespace
}  // namespace zv
