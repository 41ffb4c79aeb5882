// The equation's runs as Unicode text, as LaTeX and as HTML: the forms that
// leave the program by the clipboard and the exports.
#include <gtest/gtest.h>

#include "rtf/html_writer.h"
#include "rtf/latex_text.h"
#include "rtf/styled_text_builder.h"
#include "rtf/unicode_text.h"
#include "rtf_test_runs.h"

namespace zv {
namespace {

// The water equation at degree 3 as the view holds it, with its legend.
StyledText WaterEquation(const std::string& exponent)
{
    return {Bold("J=k"),    Sub("210"),     Plain("("),
            Italic("a"),    Sub("1"),       Sup("2"),
            Italic("a"),    Sub("2"),       Plain("-"),
            Italic("L"),    Sub("1"),       Sup("2"),
            Italic("a"),    Sub("3"),       Sup("2"),
            Plain(")"),     Par(),          Italic("L"),
            Sub("1"),       Plain("="),     Italic("K"),
            Sub("1"),       Sup(exponent),  Par(),
            Italic("a"),    Sub("1"),       Plain(" = "),
            Verbatim("H2"), Verbatim(", "), Italic("a"),
            Sub("2"),       Plain(" = "),   Verbatim("O2; stupeň polynomu "),
            Italic("p"),    Plain(" = 3"),  Par()};
}

struct FormsCase {
    const char* what;
    StyledText runs;
    std::string unicode;
    std::string latex;
};

TEST(EquationTextForms, UnicodeAndLatexOfEquationPieces)
{
    const std::vector<FormsCase> cases = {
        {"water with decimal point", WaterEquation("-0.25"),
         "J = k₂₁₀(a₁²a₂ − L₁²a₃²)\nL₁ = K₁⁻⁰.²⁵\na₁ = H2, a₂ = O2; stupeň polynomu p = 3",
         "J = k_{210}\\left(a_{1}^{2}a_{2} - L_{1}^{2}a_{3}^{2}\\right)\nL_{1} = K_{1}^{-0.25}\n"
         "a_{1} = \\text{H2, }a_{2} = \\text{O2; stupeň polynomu }p = 3"},
        {"decimal comma: kept in text, braced in LaTeX",
         {Italic("L"), Sub("1"), Plain("="), Italic("K"), Sub("1"), Sup("-0,25")},
         "L₁ = K₁⁻⁰,²⁵",
         "L_{1} = K_{1}^{-0{,}25}"},
        {"second term joined by a plus",
         {Bold("J=k"), Sub("10"), Italic("a"), Sub("1"), Plain("+"), Bold("k"), Sub("01"), Italic("a"), Sub("2")},
         "J = k₁₀a₁ + k₀₁a₂",
         "J = k_{10}a_{1} + k_{01}a_{2}"},
        {"a term without its left part starts with a sign",
         {Bold("J="), Plain("-"), Bold("k"), Sub("00"), Italic("L"), Sub("1"), Sup("-1"), Italic("a"), Sub("1")},
         "J = −k₀₀L₁⁻¹a₁",
         "J = -k_{00}L_{1}^{-1}a_{1}"},
        {"identically zero",
         {Bold("J "), Plain("je identicky nulová")},
         "J je identicky nulová",
         "J\\text{ je identicky nulová}"},
        {"formulas with signs are quoted, not read as operators",
         {Italic("a"), Sub("1"), Plain(" = "), Verbatim("OH-, "), Italic("a"), Sub("2"), Plain(" = "),
          Verbatim("Fe^3+, "), Italic("a"), Sub("3"), Plain(" = "), Verbatim("K4[Fe(CN)6]{x}_%#&$~\\")},
         "a₁ = OH-, a₂ = Fe^3+, a₃ = K4[Fe(CN)6]{x}_%#&$~\\",
         "a_{1} = \\text{OH-, }a_{2} = \\text{Fe\\textasciicircum{}3+, }a_{3} = "
         "\\text{K4[Fe(CN)6]\\{x\\}\\_\\%\\#\\&\\$\\textasciitilde{}\\textbackslash{}}"},
        {"a selection holding one bracket and a bare subscript",
         {Sub("210"), Plain("("), Italic("a"), Sub("1")},
         "₂₁₀(a₁",
         "_{210}(a_{1}"},
        {"a selection from the middle of a subscript to a closing bracket", {Sub("2"), Plain(")")}, "₂)", "_{2})"},
        {"two pieces of one subscript form one", {Italic("a"), Sub("1"), Sub("2"), Sup("3")}, "a₁₂³", "a_{12}^{3}"},
        {"exponent notation", {Italic("K"), Sub("1"), Sup("1e-05")}, "K₁¹ᵉ⁻⁰⁵", "K_{1}^{1e-05}"},
        {"a script without such characters falls back",
         {Italic("x"), Sup("n+1"), Sub("ij")},
         "x^(n+1)_(ij)",
         "x^{n+1}_{ij}"},
        {"non-breaking spaces beside \"=\" keep name and value together",
         {Italic("a"), Sub("1"), Plain("\u00A0=\u00A0"), Verbatim("H2, "), Italic("p"), Plain("\u00A0=\u00A03")},
         "a₁\u00A0=\u00A0H2, p\u00A0=\u00A03",
         "a_{1} =\\nobreak \\text{H2, }p =\\nobreak 3"},
        {"a sign after a non-breaking \"=\" stays a sign",
         {Italic("x"), Plain("\u00A0=\u00A0-"), Italic("y")},
         "x\u00A0=\u00A0−y",
         "x =\\nobreak -y"},
        {"a non-breaking space among words", {Verbatim("stupeň\u00A0p")}, "stupeň\u00A0p", "\\text{stupeň~p}"},
        {"the closing break starts no empty line", {Plain("("), Par(), Par()}, "(\n", "(\n"},
        {"nothing", {}, "", ""},
    };
    for (const FormsCase& c : cases) {
        EXPECT_EQ(UnicodeText(c.runs), c.unicode) << c.what;
        EXPECT_EQ(LatexMath(c.runs), c.latex) << c.what;
    }
}

TEST(EquationTextForms, LatexDocumentHasOneParagraphOfMathPerLine)
{
    const std::string document = LatexDocument(WaterEquation("-0.25"));
    EXPECT_EQ(document,
              "% Dovazavmetrická rovnice\n"
              "\\documentclass[12pt]{article}\n"
              "\\usepackage[utf8]{inputenc}\n"
              "\\usepackage{amsmath}\n"
              "\\begin{document}\n"
              "\\raggedright\n"
              "\\noindent $J = k_{210}\\left(a_{1}^{2}a_{2} - L_{1}^{2}a_{3}^{2}\\right)$\n\n"
              "\\noindent $L_{1} = K_{1}^{-0.25}$\n\n"
              "\\noindent $a_{1} = \\text{H2, }a_{2} = \\text{O2; stupeň polynomu }p = 3$\n\n"
              "\\end{document}\n");
    // An empty paragraph inside stays a paragraph, and no math without content is written.
    EXPECT_NE(LatexDocument({Plain("x"), Par(), Par(), Plain("y")}).find("\\noindent\\mbox{}\n"), std::string::npos);
}

TEST(EquationTextForms, HtmlNestsStylesInsideScriptsAndEscapes)
{
    const std::string html = WriteHtml({Bold("J=k"), Styled("1<2", VerticalPosition::Subscript, true, true), Par(),
                                        Verbatim("a & \"b\" > c"), Plain("\u00A0=\u00A01"), Par()},
                                       "Rovnice <1>");
    EXPECT_NE(html.find("<title>Rovnice &lt;1&gt;</title>"), std::string::npos) << html;
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("<body>\n<p><b>J=k</b><sub><b><i>1&lt;2</i></b></sub></p>\n"
                        "<p>a &amp; &quot;b&quot; &gt; c&nbsp;=&nbsp;1</p>\n</body>"),
              std::string::npos)
        << html;
}

TEST(EquationTextForms, ParagraphsSplitAtEveryBreak)
{
    struct Case {
        StyledText runs;
        std::vector<StyledText> paragraphs;
    };
    const std::vector<Case> cases = {
        {{}, {{}}},
        {{Plain("a"), Par()}, {{Plain("a")}}},
        {{Plain("a"), Par(), Par()}, {{Plain("a")}, {}}},
        {{Plain("a\nb"), Sub("1\n")}, {{Plain("a")}, {Plain("b"), Sub("1")}}},
        {{Par(), Verbatim("x")}, {{}, {Verbatim("x")}}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitParagraphs(c.runs), c.paragraphs);
}

TEST(EquationTextForms, BuilderJoinsEqualStylesWithinAParagraph)
{
    StyledTextBuilder builder;
    builder.Append("J=", VerticalPosition::Baseline, true);
    builder.Append("k", VerticalPosition::Baseline, true);
    builder.AppendInteger(2, VerticalPosition::Subscript);
    builder.AppendInteger(10, VerticalPosition::Subscript);
    builder.Append("");  // adds nothing, joins nothing
    builder.Append("(");
    builder.AppendParagraphBreak();
    builder.Append("=");  // a new paragraph starts a new run, whatever the style before
    builder.AppendInteger(-1, VerticalPosition::Superscript);
    EXPECT_EQ(builder.RunCount(), 6u);
    const StyledText runs = builder.Finish(4);
    EXPECT_EQ(runs, (StyledText{Bold("J=k"), Sub("210"), Plain("("), Par(), Plain("="), Sup("-1")}));
    EXPECT_GE(runs.capacity(), 10u);
    EXPECT_EQ(builder.RunCount(), 0u);
}

}  // namespace
}  // namespace zv
