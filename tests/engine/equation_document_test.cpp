// The equation document of whole runs: the legend under the coefficient
// lines with its typeset formulas, the reaction of each constant and the
// hint for an equation without terms, and the Unicode and LaTeX forms of the
// worked examples in both decimal conventions; where a TeX engine is
// installed, the LaTeX export of several runs compiles.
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
    FormulaNotation notation = FormulaNotation::Classic;
    bool smallest = false;   // reactions in smallest whole numbers
    bool fractions = false;  // exponents of K as fractions
};

StyledText Equation(const Run& run)
{
    ScriptedHost host(run.formulas);
    host.decimalSeparator = run.separator;
    host.exclusions = run.exclusions;
    Session session;
    session.polynomialDegree = run.degree;
    session.notation = run.notation;
    session.smallestWholeNumbers = run.smallest;
    session.exponentFractions = run.fractions;
    EXPECT_TRUE(RunComputation(host, session));
    EXPECT_TRUE(host.equation.has_value());
    return host.equation.value_or(StyledText{});
}

// The paragraphs of the document: the equation, the coefficient lines, then the legend.
std::vector<std::string> UnicodeLines(const StyledText& equation)
{
    std::vector<std::string> lines;
    for (const StyledText& paragraph : SplitParagraphs(equation)) lines.push_back(UnicodeText(paragraph));
    return lines;
}

// The legend's first paragraph: the paragraph after the coefficient lines.
StyledText LegendOf(const StyledText& equation, int coefficientLines)
{
    const std::vector<StyledText> paragraphs = SplitParagraphs(equation);
    return paragraphs.size() > std::size_t(coefficientLines) + 1 ? paragraphs[std::size_t(coefficientLines) + 1]
                                                                 : StyledText{};
}

const std::string kNbsp = "\u00A0";

TEST(EquationDocument, LegendNamesTheCompoundsInTheOrderOfTheRun)
{
    // N2 is no key compound: the run exchanges fields 1 and 2 and starts again,
    // so a1 is H2 in the equation, in the legend and in the reaction line.
    ScriptedHost host({"N2", "H2", "O2", "H2O"});
    Session session;
    session.polynomialDegree = 3;
    ASSERT_TRUE(RunComputation(host, session));
    ASSERT_EQ(host.fields[0], "H2");
    const StyledText legend = LegendOf(*host.equation, 1);
    EXPECT_EQ(UnicodeText(legend), "a₁\u00A0=\u00A0H₂, a₂\u00A0=\u00A0N₂, a₃\u00A0=\u00A0O₂, a₄\u00A0=\u00A0H₂O; stupeň polynomu p\u00A0=\u00A03");
    // The a_i look as in the equation: italic a, subscript index, same font.
    ASSERT_GE(legend.size(), 5u);
    EXPECT_EQ(legend[0], (StyledRun{"a", VerticalPosition::Baseline, false, true}));
    EXPECT_EQ(legend[1], (StyledRun{"1", VerticalPosition::Subscript}));
    EXPECT_TRUE(legend[3].verbatim);  // the letters of the formula
    EXPECT_EQ(legend[4], (StyledRun{"2", VerticalPosition::Subscript}));
    EXPECT_EQ(UnicodeLines(*host.equation).back(),
              "K₁ je rovnovážná konstanta reakce 8" + kNbsp + "H₂ + 4" + kNbsp + "O₂ ⇌ 8" + kNbsp + "H₂O");
    // The document still ends with a paragraph break, after the legend.
    EXPECT_EQ(host.equation->back().text, "\n");
}

struct ReactionCase {
    const char* what;
    Run run;
    std::deque<std::string> typedMatrices;
    std::vector<std::string> reactionLines;  // the document's last lines
};

// Each K_j is the constant of column j of the matrix the run used: negative
// coefficients on the left, positive on the right (K_j = Π a_c^S[c][j]).
TEST(EquationDocument, ReactionLinesFollowTheMatrixTheRunUsed)
{
    const std::string k = " je rovnovážná konstanta reakce ";
    const std::vector<ReactionCase> cases = {
        {"typed in smallest whole numbers",
         {{"H2", "O2", "H2O"}, 3},
         {"-2 -1 2"},
         {"K₁" + k + "2" + kNbsp + "H₂ + O₂ ⇌ 2" + kNbsp + "H₂O"}},
        {"typed the other way round",
         {{"H2", "O2", "H2O"}, 3},
         {"2 1 -2"},
         {"K₁" + k + "2" + kNbsp + "H₂O ⇌ 2" + kNbsp + "H₂ + O₂"}},
        {"a typed fraction in the user's decimal convention",
         {{"H2", "O2", "H2O"}, 3, ','},
         {"-1 -0,5 1"},
         {"K₁" + k + "H₂ + 0,5" + kNbsp + "O₂ ⇌ H₂O"}},
        {"a compound of coefficient 0 is not named",
         {{"CO", "O2", "CO2", "C"}, 2},
         {"-2 -1 2 0\n-2 0 1 1"},
         {"K₁" + k + "2" + kNbsp + "CO + O₂ ⇌ 2" + kNbsp + "CO₂", "K₂" + k + "2" + kNbsp + "CO ⇌ CO₂ + C"}},
        {"ions typeset",
         {{"Ca(OH)2", "Ca+2", "OH-"}, 3, '.', {}, FormulaNotation::Extended},
         {},
         {"K₁" + k + "2" + kNbsp + "Ca(OH)₂ ⇌ 2" + kNbsp + "Ca²⁺ + 4" + kNbsp + "OH⁻"}},
    };
    for (const ReactionCase& c : cases) {
        ScriptedHost host(c.run.formulas);
        host.decimalSeparator = c.run.separator;
        host.typedMatrices = c.typedMatrices;
        Session session;
        session.polynomialDegree = c.run.degree;
        session.notation = c.run.notation;
        ASSERT_TRUE(RunComputation(host, session)) << c.what;
        ASSERT_EQ(host.rejectedMatrices, 0) << c.what;
        const std::vector<std::string> lines = UnicodeLines(*host.equation);
        ASSERT_GE(lines.size(), c.reactionLines.size());
        EXPECT_EQ(std::vector<std::string>(lines.end() - std::ptrdiff_t(c.reactionLines.size()), lines.end()),
                  c.reactionLines)
            << c.what;
    }
}

TEST(EquationDocument, EquationWithoutTermsSaysWhichDegreeGivesSome)
{
    const std::vector<std::string> water = UnicodeLines(Equation({{"H2", "O2", "H2O"}, 0}));
    EXPECT_EQ(water, (std::vector<std::string>{
                         "J je identicky nulová", "L₁ = K₁⁻⁰.²⁵", "a₁\u00A0=\u00A0H₂, a₂\u00A0=\u00A0O₂, a₃\u00A0=\u00A0H₂O; stupeň polynomu p\u00A0=\u00A00",
                         "Při stupni p\u00A0=\u00A00 nemá rovnice žádný člen; zvyšte stupeň polynomu (první členy dává p\u00A0=\u00A03).",
                         "K₁ je rovnovážná konstanta reakce 4" + kNbsp + "H₂ + 2" + kNbsp + "O₂ ⇌ 4" + kNbsp + "H₂O"}));
    const std::vector<std::string> ammonia = UnicodeLines(Equation({{"N2", "H2", "NH3"}, 2}));
    EXPECT_EQ(ammonia[3], "Při stupni p\u00A0=\u00A02 nemá rovnice žádný člen; zvyšte stupeň polynomu (první členy dává p\u00A0=\u00A04).");

    // 7 O ⇌ O7 first gives a term at degree 7, between the degrees tried (3, 4, 6, 10).
    EXPECT_EQ(UnicodeLines(Equation({{"O", "O7"}, 2}))[3],
              "Při stupni p\u00A0=\u00A02 nemá rovnice žádný člen; zvyšte stupeň polynomu (první členy dává p\u00A0=\u00A07).");

    // Twenty compounds whose one reaction, 5 O ⇌ O5, needs degree 5: beyond
    // the limit of monomials, so the hint names no degree.
    const std::vector<std::string> twenty =
        UnicodeLines(Equation({{"O",  "O5", "He", "Li", "Be", "B", "C",  "N",  "F", "Ne",
                                "Na", "Mg", "Al", "Si", "P",  "S", "Cl", "Ar", "K", "Ca"},
                               4}));
    ASSERT_EQ(twenty.size(), 5u);
    EXPECT_EQ(twenty[3], "Při stupni p\u00A0=\u00A04 nemá rovnice žádný člen; zvyšte stupeň polynomu.");

    // An equation with terms has no such line.
    for (const std::string& line : UnicodeLines(Equation({{"H2", "O2", "H2O"}, 3})))
        EXPECT_EQ(line.find("nemá rovnice"), std::string::npos) << line;
}

TEST(EquationDocument, MultiDigitExponentsSeparateTheNamesEntries)
{
    // Two isomers at degree 10: the names of the terms reach k₁₀,₀.
    const std::string equation = UnicodeLines(Equation({{"C2H6O", "C2H6O"}, 10})).front();
    EXPECT_EQ(equation.rfind("J = k₁,₀(a₁ − L₁a₂) + k₁,₁(", 0), 0u) << equation;
    EXPECT_NE(equation.find("k₁₀,₀(a₁¹⁰ − L₁¹⁰a₂¹⁰)"), std::string::npos) << equation;
    // Below 10 the entries run together as before.
    EXPECT_EQ(UnicodeLines(Equation({{"C2H6O", "C2H6O"}, 9})).front().rfind("J = k₁₀(a₁ − L₁a₂) + k₁₁(", 0), 0u);
}

struct FormsCase {
    Run run;
    std::string unicode;
    std::string latex;
};

TEST(EquationDocument, UnicodeAndLatexOfTheWorkedExamples)
{
    // The legends: the two isomers, and water with its reaction.
    const std::string k = " je rovnovážná konstanta reakce ";
    const std::string isomers = "\na₁\u00A0=\u00A0C₂H₆O, a₂\u00A0=\u00A0C₂H₆O; stupeň polynomu p\u00A0=\u00A01\nK₁" + k + "C₂H₆O ⇌ C₂H₆O";
    const std::string isomersLatex =
        "\na_{1} =\\nobreak \\text{C}_{2}\\text{H}_{6}\\text{O, }\\allowbreak a_{2} =\\nobreak "
        "\\text{C}_{2}\\text{H}_{6}\\text{O; }\\allowbreak \\text{stupeň polynomu }p =\\nobreak 1\nK_{1}\\text{" + k +
        "C}_{2}\\text{H}_{6}\\text{O} \\rightleftharpoons \\text{C}_{2}\\text{H}_{6}\\text{O}";
    const std::string water = "\na₁\u00A0=\u00A0H₂, a₂\u00A0=\u00A0O₂, a₃\u00A0=\u00A0H₂O; stupeň polynomu "
                              "p\u00A0=\u00A03\nK₁" + k + "4" + kNbsp + "H₂ + 2" + kNbsp + "O₂ ⇌ 4" + kNbsp + "H₂O";
    const std::string waterLatex =
        "\na_{1} =\\nobreak \\text{H}_{2}\\text{, }\\allowbreak a_{2} =\\nobreak \\text{O}_{2}\\text{, }\\allowbreak a_{3} =\\nobreak "
        "\\text{H}_{2}\\text{O; }\\allowbreak \\text{stupeň polynomu }p =\\nobreak 3\nK_{1}\\text{" + k +
        "}4\\text{ H}_{2} + 2\\text{ O}_{2} \\rightleftharpoons 4\\text{ H}_{2}\\text{O}";
    const std::vector<FormsCase> cases = {
        // Two compounds of equal composition at degree 1: "Automaticky", then (1, 0) excluded.
        {{{"C2H6O", "C2H6O"}, 1},
         "J = k₁₀(a₁ − L₁a₂)\nL₁ = K₁⁻¹" + isomers,
         "\\mathbf{J} = \\mathbf{k}_{10}\\left(a_{1} - L_{1}a_{2}\\right)\nL_{1} = K_{1}^{-1}" + isomersLatex},
        {{{"C2H6O", "C2H6O"}, 1, '.', {1}},
         "J = k₀₁(a₂ − L₁⁻¹a₁)\nL₁ = K₁⁻¹" + isomers,
         "\\mathbf{J} = \\mathbf{k}_{01}\\left(a_{2} - L_{1}^{-1}a_{1}\\right)\nL_{1} = K_{1}^{-1}" + isomersLatex},
        // Water at degree 3, with a quarter power of K in both conventions.
        {{{"H2", "O2", "H2O"}, 3},
         "J = k₂₁₀(a₁²a₂ − L₁²a₃²)\nL₁ = K₁⁻⁰.²⁵" + water,
         "\\mathbf{J} = \\mathbf{k}_{210}\\left(a_{1}^{2}a_{2} - L_{1}^{2}a_{3}^{2}\\right)\nL_{1} = K_{1}^{-0.25}" +
             waterLatex},
        {{{"H2", "O2", "H2O"}, 3, ','},
         "J = k₂₁₀(a₁²a₂ − L₁²a₃²)\nL₁ = K₁⁻⁰,²⁵" + water,
         "\\mathbf{J} = \\mathbf{k}_{210}\\left(a_{1}^{2}a_{2} - L_{1}^{2}a_{3}^{2}\\right)\nL_{1} = K_{1}^{-0{,}25}" +
             waterLatex},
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
        // Typeset ions and a hydrate, reaction lines, exponents as fractions.
        {"ions", Equation({{"CH4", "H2O", "CO", "CO2", "H2", "Ca(OH)2", "Ca^2+", "OH-", "CuSO4*5H2O", "CuSO4"},
                           2,
                           '.',
                           {},
                           FormulaNotation::Extended,
                           true,
                           true})},
        {"names", Equation({{"H2", "O2", "H2O", "H2O2"}, 11})},  // entries separated by commas
    };
    // The export as it is, and the copy as LaTeX pasted into a document body.
    const std::string body = "\\documentclass[12pt]{article}\n\\usepackage[utf8]{inputenc}\n\\usepackage{amsmath}\n"
                             "\\begin{document}\n";
    for (const auto& [name, equation] : documents) {
        const std::vector<std::pair<std::string, std::string>> files = {
            {name, LatexDocument(equation)},
            {name + "-copy", body + LatexDisplayMath(equation) + "\n\\end{document}\n"}};
        for (const auto& [file, latex] : files) {
            SaveFileAtomically((dir / (file + ".tex")).string(), latex);
            const std::string command = "cd '" + dir.string() + "' && timeout 120 pdflatex -interaction=nonstopmode " +
                                        "-halt-on-error " + file + ".tex >" + file + ".out 2>&1";
            EXPECT_EQ(std::system(command.c_str()), 0) << file << ":\n"
                                                       << ReadWholeFile((dir / (file + ".log")).string());
            // Display math does not break a line: a long one runs off the page.
            if (!Installed("pdftotext") || file != name) continue;
            const std::string text =
                "pdftotext '" + (dir / (file + ".pdf")).string() + "' '" + (dir / (file + ".txt")).string() + "'";
            ASSERT_EQ(std::system(text.c_str()), 0);
            // The legend's words made it onto the page (TeX sets the ň as n and a caron).
            EXPECT_NE(ReadWholeFile((dir / (file + ".txt")).string()).find("polynomu p ="), std::string::npos) << file;
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zv
