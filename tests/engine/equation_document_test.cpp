// The equation document of whole runs: the legend under the coefficient
// lines, and the Unicode and LaTeX forms of the worked examples in both
// decimal conventions; where a TeX engine is installed, the LaTeX export of
// several runs compiles.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/computation_driver.h"
#include "io/file_io.h"
#include "rtf/latex_text.h"
#include "rtf/unicode_text.h"
#include "scripted_host.h"

namespace zv {
namespace {

using testing::ScriptedHost;

struct Run {
    std::vector<std::string> formulas;
    int degree;
    char separator = '.';
    std::deque<int> exclusions = {};
};

StyledText Equation(const Run& run)
{
    ScriptedHost host(run.formulas);
    host.decimalSeparator = run.separator;
    host.exclusions = run.exclusions;
    Session session;
    session.polynomialDegree = run.degree;
    EXPECT_TRUE(RunComputation(host, session));
    EXPECT_TRUE(host.equation.has_value());
    return host.equation.value_or(StyledText{});
}

// The paragraph after the coefficient lines.
StyledText LegendOf(const StyledText& equation)
{
    const std::vector<StyledText> paragraphs = SplitParagraphs(equation);
    return paragraphs.empty() ? StyledText{} : paragraphs.back();
}

TEST(EquationDocument, LegendNamesTheCompoundsInTheOrderOfTheRun)
{
    // N2 is no key compound: the run exchanges fields 1 and 2 and starts again,
    // so a1 is H2 in the equation and in the legend.
    ScriptedHost host({"N2", "H2", "O2", "H2O"});
    Session session;
    session.polynomialDegree = 3;
    ASSERT_TRUE(RunComputation(host, session));
    ASSERT_EQ(host.fields[0], "H2");
    const StyledText legend = LegendOf(*host.equation);
    EXPECT_EQ(
        PlainText(legend),
        "a1\u00A0=\u00A0H2, a2\u00A0=\u00A0N2, a3\u00A0=\u00A0O2, a4\u00A0=\u00A0H2O; stupeň polynomu p\u00A0=\u00A03");
    // The a_i look as in the equation: italic a, subscript index, same font.
    ASSERT_GE(legend.size(), 4u);
    EXPECT_EQ(legend[0], (StyledRun{"a", VerticalPosition::Baseline, false, true}));
    EXPECT_EQ(legend[1], (StyledRun{"1", VerticalPosition::Subscript}));
    EXPECT_TRUE(legend[3].verbatim);  // the formula itself
    // The document still ends with a paragraph break, after the legend.
    EXPECT_EQ(host.equation->back().text, "\n");
}

TEST(EquationDocument, IdenticallyZeroEquationHasItsLegendToo)
{
    const StyledText equation = Equation({{"H2", "O2", "H2O"}, 0});
    EXPECT_EQ(UnicodeText(equation),
              "J je identicky nulová\nL₁ = K₁⁻⁰.²⁵\na₁\u00A0=\u00A0H2, a₂\u00A0=\u00A0O2, a₃\u00A0=\u00A0H2O; stupeň "
              "polynomu p\u00A0=\u00A00");
}

struct FormsCase {
    Run run;
    std::string unicode;
    std::string latex;
};

TEST(EquationDocument, UnicodeAndLatexOfTheWorkedExamples)
{
    const std::vector<FormsCase> cases = {
        // Two compounds of equal composition at degree 1: "Automaticky", then (1, 0) excluded.
        {{{"C2H6O", "C2H6O"}, 1},
         "J = k₁₀(a₁ − L₁a₂)\nL₁ = K₁⁻¹\na₁\u00A0=\u00A0C2H6O, a₂\u00A0=\u00A0C2H6O; stupeň polynomu p\u00A0=\u00A01",
         "J = k_{10}\\left(a_{1} - L_{1}a_{2}\\right)\nL_{1} = K_{1}^{-1}\n"
         "a_{1} =\\nobreak \\text{C2H6O, }a_{2} =\\nobreak \\text{C2H6O; stupeň polynomu }p =\\nobreak 1"},
        {{{"C2H6O", "C2H6O"}, 1, '.', {1}},
         "J = k₀₁(a₂ − L₁⁻¹a₁)\nL₁ = K₁⁻¹\na₁\u00A0=\u00A0C2H6O, a₂\u00A0=\u00A0C2H6O; stupeň polynomu p\u00A0=\u00A01",
         "J = k_{01}\\left(a_{2} - L_{1}^{-1}a_{1}\\right)\nL_{1} = K_{1}^{-1}\n"
         "a_{1} =\\nobreak \\text{C2H6O, }a_{2} =\\nobreak \\text{C2H6O; stupeň polynomu }p =\\nobreak 1"},
        // Water at degree 3, with a quarter power of K in both conventions.
        {{{"H2", "O2", "H2O"}, 3},
         "J = k₂₁₀(a₁²a₂ − L₁²a₃²)\nL₁ = K₁⁻⁰.²⁵\na₁\u00A0=\u00A0H2, a₂\u00A0=\u00A0O2, a₃\u00A0=\u00A0H2O; stupeň "
         "polynomu p\u00A0=\u00A03",
         "J = k_{210}\\left(a_{1}^{2}a_{2} - L_{1}^{2}a_{3}^{2}\\right)\nL_{1} = K_{1}^{-0.25}\n"
         "a_{1} =\\nobreak \\text{H2, }a_{2} =\\nobreak \\text{O2, }a_{3} =\\nobreak \\text{H2O; stupeň polynomu }p "
         "=\\nobreak 3"},
        {{{"H2", "O2", "H2O"}, 3, ','},
         "J = k₂₁₀(a₁²a₂ − L₁²a₃²)\nL₁ = K₁⁻⁰,²⁵\na₁\u00A0=\u00A0H2, a₂\u00A0=\u00A0O2, a₃\u00A0=\u00A0H2O; stupeň "
         "polynomu p\u00A0=\u00A03",
         "J = k_{210}\\left(a_{1}^{2}a_{2} - L_{1}^{2}a_{3}^{2}\\right)\nL_{1} = K_{1}^{-0{,}25}\n"
         "a_{1} =\\nobreak \\text{H2, }a_{2} =\\nobreak \\text{O2, }a_{3} =\\nobreak \\text{H2O; stupeň polynomu }p "
         "=\\nobreak 3"},
        // Methane reforming: two coefficients with sixth powers of the constants.
        {{{"CH4", "H2O", "CO", "CO2", "H2"}, 2, ','},
         "J = k₀₁₁₀₀(a₂a₃ − L₂a₄a₅)\n"
         "L₁ = K₁⁰,¹⁶⁶⁶⁶⁶⁶⁶⁶⁶⁶⁶⁶⁶⁷K₂⁻⁰,³³³³³³³³³³³³³³³\n"
         "L₂ = K₁⁻⁰,¹⁶⁶⁶⁶⁶⁶⁶⁶⁶⁶⁶⁶⁶⁷K₂⁻⁰,¹⁶⁶⁶⁶⁶⁶⁶⁶⁶⁶⁶⁶⁶⁷\n"
         "a₁\u00A0=\u00A0CH4, a₂\u00A0=\u00A0H2O, a₃\u00A0=\u00A0CO, a₄\u00A0=\u00A0CO2, a₅\u00A0=\u00A0H2; stupeň "
         "polynomu p\u00A0=\u00A02",
         "J = k_{01100}\\left(a_{2}a_{3} - L_{2}a_{4}a_{5}\\right)\n"
         "L_{1} = K_{1}^{0{,}166666666666667}K_{2}^{-0{,}333333333333333}\n"
         "L_{2} = K_{1}^{-0{,}166666666666667}K_{2}^{-0{,}166666666666667}\n"
         "a_{1} =\\nobreak \\text{CH4, }a_{2} =\\nobreak \\text{H2O, }a_{3} =\\nobreak \\text{CO, }a_{4} =\\nobreak "
         "\\text{CO2, }a_{5} =\\nobreak \\text{H2; "
         "stupeň polynomu }p =\\nobreak 2"},
    };
    for (const FormsCase& c : cases) {
        const StyledText equation = Equation(c.run);
        EXPECT_EQ(UnicodeText(equation), c.unicode);
        EXPECT_EQ(LatexMath(equation), c.latex);
    }
}

bool Installed(const char* tool)
{
    return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(EquationDocument, LatexExportCompilesWithATexEngine)
{
    if (!Installed("pdflatex")) GTEST_SKIP() << "pdflatex is not installed (Debian: texlive-latex-base)";
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("zv_latex_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);

    StyledText quoted = Equation({{"H2", "O2", "H2O"}, 2});
    quoted.back() = {"Fe^3+ & CuSO4·5H2O {K4[Fe(CN)6]} 100% #1 $x_y~\\", VerticalPosition::Baseline, false, false,
                     true};
    const std::vector<std::pair<std::string, StyledText>> documents = {
        {"water", Equation({{"H2", "O2", "H2O"}, 3})},
        {"zero", Equation({{"N2", "H2", "NH3"}, 2})},
        {"reordered", Equation({{"N2", "H2", "O2", "H2O"}, 3})},
        {"comma", Equation({{"CH4", "H2O", "CO", "CO2", "H2"}, 3, ','})},
        {"quoted", quoted},
    };
    for (const auto& [name, equation] : documents) {
        SaveFileAtomically((dir / (name + ".tex")).string(), LatexDocument(equation));
        const std::string command = "cd '" + dir.string() + "' && timeout 120 pdflatex -interaction=nonstopmode " +
                                    "-halt-on-error " + name + ".tex >" + name + ".out 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << name << ":\n" << ReadWholeFile((dir / (name + ".log")).string());
        if (!Installed("pdftotext")) continue;
        const std::string text =
            "pdftotext '" + (dir / (name + ".pdf")).string() + "' '" + (dir / (name + ".txt")).string() + "'";
        ASSERT_EQ(std::system(text.c_str()), 0);
        // The legend's last words made it onto the page (TeX sets the ň as n and a caron).
        EXPECT_NE(ReadWholeFile((dir / (name + ".txt")).string()).find("polynomu p ="), std::string::npos) << name;
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zv
