// Tests of the data check over the 20 compound fields and of exchanging
// two fields: rows by position, field numbers in messages, the first fault
// only, a fresh table on every check.
#include "chem/data_check.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "recording_sink.h"

namespace zv {
namespace {

using testing::FaultMessage;
using testing::RecordingSink;

// A field list that records which fields were read and written.
class WatchedFields : public FieldList {
public:
    // Mutable because FieldText is const. It records every index read, in call order, so a test
    // can see whether the check read all 20 fields or stopped at the faulty one.
    mutable std::vector<int> reads;
    // Each SetFieldText call as (index, text), in call order, so a test can see which fields an
    // exchange writes and in what order.
    std::vector<std::pair<int, std::string>> writes;
    // Records the index, then defers to the base list so the checker sees the stored text
    // unchanged.
    std::string FieldText(int index) const override
    {
        reads.push_back(index);
        return FieldList::FieldText(index);
    }
    void SetFieldText(int index, const std::string& text) override
    {
        writes.emplace_back(index, text);
        FieldList::SetFieldText(index, text);
    }
};

// Each test gets a fresh fixture. Tests that loop over cases reset the fields and sink themselves
// but reuse the table, relying on every check starting from a fresh table.
class DataCheckTest : public ::testing::Test {
protected:
    WatchedFields fields;
    CompoundTable table;
    RecordingSink sink;

    // Fills the fields with the given numbers (1 … 20).
    void Fill(const std::vector<std::pair<int, std::string>>& entries)
    {
        // Field numbers are 1-based, as in the messages, so {2, "H2"} writes texts[1].
        for (const auto& [number, text] : entries) fields.texts[std::size_t(number - 1)] = text;
    }
    std::vector<std::string> Elements() const
    {
        // Only the first elementCount names belong to the result; the rest of elementNames is cut
        // off.
        return {table.elementNames.begin(), table.elementNames.begin() + table.elementCount};
    }
    std::vector<int> Row(int k) const
    {
        const auto& row = table.composition[std::size_t(k)];
        return {row.begin(), row.begin() + table.elementCount};
    }
    // Every cell outside compoundCount × elementCount is 0.
    void ExpectZeroOutside() const
    {
        // The loops cover the whole kMaxCompounds × kCompositionColumns table, so a count left
        // over from an earlier check would show up as a nonzero cell.
        for (int k = 0; k < kMaxCompounds; ++k)
            for (int e = 0; e < kCompositionColumns; ++e)
                if (k >= table.compoundCount || e >= table.elementCount) {
                    EXPECT_EQ(table.composition[std::size_t(k)][std::size_t(e)], 0) << k << "," << e;
                }
    }
};

TEST_F(DataCheckTest, AllFieldsEmptySucceedsWithNothing)
{
    // With every field empty the check passes, yet all 20 fields are still read; lastElement is -1
    // because no element was entered.
    EXPECT_TRUE(CheckData(fields, table, sink));
    EXPECT_EQ(table.compoundCount, 0);
    EXPECT_EQ(table.elementCount, 0);
    EXPECT_EQ(table.lastElement, -1);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(fields.reads.size(), 20u);
}

TEST_F(DataCheckTest, RowsFollowPositionAmongFilledFields)
{
    // Fields 2 and 7 become rows 0 and 1 because empty fields take no row. H is entered first, so
    // H2 gives {2, 0} and H2O gives {2, 1}.
    Fill({{2, "H2"}, {7, "H2O"}});
    ASSERT_TRUE(CheckData(fields, table, sink));
    EXPECT_EQ(table.compoundCount, 2);
    EXPECT_EQ(Elements(), (std::vector<std::string>{"H", "O"}));
    EXPECT_EQ(Row(0), (std::vector<int>{2, 0}));
    EXPECT_EQ(Row(1), (std::vector<int>{2, 1}));
    ExpectZeroOutside();
}

TEST_F(DataCheckTest, MessageNamesTheFieldNumberNotThePosition)
{
    // The formula that starts with a number sits in field 5 (index 4). The message names 5,
    // faultyFields holds the zero-based 4, and compoundCount stays 1 from the accepted H2O.
    Fill({{1, "H2O"}, {5, "2H"}});
    EXPECT_FALSE(CheckData(fields, table, sink));
    EXPECT_EQ(sink.messages, (std::vector<std::string>{FaultMessage(5, "Číslo na začátku sloučeniny)")}));
    EXPECT_EQ(sink.faultyFields, (std::vector<int>{4}));  // after the message, for the cursor
    EXPECT_EQ(table.compoundCount, 1);
}

TEST_F(DataCheckTest, StopsAtTheFirstFaultyField)
{
    // The h2 in field 9 is never read: reading stops at index 2, where the bracketed formula is
    // refused by the classic check with the extra hint line.
    Fill({{1, "NaCl"}, {3, "Fe2(SO4)3"}, {9, "h2"}, {12, "H2O"}});
    EXPECT_FALSE(CheckData(fields, table, sink));
    EXPECT_EQ(sink.messages, (std::vector<std::string>{testing::WithExtendedHint(FaultMessage(3, "Neplatný znak)"))}));
    EXPECT_EQ(fields.reads, (std::vector<int>{0, 1, 2}));
}

TEST_F(DataCheckTest, FieldOfSpacesIsNotEmpty)
{
    // A field of two spaces does not count as empty; it reaches the parser and fails as an invalid
    // character in field 4.
    Fill({{4, "  "}});
    EXPECT_FALSE(CheckData(fields, table, sink));
    EXPECT_EQ(sink.messages, (std::vector<std::string>{FaultMessage(4, "Neplatný znak)")}));
}

TEST_F(DataCheckTest, TwentyFirstElementInALaterField)
{
    // Fields 1 … 10 bring two new symbols each (Aa … At); field 11 a 21st.
    for (int f = 0; f < 10; ++f) {
        // For f = 0 the text is "AaAb2" and for f = 9 "AsAt2". Each field adds two new symbols, 20
        // in all, and row 9 ends with At = 2.
        const char first = static_cast<char>('a' + 2 * f);
        fields.texts[std::size_t(f)] = std::string("A") + first + "A" + static_cast<char>(first + 1) + "2";
    }
    ASSERT_TRUE(CheckData(fields, table, sink));
    EXPECT_EQ(table.elementCount, 20);
    EXPECT_EQ(Row(9).back(), 2);

    // Aa is already known, but Au would be the 21st symbol, so field 11 fails and the element
    // count stays at the limit.
    fields.texts[10] = "AaAu";
    EXPECT_FALSE(CheckData(fields, table, sink));
    EXPECT_EQ(sink.messages, (std::vector<std::string>{FaultMessage(11, "Příliš mnoho různých prvků)")}));
    EXPECT_EQ(table.elementCount, 20);
}

TEST_F(DataCheckTest, EveryCheckStartsFromAFreshTable)
{
    Fill({{1, "CH3COOH"}, {2, "NaCl"}, {3, "H2O"}});
    ASSERT_TRUE(CheckData(fields, table, sink));
    // A copy of the whole table, to compare with the result of checking again.
    const auto first = table;

    // Checking again without an edit gives the same table.
    ASSERT_TRUE(CheckData(fields, table, sink));
    EXPECT_EQ(table.composition, first.composition);
    EXPECT_EQ(Elements(), (std::vector<std::string>{"C", "H", "O", "Na", "Cl"}));
    EXPECT_EQ(table.compoundCount, 3);

    // A failed check leaves partial rows; the next check clears them.
    fields.texts[1] = "NaCl2 ";
    EXPECT_FALSE(CheckData(fields, table, sink));
    fields.texts = {};
    fields.texts[5] = "O2";
    ASSERT_TRUE(CheckData(fields, table, sink));
    EXPECT_EQ(Elements(), (std::vector<std::string>{"O"}));
    EXPECT_EQ(Row(0), (std::vector<int>{2}));
    ExpectZeroOutside();
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST_F(DataCheckTest, ExchangedFieldsExchangeRowsAndElementOrder)
{
    // H2O in field 1 enters H, then O; CO2 in field 3 adds C. Element order follows first
    // appearance across fields.
    Fill({{1, "H2O"}, {3, "CO2"}});
    ASSERT_TRUE(CheckData(fields, table, sink));
    EXPECT_EQ(Elements(), (std::vector<std::string>{"H", "O", "C"}));
    EXPECT_EQ(Row(0), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(Row(1), (std::vector<int>{0, 2, 1}));

    // The exchange writes both fields, index 0 first. On the next check CO2 is read first, so the
    // elements become C, O, H and both rows follow that order.
    SwapCompoundFields(fields, 0, 2);
    EXPECT_EQ(fields.writes, (std::vector<std::pair<int, std::string>>{{0, "CO2"}, {2, "H2O"}}));
    ASSERT_TRUE(CheckData(fields, table, sink));
    EXPECT_EQ(Elements(), (std::vector<std::string>{"C", "O", "H"}));
    EXPECT_EQ(Row(0), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(Row(1), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(DataCheckTest, ExchangeWithAnEmptyField)
{
    Fill({{2, "NaCl"}});
    // An empty field is exchanged like any other. Valid indices are 0 … 19, so 20 or -1 throws
    // std::out_of_range.
    SwapCompoundFields(fields, 1, 19);
    EXPECT_EQ(fields.texts[1], "");
    EXPECT_EQ(fields.texts[19], "NaCl");
    EXPECT_THROW(SwapCompoundFields(fields, 0, 20), std::out_of_range);
    EXPECT_THROW(SwapCompoundFields(fields, -1, 0), std::out_of_range);
}

TEST_F(DataCheckTest, CompoundWithoutAtomsIsRefused)
{
    // Field 2 holds water, so H and O may already be known; the tested
    // formula sits in the given field.
    struct Case {
        int field;
        const char* text;
    };
    // Every formula has only zero counts, whether doubled, repeated, written with a leading zero
    // (Na00) or an abstract symbol the classic notation reads (Xyz0). Each one fails with the
    // no-atoms reason in its own field.
    const std::vector<Case> cases = {
        {1, "H0"}, {3, "H0O0"}, {20, "C0H0"}, {4, "Na00"}, {5, "H0H0"}, {6, "Xyz0"},
    };
    for (const Case& c : cases) {
        fields.texts = {};
        sink.messages.clear();
        sink.faultyFields.clear();
        Fill({{2, "H2O"}, {c.field, c.text}});
        EXPECT_FALSE(CheckData(fields, table, sink)) << c.text;
        EXPECT_EQ(sink.messages, (std::vector<std::string>{FaultMessage(c.field, "Sloučenina bez atomů)")})) << c.text;
        EXPECT_EQ(sink.faultyFields, (std::vector<int>{c.field - 1})) << c.text;
        // Field 1 comes before the water in field 2, so no row is accepted; from any later field,
        // the water stays as the one accepted row.
        EXPECT_EQ(table.compoundCount, c.field < 2 ? 0 : 1) << c.text;
    }
}

TEST_F(DataCheckTest, CompoundWithSomeAtomsKeepsItsZeroElements)
{
    struct Case {
        const char* text;
        std::vector<std::string> elements;
        std::vector<int> row;
    };
    // A zero count still enters its element: H0O gives H then O with row {0, 1}. Counts of a
    // repeated symbol add up, so H1H0 gives 1 and O0O1 gives 1.
    const std::vector<Case> cases = {
        {"H0O", {"H", "O"}, {0, 1}},
        {"C0H0O2", {"C", "H", "O"}, {0, 0, 2}},
        {"H1H0", {"H"}, {1}},
        {"O0O1", {"O"}, {1}},
    };
    for (const Case& c : cases) {
        fields.texts = {};
        sink.messages.clear();
        Fill({{3, c.text}});
        ASSERT_TRUE(CheckData(fields, table, sink)) << c.text;
        EXPECT_TRUE(sink.messages.empty()) << c.text;
        EXPECT_EQ(table.compoundCount, 1);
        EXPECT_EQ(Elements(), c.elements) << c.text;
        EXPECT_EQ(Row(0), c.row) << c.text;
    }
}

TEST_F(DataCheckTest, CheckCompoundSkipsEmptyText)
{
    // Empty text returns true and takes no row. Case matters: Co is one symbol and CO is two, so
    // after both the elements are Co, C, O and row 1 is {0, 1, 1}.
    EXPECT_TRUE(CheckCompound(table, "", 4, sink));
    EXPECT_EQ(table.compoundCount, 0);
    EXPECT_TRUE(CheckCompound(table, "Co", 4, sink));
    EXPECT_TRUE(CheckCompound(table, "CO", 5, sink));
    EXPECT_EQ(table.compoundCount, 2);
    EXPECT_EQ(Elements(), (std::vector<std::string>{"Co", "C", "O"}));
    EXPECT_EQ(Row(1), (std::vector<int>{0, 1, 1}));
    EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
}  // namespace zv
