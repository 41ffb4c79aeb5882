// The equation and coefficient lines, plain and rich. The rich form is built
// as runs straight away; the RTF body that the tokens of the equation make,
// read back, is the reference it must equal.
#include <gtest/gtest.h>

#include <random>

#include "engine/equation_text.h"
#include "io/text_encoding.h"
#include "report/printf_format.h"
#include "rtf/rtf_reader.h"
#include "rtf/rtf_styled.h"

namespace zv {
namespace {

NRMat<double> Matrix(int rows, int cols, std::initializer_list<double> values)
{
    NRMat<double> m(rows, cols);
    auto it = values.begin();
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) m[i][j] = *it++;
    return m;
}

std::string Italic(const char* s) { return RtfStyled(s, kBaseline, false, true); }
std::string Sub(const std::string& s) { return RtfStyled(s, kSubscript); }
std::string Sup(const std::string& s) { return RtfStyled(s, kSuperscript); }
std::string BoldK() { return RtfStyled("k", kBaseline, true); }

// The runs an RTF body of the equation document reads back into.
StyledText ReadBack(const std::string& body) { return ReadRtf(Utf8ToCp1250(RtfDocument(body))); }

// The RTF body of the equation as its tokens are styled: bold J and k,
// italic a, L and K, subscript indices and name entries, superscript
// exponents, plain operators, "\par" before each coefficient line.
std::string ReferenceRtfBody(int n, int q, const std::vector<ExponentPair>& pairs, const NRMat<double>& inverse,
                             char separator)
{
    const auto monomial = [](std::string& out, const std::vector<int>& exponents) {
        for (std::size_t c = 0; c < exponents.size(); ++c) {
            if (exponents[c] == 0) continue;
            out += Italic("a") + Sub(FormatD(long(c) + 1));
            if (exponents[c] > 1) out += Sup(FormatD(exponents[c]));
        }
    };
    std::string body = RtfStyled("J=", kBaseline, true);
    bool written = false;
    for (const ExponentPair& pair : pairs) {
        std::string name = BoldK(), left, right;
        for (int c = 0; c < n; ++c) name += Sub(FormatD(pair.keep[std::size_t(c)]));
        monomial(left, pair.keep);
        for (int c = 0; c < q; ++c) {
            const int e = pair.keep[std::size_t(c)] - pair.excluded[std::size_t(c)];
            if (e == 0) continue;
            right += Italic("L") + Sub(FormatD(c + 1));
            if (e != 1) right += Sup(FormatD(e));
        }
        monomial(right, pair.excluded);
        const std::string plus = written ? "+" : "";
        if (!left.empty() && !right.empty()) body += plus + name + "(" + left + "-" + right + ")";
        if (!left.empty() && right.empty()) body += plus + name + left;
        if (left.empty() && !right.empty()) body += "-" + name + right;
        written = true;
    }
    if (body == RtfStyled("J=", kBaseline, true))
        body = RtfStyled("J ", kBaseline, true) + RtfStyled("je identicky nulová", kBaseline);
    for (int i = 0; i < q; ++i) {
        body += kRtfParagraph + Italic("L") + Sub(FormatD(i + 1)) + RtfStyled("=", kBaseline);
        for (int j = 0; j < q; ++j) {
            if (inverse[j][i] == 0.0) continue;
            body += Italic("K") + Sub(FormatD(j + 1));
            std::string exponent = FormatG(inverse[j][i], 0, 15);
            for (char& c : exponent)
                if (c == '.') c = separator;
            if (inverse[j][i] != 1.0) body += Sup(exponent);
        }
    }
    return body;
}

TEST(EquationText, WorkedExampleBothExclusions)
{
    const NRMat<double> inverse = Matrix(1, 1, {-1.0});
    const EquationText automatic = BuildEquationText(2, 1, {{{1, 0}, {0, 1}}}, inverse, '.');
    EXPECT_EQ(automatic.memoLines, (std::vector<std::string>{"", "Výsledná rovnice:", "je = k10 * (a1 - L1 * a2) ", "",
                                                              "Koeficienty K:", "L1 = K1^-1"}));
    EXPECT_EQ(automatic.runs,
              ReadBack(RtfStyled("J=", kBaseline, true) + BoldK() + Sub("1") + Sub("0") + "(" + Italic("a") + Sub("1") +
                       "-" + Italic("L") + Sub("1") + Italic("a") + Sub("2") + ")" + "\\par\n" + Italic("L") +
                       Sub("1") + RtfStyled("=", kBaseline) + Italic("K") + Sub("1") + Sup("-1")));
    // Equal styles join: the bold head and the k are one run, the digits of the name another.
    ASSERT_GE(automatic.runs.size(), 2u);
    EXPECT_EQ(automatic.runs[0], (StyledRun{"J=k", VerticalPosition::Baseline, true}));
    EXPECT_EQ(automatic.runs[1], (StyledRun{"10", VerticalPosition::Subscript}));
    EXPECT_EQ(automatic.runs.back().text, "\n");

    const EquationText chosen = BuildEquationText(2, 1, {{{0, 1}, {1, 0}}}, inverse, '.');
    EXPECT_EQ(chosen.memoLines[2], "je = k01 * (a2 - L1^-1 * a1) ");
}

TEST(EquationText, TermsByWhichPartsAreEmpty)
{
    const NRMat<double> inverse = Matrix(1, 1, {1.0});
    struct Case {
        std::vector<ExponentPair> pairs;
        std::string line;
        std::string unicodeLike;  // the plain text of the equation's runs
    };
    const std::vector<Case> cases = {
        // a-exponents above 1 shown; L exponent 2 shown; two terms joined by " + ".
        {{{{2, 0, 1}, {0, 2, 1}}, {{1, 1, 0}, {0, 1, 1}}},
         "je = k201 * (a1^2 * a3 - L1^2 * a2^2 * a3)  + k110 * (a1 * a2 - L1 * a2 * a3) ",
         "J=k201(a12a3-L12a22a3)+k110(a1a2-L1a2a3)"},
        // Nothing on the right: the excluded vector is the constant and the key exponent is 0.
        {{{{0, 1, 0}, {0, 0, 0}}}, "je = k010 * a2", "J=k010a2"},
        {{{{0, 1, 0}, {0, 0, 0}}, {{0, 0, 1}, {0, 0, 0}}}, "je = k010 * a2 + k001 * a3", "J=k010a2+k001a3"},
        // Nothing on the left: always " - ".
        {{{{0, 0, 0}, {1, 0, 0}}}, "je =  - k000 * L1^-1 * a1", "J=-k000L1-1a1"},
        // Multi-digit exponents just concatenate in the name.
        {{{{10, 1, 0}, {10, 0, 1}}}, "je = k1010 * (a1^10 * a2 - a1^10 * a3) ", "J=k1010(a110a2-a110a3)"},
    };
    for (const Case& c : cases) {
        const EquationText text = BuildEquationText(3, 1, c.pairs, inverse, '.');
        EXPECT_EQ(text.memoLines[2], c.line);
        EXPECT_EQ(SplitParagraphs(text.runs).front(),
                  SplitParagraphs(ReadBack(ReferenceRtfBody(3, 1, c.pairs, inverse, '.'))).front());
        EXPECT_EQ(PlainText(SplitParagraphs(text.runs).front()), c.unicodeLike);
    }
}

TEST(EquationText, NoTermIsIdenticallyZero)
{
    const EquationText text = BuildEquationText(2, 1, {}, Matrix(1, 1, {-1.0}), '.');
    EXPECT_EQ(text.memoLines[2], " je je identicky nulová");
    EXPECT_EQ(text.runs,
              ReadBack(RtfStyled("J ", kBaseline, true) + RtfStyled("je identicky nulová", kBaseline) + "\\par\n" +
                       Italic("L") + Sub("1") + RtfStyled("=", kBaseline) + Italic("K") + Sub("1") + Sup("-1")));
}

TEST(EquationText, CoefficientsUseColumnsOfTheInverse)
{
    // L_i = Π_j K_j^(inverse[j][i]): zero leaves K out, one writes it bare.
    const NRMat<double> inverse = Matrix(3, 3, {1.0, 2.0, 0.0,   //
                                                0.0, 1.0, 0.0,   //
                                                0.5, -0.25, 0.0});
    const EquationText text = BuildEquationText(3, 3, {}, inverse, ',');
    const std::vector<std::string> tail(text.memoLines.end() - 3, text.memoLines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"L1 = K1 * K3^0.5", "L2 = K1^2 * K2 * K3^-0.25", "L3 = "}));
    // The rich exponent uses the user's separator and up to 15 digits.
    const std::vector<StyledText> lines = SplitParagraphs(text.runs);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].back(), (StyledRun{"0,5", VerticalPosition::Superscript}));
    EXPECT_EQ(lines[2].back(), (StyledRun{"-0,25", VerticalPosition::Superscript}));
    EXPECT_EQ(PlainText(lines[3]), "L3=");

    const EquationText third = BuildEquationText(1, 1, {}, Matrix(1, 1, {1.0 / 3.0}), '.');
    EXPECT_EQ(third.memoLines.back(), "L1 = K1^0.333333");
    EXPECT_EQ(SplitParagraphs(third.runs).back().back(),
              (StyledRun{"0.333333333333333", VerticalPosition::Superscript}));
}

TEST(EquationText, RunsEqualTheRtfBodyReadBack)
{
    // Random equations of one to six compounds: exponents up to 12 (names of
    // several digits), every shape of term, inverses with 0, 1, negative and
    // fractional entries, both decimal separators.
    std::mt19937 random(20240518);
    const auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const double entries[] = {0.0, 1.0, -1.0, 2.0, 0.5, -0.25, 1.0 / 3.0, -1.0 / 6.0, 1e-20, 12345.678};
    for (int round = 0; round < 300; ++round) {
        const int n = uniform(1, 6);
        const int q = uniform(1, n);
        std::vector<ExponentPair> pairs(std::size_t(uniform(0, 8)));
        for (ExponentPair& pair : pairs) {
            for (int c = 0; c < n; ++c) {
                const bool zero = uniform(0, 2) == 0;
                pair.keep.push_back(zero ? 0 : uniform(0, 12));
                pair.excluded.push_back(uniform(0, 3) == 0 ? 0 : uniform(0, 12));
            }
        }
        NRMat<double> inverse(q, q);
        for (int i = 0; i < q; ++i)
            for (int j = 0; j < q; ++j) inverse[i][j] = entries[uniform(0, int(std::size(entries)) - 1)];
        const char separator = uniform(0, 1) ? ',' : '.';
        const EquationText text = BuildEquationText(n, q, pairs, inverse, separator, 3);
        ASSERT_EQ(text.runs, ReadBack(ReferenceRtfBody(n, q, pairs, inverse, separator))) << "round " << round;
        EXPECT_GE(text.runs.capacity(), text.runs.size() + 3);  // the room kept for the legend
    }
}

}  // namespace
}  // namespace zv
