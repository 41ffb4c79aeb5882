// Tests of the extended formula notation: groups, hydrates, charges and the
// electron as composition rows, every refusal with its reason, the 32-bit
// limits through nesting, and hostile texts that must end in a message.
#include "chem/extended_formula_parser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "chem/formula_parser.h"
#include "recording_sink.h"
#include "shown_text.h"

namespace zv {
namespace {

using testing::FaultMessage;
using testing::RecordingSink;
using testing::Shown;
using Composition = std::vector<std::pair<std::string, int>>;

// Builds the long hostile inputs; reserving once keeps a million-fold repeat from growing the
// string step by step.
std::string Repeated(const std::string& piece, std::size_t times)
{
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// Table and sink are fresh for every test, so each test's first parse defines the element order.
class ExtendedParserTest : public ::testing::Test {
protected:
    CompoundTable table;
    RecordingSink sink;

    // Pairs each of the first elementCount names with its count in the row, so one comparison
    // checks both the element order and the counts.
    Composition Row(int row) const
    {
        Composition result;
        for (int e = 0; e < table.elementCount; ++e)
            result.emplace_back(table.elementNames[std::size_t(e)], table.composition[std::size_t(row)][std::size_t(e)]);
        return result;
    }
};

// The text to parse, its expected row in element order, and the charge expected in charges[0].
struct SpeciesCase {
    std::string text;
    Composition atoms;
    int charge;
};

// gtest names each case by Shown(text) in its output, instead of dumping the raw text.
void PrintTo(const SpeciesCase& c, std::ostream* os) { *os << Shown(c.text); }

class AcceptedSpecies : public ExtendedParserTest, public ::testing::WithParamInterface<SpeciesCase> {};

TEST_P(AcceptedSpecies, GivesAtomsInOrderOfFirstAppearanceAndCharge)
{
    const SpeciesCase& c = GetParam();
    // Parsed as field 0 into row 0; on failure the first message is printed. charged must be true
    // exactly when the expected charge is not 0.
    ASSERT_TRUE(ParseExtendedCompound(table, c.text, 0, 0, sink)) << (sink.messages.empty() ? "" : sink.messages[0]);
    EXPECT_EQ(Row(0), c.atoms);
    EXPECT_EQ(table.charges[0], c.charge);
    EXPECT_EQ(table.charged, c.charge != 0);
}

const std::string kMiddleDot = "\xC2\xB7";  // "·" in UTF-8

// A leading count scales only its own hydrate part. In 3(NH4)2O.2H2O, N = 3×2 = 6, H = 3×8 + 2×2 =
// 28 and O = 3 + 2 = 5; 2CaSO4*H2O gives O = 2×4 + 1 = 9. At the limits, (H1073741823)2H is
// 2×1073741823 + 1 = 2147483647, and 46341 × 46340 = 2147441940 still fits. Thirty doublings give
// 1 << 30, and a million "-" signs give a charge of -(1 << 20).
INSTANTIATE_TEST_SUITE_P(IonsSaltsAndHydrates, AcceptedSpecies,
    ::testing::Values(
        // Plain formulas read as in the classic notation.
        SpeciesCase{"H2O", {{"H", 2}, {"O", 1}}, 0},
        SpeciesCase{"CH3COOH", {{"C", 2}, {"H", 4}, {"O", 2}}, 0},
        SpeciesCase{"H0O", {{"H", 0}, {"O", 1}}, 0},
        // A sign after the formula is a charge of one; a number before it is a count.
        SpeciesCase{"H+", {{"H", 1}}, 1},
        SpeciesCase{"OH-", {{"O", 1}, {"H", 1}}, -1},
        SpeciesCase{"NH4+", {{"N", 1}, {"H", 4}}, 1},
        SpeciesCase{"HCO3-", {{"H", 1}, {"C", 1}, {"O", 3}}, -1},
        SpeciesCase{"Fe3+", {{"Fe", 3}}, 1},
        // A number after the sign, repeated signs, the caret forms.
        SpeciesCase{"Fe+3", {{"Fe", 1}}, 3},
        SpeciesCase{"SO4-2", {{"S", 1}, {"O", 4}}, -2},
        SpeciesCase{"HPO4-2", {{"H", 1}, {"P", 1}, {"O", 4}}, -2},
        SpeciesCase{"SO4--", {{"S", 1}, {"O", 4}}, -2},
        SpeciesCase{"Fe+++", {{"Fe", 1}}, 3},
        SpeciesCase{"Fe^3+", {{"Fe", 1}}, 3},
        SpeciesCase{"SO4^2-", {{"S", 1}, {"O", 4}}, -2},
        SpeciesCase{"CO3^2-", {{"C", 1}, {"O", 3}}, -2},
        SpeciesCase{"NH4^+", {{"N", 1}, {"H", 4}}, 1},
        SpeciesCase{"Fe^+3", {{"Fe", 1}}, 3},
        SpeciesCase{"Mn^++", {{"Mn", 1}}, 2},
        SpeciesCase{"Fe^10+", {{"Fe", 1}}, 10},
        SpeciesCase{"H+2147483647", {{"H", 1}}, 2147483647},
        SpeciesCase{"H-2147483647", {{"H", 1}}, -2147483647},
        // Groups multiply through the nesting; square and round brackets alike.
        SpeciesCase{"Ca(OH)2", {{"Ca", 1}, {"O", 2}, {"H", 2}}, 0},
        SpeciesCase{"Fe2(SO4)3", {{"Fe", 2}, {"S", 3}, {"O", 12}}, 0},
        SpeciesCase{"(NH4)2SO4", {{"N", 2}, {"H", 8}, {"S", 1}, {"O", 4}}, 0},
        SpeciesCase{"K4[Fe(CN)6]", {{"K", 4}, {"Fe", 1}, {"C", 6}, {"N", 6}}, 0},
        SpeciesCase{"[Fe(CN)6]^4-", {{"Fe", 1}, {"C", 6}, {"N", 6}}, -4},
        SpeciesCase{"[Cu(NH3)4]^2+", {{"Cu", 1}, {"N", 4}, {"H", 12}}, 2},
        SpeciesCase{"[Al(OH)4]-", {{"Al", 1}, {"O", 4}, {"H", 4}}, -1},
        SpeciesCase{"Ca3(PO4)2", {{"Ca", 3}, {"P", 2}, {"O", 8}}, 0},
        SpeciesCase{"Mg(HCO3)2", {{"Mg", 1}, {"H", 2}, {"C", 2}, {"O", 6}}, 0},
        SpeciesCase{"Cr2O7^2-", {{"Cr", 2}, {"O", 7}}, -2},
        SpeciesCase{"MnO4-", {{"Mn", 1}, {"O", 4}}, -1},
        SpeciesCase{"((CH3)3C)2O", {{"C", 8}, {"H", 18}, {"O", 1}}, 0},
        SpeciesCase{"[Co(NH3)5Cl]Cl2", {{"Co", 1}, {"N", 5}, {"H", 15}, {"Cl", 3}}, 0},
        SpeciesCase{"(OH)0Na", {{"O", 0}, {"H", 0}, {"Na", 1}}, 0},
        SpeciesCase{"(H2)01", {{"H", 2}}, 0},
        // Hydrates and adducts: each part with its own leading count.
        SpeciesCase{"CuSO4" + kMiddleDot + "5H2O", {{"Cu", 1}, {"S", 1}, {"O", 9}, {"H", 10}}, 0},
        SpeciesCase{"Na2CO3.10H2O", {{"Na", 2}, {"C", 1}, {"O", 13}, {"H", 20}}, 0},
        SpeciesCase{"CaSO4*2H2O", {{"Ca", 1}, {"S", 1}, {"O", 6}, {"H", 4}}, 0},
        SpeciesCase{"2CaSO4*H2O", {{"Ca", 2}, {"S", 2}, {"O", 9}, {"H", 2}}, 0},
        SpeciesCase{"Fe2(SO4)3" + kMiddleDot + "9H2O", {{"Fe", 2}, {"S", 3}, {"O", 21}, {"H", 18}}, 0},
        SpeciesCase{"3(NH4)2O.2H2O", {{"N", 6}, {"H", 28}, {"O", 5}}, 0},
        SpeciesCase{"CuSO4.5H2O+", {{"Cu", 1}, {"S", 1}, {"O", 9}, {"H", 10}}, 1},  // the charge is the species'
        SpeciesCase{"2H+", {{"H", 2}}, 1},
        // The electron in every spelling of −1.
        SpeciesCase{"e-", {}, -1},
        SpeciesCase{"e^-", {}, -1},
        SpeciesCase{"e-1", {}, -1},
        SpeciesCase{"e^1-", {}, -1},
        // Totals up to the 32-bit limit, and nesting far deeper than any call stack.
        SpeciesCase{"(H1073741823)2H", {{"H", 2147483647}}, 0},
        SpeciesCase{"((H)46341)46340", {{"H", 2147441940}}, 0},
        SpeciesCase{Repeated("(", 1000000) + "H" + Repeated(")", 1000000), {{"H", 1}}, 0},
        SpeciesCase{Repeated("(", 30) + "H" + Repeated(")2", 30), {{"H", 1 << 30}}, 0},
        SpeciesCase{Repeated("HO", 500000), {{"H", 500000}, {"O", 500000}}, 0},
        SpeciesCase{Repeated("[(HO)]", 100000) + "-", {{"H", 100000}, {"O", 100000}}, -1},
        SpeciesCase{"H" + Repeated("-", 1u << 20), {{"H", 1}}, -(1 << 20)}));

// The text to parse and the reason expected after the field number.
struct RefusedCase {
    std::string text;
    std::string reason;
};

// gtest names each case by Shown(text), as for accepted species.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << Shown(c.text); }

class RefusedSpecies : public ExtendedParserTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedSpecies, ShowsOneMessageWithTheFieldNumber)
{
    const RefusedCase& c = GetParam();
    // Field index 6 must be reported as field 7. Every fault yields exactly one message, and the
    // element list never exceeds kMaxElements, even after failing partway through.
    EXPECT_FALSE(ParseExtendedCompound(table, c.text, 6, 0, sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0], FaultMessage(7, c.reason));
    EXPECT_LE(table.elementCount, kMaxElements);
}

// Reasons shared by several cases below; reasons used once are written inline.
const std::string kTooLarge = "Příliš velké číslo)";
const std::string kUnclosed = "Neuzavřená závorka)";
const std::string kUnopened = "Uzavírací závorka bez otevírací)";
const std::string kMisplacedDot = "Tečka na špatném místě)";
const std::string kMalformedCharge = "Chybně zapsaný náboj, pište např. SO4^2- nebo SO4--)";
const std::string kChargeInMiddle = "Náboj uprostřed vzorce)";
const std::string kNotWhole = "Počet není celé číslo)";
const std::string kElectron = "Elektron se zapisuje e-)";
const std::string kNoAtoms = "Sloučenina bez atomů)";
const std::string kInvalid = "Neplatný znak)";

// The first fault in reading order decides. ((H1000000)1000000)0 fails at the product 10^12 before
// the 0 is read, and ((H)46341)46341 fails because 46341² = 2147488281 exceeds 2147483647.
// Thirty-one doublings give 2^31, one past the limit. A lone byte that is not UTF-8, or the U+2212
// minus, is an invalid character rather than a charge. Empty text gets the same reason as in the
// classic parser.
INSTANTIATE_TEST_SUITE_P(Faults, RefusedSpecies,
    ::testing::Values(
        // Brackets.
        RefusedCase{"Ca(OH2", kUnclosed},
        RefusedCase{"K4[Fe(CN)6", kUnclosed},
        RefusedCase{"CaOH)2", kUnopened},
        RefusedCase{"Ca(OH]2", kUnopened},
        RefusedCase{"K4[Fe(CN]6)", kUnopened},
        RefusedCase{"Ca()2", "Závorka bez obsahu)"},
        RefusedCase{"[]", "Závorka bez obsahu)"},
        RefusedCase{"Ca(2OH)", "Špatně umístěné číslo ve sloučenině)"},
        RefusedCase{"(OH)a", "Malé písmeno na začátku ve sloučenině)"},
        // Hydrate dots and counts.
        RefusedCase{"CaSO4*0.5H2O", kNotWhole},
        RefusedCase{"CaSO4" + kMiddleDot + "0,5H2O", kNotWhole},
        RefusedCase{"H2,5O", kNotWhole},
        RefusedCase{"H2O,", kInvalid},
        RefusedCase{".H2O", kMisplacedDot},
        RefusedCase{"H2O.", kMisplacedDot},
        RefusedCase{"CuSO4..5H2O", kMisplacedDot},
        RefusedCase{"CuSO4*" + kMiddleDot + "H2O", kMisplacedDot},
        RefusedCase{"H2O.+", kMisplacedDot},
        RefusedCase{"(CuSO4*5H2O)", "Tečka uvnitř závorky)"},
        RefusedCase{"CuSO4*5", "Počet bez vzorce)"},
        RefusedCase{"5*H2O", "Počet bez vzorce)"},
        RefusedCase{"2+", "Počet bez vzorce)"},
        RefusedCase{"2h", "Malé písmeno na začátku ve sloučenině)"},
        RefusedCase{"H2o", "Malé písmeno na začátku ve sloučenině)"},
        // Charges.
        RefusedCase{"+", "Náboj na začátku sloučeniny)"},
        RefusedCase{"^2-", "Náboj na začátku sloučeniny)"},
        RefusedCase{"H+O", kChargeInMiddle},
        RefusedCase{"Fe+3.H2O", kChargeInMiddle},
        RefusedCase{"(SO4^2-)2", kChargeInMiddle},
        RefusedCase{"[Fe(CN)6^4-]", kChargeInMiddle},
        RefusedCase{"H+-", kMalformedCharge},
        RefusedCase{"SO4-2-", kMalformedCharge},
        RefusedCase{"Fe++3", kMalformedCharge},
        RefusedCase{"Fe^3", kMalformedCharge},
        RefusedCase{"Fe^", kMalformedCharge},
        RefusedCase{"Fe^3++", kMalformedCharge},
        RefusedCase{"Fe^^3+", kMalformedCharge},
        RefusedCase{"Fe+0", "Nulový náboj)"},
        RefusedCase{"Fe^0+", "Nulový náboj)"},
        // Species without atoms: only the electron may have none.
        RefusedCase{"H0+", kNoAtoms},
        RefusedCase{"(H2O)0", kNoAtoms},
        RefusedCase{"0H2O", kNoAtoms},
        RefusedCase{"e", kElectron},
        RefusedCase{"e+", kElectron},
        RefusedCase{"e-2", kElectron},
        RefusedCase{"e--", kElectron},
        RefusedCase{"e-H", kChargeInMiddle},
        RefusedCase{"eH", "Malé písmeno na začátku ve sloučenině)"},
        // Characters outside the notation.
        RefusedCase{"H2 O", kInvalid},
        RefusedCase{"Fe{CN}6", kInvalid},
        RefusedCase{"CuSO4\xB7" "5H2O", kInvalid},  // Windows-1250 byte, not UTF-8
        RefusedCase{"SO4\xE2\x88\x92", kInvalid},   // U+2212 minus
        RefusedCase{"", "Plus na špatném místě)"},
        // The 32-bit limit at every step: counts, group totals, products, sums, charges.
        RefusedCase{"H2147483648", kTooLarge},
        RefusedCase{"(H)2147483648", kTooLarge},
        RefusedCase{"2147483648H", kTooLarge},
        RefusedCase{"((H)46341)46341", kTooLarge},
        RefusedCase{"((H1000000)1000000)0", kTooLarge},  // too large before the 0 comes
        RefusedCase{"(H2147483647H)", kTooLarge},
        RefusedCase{"H2147483647.H", kTooLarge},
        RefusedCase{Repeated("(", 31) + "H" + Repeated(")2", 31), kTooLarge},
        RefusedCase{"H+2147483648", kTooLarge},
        RefusedCase{"H^99999999999999999999-", kTooLarge},
        // Hostile texts: a megabyte of brackets, a million open, a million closed.
        RefusedCase{Repeated("(", 1000000), kUnclosed},
        RefusedCase{Repeated("((((H", 250000), kUnclosed},
        RefusedCase{Repeated(")", 1000000), kUnopened},
        RefusedCase{Repeated("()", 500000), "Závorka bez obsahu)"},
        RefusedCase{Repeated("(", 1000000) + "H" + Repeated(")2", 1000000), kTooLarge}));

// The third argument is the field index and the fourth the row. The electron's row reads 0 for H
// and O because water entered them, each row keeps its own charge, and charged turns true once any
// row is charged.
TEST_F(ExtendedParserTest, LaterRowsShareTheElementListAndKeepTheirCharges)
{
    ASSERT_TRUE(ParseExtendedCompound(table, "H2O", 0, 0, sink));
    ASSERT_TRUE(ParseExtendedCompound(table, "e-", 1, 1, sink));
    ASSERT_TRUE(ParseExtendedCompound(table, "OH-", 2, 2, sink));
    EXPECT_EQ(Row(1), (Composition{{"H", 0}, {"O", 0}}));
    EXPECT_EQ(Row(2), (Composition{{"H", 1}, {"O", 1}}));
    EXPECT_EQ(table.charges[0], 0);
    EXPECT_EQ(table.charges[1], -1);
    EXPECT_EQ(table.charges[2], -1);
    EXPECT_TRUE(table.charged);
    EXPECT_TRUE(sink.messages.empty());
}

// The classic notation and the extended one read every classic formula alike.
TEST_F(ExtendedParserTest, ClassicFormulasGiveTheClassicRows)
{
    // The list covers a leading zero (H02), a zero that takes an atom back (H1H0), case-sensitive
    // Co against CO, and a sum that reaches the limit (H2147483646H). Og is a real symbol, so the
    // extended notation accepts it too.
    const std::vector<std::string> formulas = {"H2O", "NaCl", "CH3COOH",      "H02",    "H1H0",    "Co",
                                               "CO",  "Og3",  "H2147483646H", "C2H5OH", "Fe2S3O12"};
    // Both parsers fill separate tables with the same field and row indices. Equal names and
    // compositions show the extended parser adds nothing to uncharged classic text.
    CompoundTable classic;
    for (std::size_t k = 0; k < formulas.size(); ++k) {
        ASSERT_TRUE(ParseCompound(classic, formulas[k], int(k), int(k), sink));
        ASSERT_TRUE(ParseExtendedCompound(table, formulas[k], int(k), int(k), sink));
    }
    EXPECT_EQ(table.elementCount, classic.elementCount);
    EXPECT_EQ(table.elementNames, classic.elementNames);
    EXPECT_EQ(table.composition, classic.composition);
    EXPECT_FALSE(table.charged);
}

// The charge takes one of the 20 rows of the composition table.
TEST_F(ExtendedParserTest, ChargeRowCountsTowardTheElementLimit)
{
    const std::string nineteen = "HHeLiBeBCNOFNeNaMgAlSiPSClArK";
    // After 19 symbols and a charge, elementCount is 19, yet the charge takes the 20th slot, so
    // the new Ca in HCa (field 2) is refused.
    ASSERT_TRUE(ParseExtendedCompound(table, nineteen + "+", 0, 0, sink));
    ASSERT_EQ(table.elementCount, 19);
    EXPECT_FALSE(ParseExtendedCompound(table, "HCa", 1, 1, sink));
    EXPECT_EQ(sink.messages, (std::vector<std::string>{FaultMessage(2, "Příliš mnoho různých prvků)")}));

    CompoundTable full;
    RecordingSink fullSink;
    // Twenty real elements fill the list without a charge. Known H and Ca still fit, but a charge
    // would need a 21st slot, so both H- (field 3) and the electron (field 4) are refused and
    // charged stays false.
    ASSERT_TRUE(ParseExtendedCompound(full, nineteen + "Ca", 0, 0, fullSink));
    EXPECT_TRUE(ParseExtendedCompound(full, "H2Ca", 1, 1, fullSink));  // known elements still fit
    EXPECT_FALSE(ParseExtendedCompound(full, "H-", 2, 2, fullSink));
    EXPECT_FALSE(ParseExtendedCompound(full, "e-", 3, 2, fullSink));
    EXPECT_EQ(fullSink.messages, (std::vector<std::string>{FaultMessage(3, "Příliš mnoho různých prvků)"),
                                                         FaultMessage(4, "Příliš mnoho různých prvků)")}));
    EXPECT_FALSE(full.charged);
}

// The extended notation names real species: a symbol outside the periodic
// table is refused by name, before it enters the element list; the classic
// notation keeps abstract species such as A, B and AB.
TEST_F(ExtendedParserTest, SymbolsOutsideThePeriodicTableAreRefused)
{
    // A symbol is a capital followed by lowercase letters, so NaCL reads Na, C and then the
    // unknown L. An unknown name is quoted in full up to twelve characters and cut there with an
    // ellipsis.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"NaCL", "Neznámý prvek L)"},
        {"Xx2", "Neznámý prvek Xx)"},
        {"Ca(OH)2Xy^2+", "Neznámý prvek Xy)"},
        {"CuSO4*5Aq", "Neznámý prvek Aq)"},
        {"A", "Neznámý prvek A)"},
        {"Abcdefghijklmnopq", "Neznámý prvek Abcdefghijkl…)"},
    };
    for (const auto& [text, reason] : cases) {
        CompoundTable fresh;
        RecordingSink refusals;
        EXPECT_FALSE(ParseExtendedCompound(fresh, text, 2, 0, refusals)) << text;
        EXPECT_EQ(refusals.messages, (std::vector<std::string>{FaultMessage(3, reason)})) << text;
    }
    CompoundTable table;
    RecordingSink none;
    // Xx is refused before it is entered, so only H, read before it, stays in the list.
    EXPECT_FALSE(ParseExtendedCompound(table, "HXx", 0, 0, none));
    EXPECT_EQ(table.elementCount, 1);  // H only

    // The same names pass the classic parser, which keeps abstract symbols.
    CompoundTable classic;
    for (const std::string text : {"A", "B", "AB", "Xyz3", "NaCL"})
        EXPECT_TRUE(ParseCompound(classic, text, 0, 0, none)) << text;
}

}  // namespace
}  // namespace zv
