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
    // The exponent argument fills the superscript of K in the second paragraph, so cases can try
    // other spellings of it; the third paragraph is the legend, its formulas held as Verbatim
    // runs.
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

// One run list with its expected Unicode and LaTeX forms; what labels a failing case.
struct FormsCase {
    const char* what;
    StyledText runs;
    std::string unicode;
    std::string latex;
};

TEST(EquationTextForms, UnicodeAndLatexOfEquationPieces)
{
    // These cases fix the conventions: in Unicode a baseline "-" becomes the minus sign "−", "="
    // and a "+" between terms gain spaces, and a script uses superscript or subscript characters
    // only when every character has one, else it falls back to ^( ) or _( ); in LaTeX bold runs
    // become \mathbf, Verbatim runs become \text with specials escaped and \allowbreak after their
    // trailing separator, a matched bracket pair becomes \left( \right) while a lone bracket stays
    // as written, and a final Par adds no newline.
    const std::vector<FormsCase> cases = {
        {"water with decimal point", WaterEquation("-0.25"),
         "J = k₂₁₀(a₁²a₂ − L₁²a₃²)\nL₁ = K₁⁻⁰.²⁵\na₁ = H2, a₂ = O2; stupeň polynomu p = 3",
         "\\mathbf{J} = \\mathbf{k}_{210}\\left(a_{1}^{2}a_{2} - L_{1}^{2}a_{3}^{2}\\right)\nL_{1} = K_{1}^{-0.25}\n"
         "a_{1} = \\text{H2, }\\allowbreak a_{2} = \\text{O2; }\\allowbreak \\text{stupeň polynomu }p = 3"},
        {"decimal comma: kept in text, braced in LaTeX",
         {Italic("L"), Sub("1"), Plain("="), Italic("K"), Sub("1"), Sup("-0,25")},
         "L₁ = K₁⁻⁰,²⁵",
         "L_{1} = K_{1}^{-0{,}25}"},
        {"second term joined by a plus",
         {Bold("J=k"), Sub("10"), Italic("a"), Sub("1"), Plain("+"), Bold("k"), Sub("01"), Italic("a"), Sub("2")},
         "J = k₁₀a₁ + k₀₁a₂",
         "\\mathbf{J} = \\mathbf{k}_{10}a_{1} + \\mathbf{k}_{01}a_{2}"},
        {"a term without its left part starts with a sign",
         {Bold("J="), Plain("-"), Bold("k"), Sub("00"), Italic("L"), Sub("1"), Sup("-1"), Italic("a"), Sub("1")},
         "J = −k₀₀L₁⁻¹a₁",
         "\\mathbf{J} = -\\mathbf{k}_{00}L_{1}^{-1}a_{1}"},
        {"identically zero",
         {Bold("J "), Plain("je identicky nulová")},
         "J je identicky nulová",
         "\\mathbf{J}\\text{ je identicky nulová}"},
        {"formulas with signs are quoted, not read as operators",
         {Italic("a"), Sub("1"), Plain(" = "), Verbatim("OH-, "), Italic("a"), Sub("2"), Plain(" = "),
          Verbatim("Fe^3+, "), Italic("a"), Sub("3"), Plain(" = "), Verbatim("K4[Fe(CN)6]{x}_%#&$~\\")},
         "a₁ = OH-, a₂ = Fe^3+, a₃ = K4[Fe(CN)6]{x}_%#&$~\\",
         "a_{1} = \\text{OH-, }\\allowbreak a_{2} = \\text{Fe\\textasciicircum{}3+, }\\allowbreak a_{3} = "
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
        {"names with commas between multi-digit entries",
         {Bold("J=k"), Sub("10,1,0"), Italic("a"), Sub("1"), Sup("10")},
         "J = k₁₀,₁,₀a₁¹⁰",
         "\\mathbf{J} = \\mathbf{k}_{10{,}1{,}0}a_{1}^{10}"},
        {"exponents as fractions, with the true minus sign",
         {Italic("L"), Sub("1"), Plain("="), Italic("K"), Sub("1"), Sup("\u22121/4"), Italic("K"), Sub("2"), Sup("3/2"),
          Italic("K"), Sub("3"), Sup("\u22122")},
         "L₁ = K₁^(−1/4)K₂^(3/2)K₃⁻²",
         "L_{1} = K_{1}^{-\\frac{1}{4}}K_{2}^{\\frac{3}{2}}K_{3}^{-2}"},
        {"a typeset formula: counts lowered, the charge raised with a true minus sign",
         {Verbatim("CuSO"), Sub("4"), Verbatim("\u00B75H"), Sub("2"), Verbatim("O, [Fe(CN)"), Sub("6"), Verbatim("]"),
          Sup("4\u2212"), Verbatim(", Fe"), Sup("3+")},
         "CuSO₄·5H₂O, [Fe(CN)₆]⁴⁻, Fe³⁺",
         "\\text{CuSO}_{4}\\text{·5H}_{2}\\text{O, }\\allowbreak \\text{[Fe(CN)}_{6}\\text{]}^{4-}\\text{, }\\allowbreak "
         "\\text{Fe}^{3+}"},
        {"a reaction line",
         {Italic("K"), Sub("1"), Verbatim(" je rovnovážná konstanta reakce "), Plain("2 "), Verbatim("H"), Sub("2"),
          Plain(" + "), Verbatim("O"), Sub("2"), Plain(" \u21CC "), Plain("2 "), Verbatim("H"), Sub("2"),
          Verbatim("O")},
         "K₁ je rovnovážná konstanta reakce 2 H₂ + O₂ ⇌ 2 H₂O",
         "K_{1}\\text{ je rovnovážná konstanta reakce }2\\text{ H}_{2} + \\text{O}_{2} \\rightleftharpoons "
         "2\\text{ H}_{2}\\text{O}"},
        {"a minus sign and a hydrate dot outside formulas are math",
         {Italic("x"), Plain(" \u2212 "), Italic("y"), Plain("\u00B7"), Italic("z")},
         "x − y·z",
         "x - y\\cdot z"},
        {"non-breaking spaces beside \"=\" keep name and value together",
         {Italic("a"), Sub("1"), Plain("\u00A0=\u00A0"), Verbatim("H2, "), Italic("p"), Plain("\u00A0=\u00A03")},
         "a₁\u00A0=\u00A0H2, p\u00A0=\u00A03",
         "a_{1} =\\nobreak \\text{H2, }\\allowbreak p =\\nobreak 3"},
        {"a sign after a non-breaking \"=\" stays a sign",
         {Italic("x"), Plain("\u00A0=\u00A0-"), Italic("y")},
         "x\u00A0=\u00A0−y",
         "x =\\nobreak -y"},
        {"a non-breaking space among words", {Verbatim("stupeň\u00A0p")}, "stupeň\u00A0p", "\\text{stupeň~p}"},
        {"the closing break starts no empty line", {Plain("("), Par(), Par()}, "(\n", "(\n"},
        {"nothing", {}, "", ""},
    };
    // Both forms are checked for every case, with what naming the case in any failure.
    for (const FormsCase& c : cases) {
        EXPECT_EQ(UnicodeText(c.runs), c.unicode) << c.what;
        EXPECT_EQ(LatexMath(c.runs), c.latex) << c.what;
    }
}

TEST(EquationTextForms, LatexDocumentHasOneParagraphOfMathPerLine)
{
    // Each paragraph becomes its own \noindent line of inline math followed by an empty line; the
    // trailing Par of the equation gives no extra paragraph.
    const std::string document = LatexDocument(WaterEquation("-0.25"));
    EXPECT_EQ(document,
              "% Dovazavmetrická rovnice\n"
              "\\documentclass[12pt]{article}\n"
              "\\usepackage[utf8]{inputenc}\n"
              "\\usepackage{amsmath}\n"
              "\\begin{document}\n"
              "\\raggedright\n"
              "\\noindent $\\mathbf{J} = \\mathbf{k}_{210}\\left(a_{1}^{2}a_{2} - L_{1}^{2}a_{3}^{2}\\right)$\n\n"
              "\\noindent $L_{1} = K_{1}^{-0.25}$\n\n"
              "\\noindent $a_{1} = \\text{H2, }\\allowbreak a_{2} = \\text{O2; }\\allowbreak \\text{stupeň polynomu }p = 3$\n\n"
              "\\end{document}\n");
    // An empty paragraph inside stays a paragraph, and no math without content is written.
    EXPECT_NE(LatexDocument({Plain("x"), Par(), Par(), Plain("y")}).find("\\noindent\\mbox{}\n"), std::string::npos);
}

TEST(EquationTextForms, LatexDisplayMathPastesIntoADocumentBody)
{
    // Each non-empty paragraph becomes one \[ \] display, joined by newlines with none after the
    // last.
    EXPECT_EQ(LatexDisplayMath(WaterEquation("-0.25")),
              "\\[ \\mathbf{J} = \\mathbf{k}_{210}\\left(a_{1}^{2}a_{2} - L_{1}^{2}a_{3}^{2}\\right) \\]\n"
              "\\[ L_{1} = K_{1}^{-0.25} \\]\n"
              "\\[ a_{1} = \\text{H2, }\\allowbreak a_{2} = \\text{O2; }\\allowbreak \\text{stupeň polynomu }p = 3 \\]");
    // Empty paragraphs give no empty display; a selection inside one line is one display.
    EXPECT_EQ(LatexDisplayMath({Italic("x"), Par(), Par(), Italic("y"), Par()}), "\\[ x \\]\n\\[ y \\]");
    EXPECT_EQ(LatexDisplayMath({Sub("210"), Plain("("), Italic("a"), Sub("1")}), "\\[ _{210}(a_{1} \\]");
    // No runs give an empty string rather than an empty display.
    EXPECT_EQ(LatexDisplayMath({}), "");
}

TEST(EquationTextForms, HtmlNestsStylesInsideScriptsAndEscapes)
{
    // Styled with Subscript, true, true is bold and italic; the expected HTML nests <b><i> inside
    // <sub>, escapes <, >, & and quotes in both text and title, writes non-breaking spaces as
    // &nbsp; and puts each paragraph in its own <p>.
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
    // Empty input still gives one empty paragraph; a final Par closes its paragraph without
    // opening another, a leading Par gives an empty first paragraph, and a newline inside a run's
    // text splits that run with its style kept on both sides, so Sub("1\n") leaves Sub("1").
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
    // Runs of equal style and position join: bold "J=" and "k" become one run.
    builder.Append("J=", VerticalPosition::Baseline, true);
    builder.Append("k", VerticalPosition::Baseline, true);
    builder.AppendInteger(2, VerticalPosition::Subscript);
    // AppendInteger writes the number's digits in the given position, so the subscripts 2 then 10
    // join into "210".
    builder.AppendInteger(10, VerticalPosition::Subscript);
    builder.Append("");  // adds nothing, joins nothing
    builder.Append("(");
    builder.AppendParagraphBreak();
    builder.Append("=");  // a new paragraph starts a new run, whatever the style before
    builder.AppendInteger(-1, VerticalPosition::Superscript);
    // Six runs are pending before Finish: the two joined ones, "(", the break, "=" and the
    // superscript.
    EXPECT_EQ(builder.RunCount(), 6u);
    const StyledText runs = builder.Finish(4);
    EXPECT_EQ(runs, (StyledText{Bold("J=k"), Sub("210"), Plain("("), Par(), Plain("="), Sup("-1")}));
    // The capacity check expects room for the six runs plus the 4 passed to Finish, and Finish
    // leaves the builder with no runs.
    EXPECT_GE(runs.capacity(), 10u);
    EXPECT_EQ(builder.RunCount(), 0u);
}

}  // namespace
}  // namespace zv
