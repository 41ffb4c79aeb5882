// Formulas typeset for the equation document, in both notations and for
// text that is no formula at all.
#include "engine/formula_runs.h"

#include <gtest/gtest.h>

#include "rtf/unicode_text.h"

namespace zv {
namespace {

TEST(FormulaRuns, CountsLowerChargesRiseWithATrueMinus)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"H2O", "H₂O"},
        {"CH3COOH", "CH₃COOH"},
        {"Fe^3+", "Fe³⁺"},
        {"Fe+3", "Fe³⁺"},
        {"Fe+++", "Fe³⁺"},
        {"Fe3+", "Fe₃⁺"},  // a count before a bare sign belongs to the formula
        {"HCO3-", "HCO₃⁻"},
        {"SO4--", "SO₄²⁻"},
        {"SO4-2", "SO₄²⁻"},
        {"SO4^2-", "SO₄²⁻"},
        {"Fe^+3", "Fe³⁺"},
        {"NH4^+", "NH₄⁺"},
        {"Fe^03+", "Fe³⁺"},
        {"H+", "H⁺"},
        {"e-", "e⁻"},
        {"Ca(OH)2", "Ca(OH)₂"},
        {"[Fe(CN)6]^4-", "[Fe(CN)₆]⁴⁻"},
        {"K4[Fe(CN)6]", "K₄[Fe(CN)₆]"},
        {"CuSO4*5H2O", "CuSO₄·5H₂O"},
        {"CuSO4\u00B75H2O", "CuSO₄·5H₂O"},
        {"Na2CO3.10H2O", "Na₂CO₃·10H₂O"},
        {"2H2O", "2H₂O"},  // a leading count multiplies and stays
        {"Xyz3", "Xyz₃"},  // the classic notation's abstract species
        // No charge that can be read: the text stays whole, only counts lowered.
        {"H2+-", "H₂+-"},
        {"-", "-"},
        {"", ""},
    };
    for (const auto& [formula, unicode] : cases) EXPECT_EQ(UnicodeText(FormulaRuns(formula)), unicode) << formula;
}

TEST(FormulaRuns, LettersAreQuotedScriptsAreNot)
{
    StyledRun h{"HCO", VerticalPosition::Baseline};
    h.verbatim = true;
    const StyledRun three{"3", VerticalPosition::Subscript};
    const StyledRun minus{std::string(kMinusSign), VerticalPosition::Superscript};
    EXPECT_EQ(FormulaRuns("HCO3-"), (StyledText{h, three, minus}));

    StyledRun dot{"\u00B75H", VerticalPosition::Baseline};
    dot.verbatim = true;
    const StyledText hydrate = FormulaRuns("CuSO4.5H2O");
    ASSERT_EQ(hydrate.size(), 5u);
    EXPECT_EQ(hydrate[2], dot);
}

}  // namespace
}  // namespace zv
