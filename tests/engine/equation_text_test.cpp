// The equation and coefficient lines, plain and rich.
#include <gtest/gtest.h>

#include "engine/equation_text.h"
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
std::string Sub(const char* s) { return RtfStyled(s, kSubscript); }
std::string Sup(const char* s) { return RtfStyled(s, kSuperscript); }
std::string BoldK() { return RtfStyled("k", kBaseline, true); }

TEST(EquationText, WorkedExampleBothExclusions)
{
    const NRMat<double> inverse = Matrix(1, 1, {-1.0});
    const EquationText automatic = BuildEquationText(2, 1, {{{1, 0}, {0, 1}}}, inverse, '.');
    EXPECT_EQ(automatic.memoLines, (std::vector<std::string>{"", "Výsledná rovnice:", "je = k10 * (a1 - L1 * a2) ", "",
                                                              "Koeficienty K:", "L1 = K1^-1"}));
    EXPECT_EQ(automatic.rtfBody, RtfStyled("J=", kBaseline, true) + BoldK() + Sub("1") + Sub("0") + "(" +
                                     Italic("a") + Sub("1") + "-" + Italic("L") + Sub("1") + Italic("a") + Sub("2") +
                                     ")" + "\\par\n" + Italic("L") + Sub("1") + RtfStyled("=", kBaseline) +
                                     Italic("K") + Sub("1") + Sup("-1"));

    const EquationText chosen = BuildEquationText(2, 1, {{{0, 1}, {1, 0}}}, inverse, '.');
    EXPECT_EQ(chosen.memoLines[2], "je = k01 * (a2 - L1^-1 * a1) ");
}

TEST(EquationText, TermsByWhichPartsAreEmpty)
{
    const NRMat<double> inverse = Matrix(1, 1, {1.0});
    struct Case {
        std::vector<ExponentPair> pairs;
        std::string line;
    };
    const std::vector<Case> cases = {
        // a-exponents above 1 shown; L exponent 2 shown; two terms joined by " + ".
        {{{{2, 0, 1}, {0, 2, 1}}, {{1, 1, 0}, {0, 1, 1}}},
         "je = k201 * (a1^2 * a3 - L1^2 * a2^2 * a3)  + k110 * (a1 * a2 - L1 * a2 * a3) "},
        // Nothing on the right: the excluded vector is the constant and the key exponent is 0.
        {{{{0, 1, 0}, {0, 0, 0}}}, "je = k010 * a2"},
        {{{{0, 1, 0}, {0, 0, 0}}, {{0, 0, 1}, {0, 0, 0}}}, "je = k010 * a2 + k001 * a3"},
        // Nothing on the left: always " - ".
        {{{{0, 0, 0}, {1, 0, 0}}}, "je =  - k000 * L1^-1 * a1"},
        // Multi-digit exponents just concatenate in the name.
        {{{{10, 1, 0}, {10, 0, 1}}}, "je = k1010 * (a1^10 * a2 - a1^10 * a3) "},
    };
    for (const Case& c : cases) EXPECT_EQ(BuildEquationText(3, 1, c.pairs, inverse, '.').memoLines[2], c.line);
}

TEST(EquationText, NoTermIsIdenticallyZero)
{
    const EquationText text = BuildEquationText(2, 1, {}, Matrix(1, 1, {-1.0}), '.');
    EXPECT_EQ(text.memoLines[2], " je je identicky nulová");
    EXPECT_EQ(text.rtfBody, RtfStyled("J ", kBaseline, true) + RtfStyled("je identicky nulová", kBaseline) +
                                "\\par\n" + Italic("L") + Sub("1") + RtfStyled("=", kBaseline) + Italic("K") +
                                Sub("1") + Sup("-1"));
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
    EXPECT_NE(text.rtfBody.find(Sup("0,5")), std::string::npos);
    EXPECT_NE(text.rtfBody.find(Sup("-0,25")), std::string::npos);
    EXPECT_NE(text.rtfBody.find(Italic("L") + Sub("3") + RtfStyled("=", kBaseline)), std::string::npos);

    const EquationText third = BuildEquationText(1, 1, {}, Matrix(1, 1, {1.0 / 3.0}), '.');
    EXPECT_EQ(third.memoLines.back(), "L1 = K1^0.333333");
    EXPECT_NE(third.rtfBody.find(Sup("0.333333333333333")), std::string::npos);
}

}  // namespace
}  // namespace zv
