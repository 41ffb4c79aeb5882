#include "engine/equation_text.h"

#include "report/printf_format.h"
#include "rtf/rtf_styled.h"

namespace zv {
namespace {

std::string Int(long long value) { return FormatD(value); }
std::string Sub(long long value) { return RtfStyled(Int(value), kSubscript); }
std::string Sup(const std::string& text) { return RtfStyled(text, kSuperscript); }
std::string Italic(const char* letter) { return RtfStyled(letter, kBaseline, false, true); }

// "%.15g" with the user's decimal separator.
std::string GeneralNumber(double value, char decimalSeparator)
{
    std::string text = FormatG(value, 0, 15);
    for (char& c : text)
        if (c == '.') c = decimalSeparator;
    return text;
}

struct TwoForms {
    std::string plain;
    std::string rich;
};

// Appends a_c^e for every non-zero entry of exponents (exponent shown above 1).
void AppendMonomial(TwoForms& part, bool& first, const std::vector<int>& exponents)
{
    for (std::size_t c = 0; c < exponents.size(); ++c) {
        const int e = exponents[c];
        if (e == 0) continue;
        if (!first) part.plain += " * ";
        part.plain += "a" + Int(long(c) + 1);
        part.rich += Italic("a") + Sub(long(c) + 1);
        if (e > 1) {
            part.plain += "^" + Int(e);
            part.rich += Sup(Int(e));
        }
        first = false;
    }
}

}  // namespace

EquationText BuildEquationText(int compoundCount, int keyCount, const std::vector<ExponentPair>& pairs,
                               const NRMat<double>& inverse, char decimalSeparator)
{
    std::string line = "je = ";
    std::string body = RtfStyled("J=", kBaseline, true);
    bool written = false;

    for (const ExponentPair& pair : pairs) {
        const std::vector<int>& t = pair.keep;
        const std::vector<int>& x = pair.excluded;

        TwoForms name{"k", RtfStyled("k", kBaseline, true)};
        for (int c = 0; c < compoundCount; ++c) {
            name.plain += Int(t[std::size_t(c)]);
            name.rich += Sub(t[std::size_t(c)]);
        }

        TwoForms left;
        bool first = true;
        AppendMonomial(left, first, t);

        TwoForms right;
        first = true;
        for (int c = 0; c < keyCount; ++c) {
            const int e = t[std::size_t(c)] - x[std::size_t(c)];
            if (e == 0) continue;
            if (!first) right.plain += " * ";
            right.plain += "L" + Int(c + 1);
            right.rich += Italic("L") + Sub(c + 1);
            if (e != 1) {
                right.plain += "^" + Int(e);
                right.rich += Sup(Int(e));
            }
            first = false;
        }
        AppendMonomial(right, first, x);

        const bool hasLeft = !left.plain.empty();
        const bool hasRight = !right.plain.empty();
        if (hasRight && hasLeft) {
            line += (written ? " + " : "") + name.plain + " * (" + left.plain + " - " + right.plain + ") ";
            body += (written ? "+" : "") + name.rich + "(" + left.rich + "-" + right.rich + ")";
        } else if (hasLeft) {
            line += (written ? " + " : "") + name.plain + " * " + left.plain;
            body += (written ? "+" : "") + name.rich + left.rich;
        } else if (hasRight) {
            line += " - " + name.plain + " * " + right.plain;
            body += "-" + name.rich + right.rich;
        }
        written = true;
    }

    if (line.size() < 6) {
        line = " je je identicky nulová";
        body = RtfStyled("J ", kBaseline, true) + RtfStyled("je identicky nulová", kBaseline);
    }

    EquationText result;
    result.memoLines = {"", "Výsledná rovnice:", line, "", "Koeficienty K:"};
    for (int i = 0; i < keyCount; ++i) {
        std::string plain = "L" + Int(i + 1) + " = ";
        std::string rich = Italic("L") + Sub(i + 1) + RtfStyled("=", kBaseline);
        bool firstFactor = true;
        for (int j = 0; j < keyCount; ++j) {
            const double exponent = inverse[j][i];
            if (exponent == 0.0) continue;
            if (!firstFactor) plain += " * ";
            plain += "K" + Int(j + 1);
            rich += Italic("K") + Sub(j + 1);
            firstFactor = false;
            if (exponent != 1.0) {
                plain += "^" + FormatG(exponent);
                rich += Sup(GeneralNumber(exponent, decimalSeparator));
            }
        }
        result.memoLines.push_back(plain);
        body += kRtfParagraph;
        body += rich;
    }
    result.rtfBody = std::move(body);
    return result;
}

}  // namespace zv
