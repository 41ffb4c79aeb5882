// The data check under the two notations: the charge row after the elements
// with the extended one, and nothing new with the classic one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chem/data_check.h"
#include "recording_sink.h"
#include "shown_text.h"

namespace zv {
namespace {

using testing::FaultMessage;
using testing::RecordingSink;

class NotationCheckTest : public ::testing::Test {
protected:
    FieldList fields;
    CompoundTable table;
    RecordingSink sink;

    void Fill(const std::vector<std::string>& texts)
    {
        for (std::size_t k = 0; k < texts.size(); ++k) fields.texts[k] = texts[k];
    }
    std::vector<std::string> Elements() const
    {
        return {table.elementNames.begin(), table.elementNames.begin() + table.elementCount};
    }
    std::vector<int> Row(int k) const
    {
        const auto& row = table.composition[std::size_t(k)];
        return {row.begin(), row.begin() + table.elementCount};
    }
};

TEST_F(NotationCheckTest, ChargeIsTheLastRowWhenAnySpeciesIsCharged)
{
    // The water and carbonate system, with an empty field between.
    Fill({"H2O", "H+", "OH-", "", "CO2", "HCO3-", "CO3^2-"});
    ASSERT_TRUE(CheckData(fields, table, sink, FormulaNotation::Extended));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(table.compoundCount, 6);
    EXPECT_EQ(Elements(), (std::vector<std::string>{"H", "O", "C", "náboj"}));
    const std::vector<std::vector<int>> rows = {{2, 1, 0, 0}, {1, 0, 0, 1},  {1, 1, 0, -1},
                                                {0, 2, 1, 0}, {1, 3, 1, -1}, {0, 3, 1, -2}};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Row(k), rows[std::size_t(k)]) << "row " << k;
    for (int k = 6; k < kMaxCompounds; ++k) EXPECT_EQ(table.composition[std::size_t(k)][3], 0);
}

TEST_F(NotationCheckTest, NoChargeRowWithoutChargedSpecies)
{
    Fill({"Ca(OH)2", "CaO", "H2O", "CuSO4*5H2O"});
    ASSERT_TRUE(CheckData(fields, table, sink, FormulaNotation::Extended));
    EXPECT_EQ(Elements(), (std::vector<std::string>{"Ca", "O", "H", "Cu", "S"}));
    EXPECT_FALSE(table.charged);
}

TEST_F(NotationCheckTest, ElectronHasOnlyItsCharge)
{
    Fill({"Fe^3+", "e-", "Fe^2+"});
    ASSERT_TRUE(CheckData(fields, table, sink, FormulaNotation::Extended));
    EXPECT_EQ(Elements(), (std::vector<std::string>{"Fe", "náboj"}));
    EXPECT_EQ(Row(0), (std::vector<int>{1, 3}));
    EXPECT_EQ(Row(1), (std::vector<int>{0, -1}));
    EXPECT_EQ(Row(2), (std::vector<int>{1, 2}));
}

TEST_F(NotationCheckTest, EveryCheckStartsWithoutCharges)
{
    Fill({"H+", "H2"});
    ASSERT_TRUE(CheckData(fields, table, sink, FormulaNotation::Extended));
    EXPECT_EQ(table.elementCount, 2);
    Fill({"H2O", "H2"});
    ASSERT_TRUE(CheckData(fields, table, sink, FormulaNotation::Extended));
    EXPECT_EQ(Elements(), (std::vector<std::string>{"H", "O"}));
    EXPECT_FALSE(table.charged);
    EXPECT_EQ(table.charges[0], 0);
}

TEST_F(NotationCheckTest, NineteenElementsAndTheChargeFillTheTable)
{
    const std::string nineteen = "HHeLiBeBCNOFNeNaMgAlSiPSClArK";
    Fill({nineteen, "H+", "e-"});
    ASSERT_TRUE(CheckData(fields, table, sink, FormulaNotation::Extended));
    EXPECT_EQ(table.elementCount, kMaxElements);
    EXPECT_EQ(table.elementNames[kMaxElements - 1], "náboj");
    EXPECT_EQ(Row(2).back(), -1);

    Fill({nineteen, "H+", "e-", "Ca"});
    EXPECT_FALSE(CheckData(fields, table, sink, FormulaNotation::Extended));
    EXPECT_EQ(sink.messages, (std::vector<std::string>{FaultMessage(4, "Příliš mnoho různých prvků)")}));
}

// With the option off nothing of the extended notation is read: every such
// formula is refused as it always was, and a character that the extended
// notation reads says, on a second line, how to switch it on.
TEST_F(NotationCheckTest, ClassicNotationRefusesTheExtendedForms)
{
    const std::string invalid = "Neplatný znak)";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"H+", invalid},
        {"OH-", invalid},
        {"Fe^3+", invalid},
        {"Ca(OH)2", invalid},
        {"K4[Fe(CN)6]", invalid},
        {"CuSO4\xC2\xB7"
         "5H2O",
         invalid},
        {"Na2CO3.10H2O", invalid},
        {"CaSO4*2H2O", invalid},
    };
    for (const auto& [text, reason] : cases) {
        RecordingSink classicSink;
        FieldList one;
        one.texts[1] = text;
        EXPECT_FALSE(CheckData(one, table, classicSink)) << testing::Shown(text);
        EXPECT_EQ(classicSink.messages, (std::vector<std::string>{testing::WithExtendedHint(FaultMessage(2, reason))}))
            << testing::Shown(text);
        EXPECT_FALSE(table.charged);
    }
    // Faults of other kinds, and characters no notation reads, keep their one line.
    const std::vector<std::pair<std::string, std::string>> plain = {
        {"2H2O", "Číslo na začátku sloučeniny)"},
        {"e-", "Malé písmeno na začátku ve sloučenině)"},
        {"H2 O", invalid},
        {"Fe{CN}6", invalid},
        {"Fe\xC3\xA9", invalid},
    };
    for (const auto& [text, reason] : plain) {
        RecordingSink classicSink;
        FieldList one;
        one.texts[1] = text;
        EXPECT_FALSE(CheckData(one, table, classicSink)) << testing::Shown(text);
        EXPECT_EQ(classicSink.messages, (std::vector<std::string>{FaultMessage(2, reason)})) << testing::Shown(text);
    }
}

// A list that only the extended notation reads is worth switching it on for;
// a list the classic notation reads, or that neither reads, is not.
TEST_F(NotationCheckTest, OnlyExtendedNotationReadsListsOfIonsAndHydrates)
{
    const std::vector<std::pair<std::vector<std::string>, bool>> cases = {
        {{"H2O", "H+", "OH-"}, true},
        {{"CuSO4*5H2O", "CuSO4", "H2O"}, true},
        {{"H2", "O2", "H2O"}, false},
        {{"A", "B", "AB"}, false},         // abstract species: only the classic notation reads them
        {{"H2O", "H+", "Xx-"}, false},     // no element Xx
        {{"H2O", "Ca(OH", "OH-"}, false},  // a fault in both notations
        {{}, false},
    };
    for (const auto& [formulas, expected] : cases) {
        fields = FieldList();
        Fill(formulas);
        EXPECT_EQ(OnlyExtendedNotationReads(fields), expected) << (formulas.empty() ? "" : formulas[1]);
    }
}

}  // namespace
}  // namespace zv
