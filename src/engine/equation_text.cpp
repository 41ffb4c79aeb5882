#include "engine/equation_text.h"

#include <charconv>
#include <initializer_list>
#include <string_view>

#include "report/printf_format.h"
#include "rtf/rtf_styled.h"

namespace zv {
namespace {

std::string Int(long long value) { return FormatD(value); }
std::string Sub(long long value) { return RtfStyled(Int(value), kSubscript); }
std::string Sup(const std::string& text) { return RtfStyled(text, kSuperscript); }
std::string Italic(const char* letter) { return RtfStyled(letter, kBaseline, false, true); }

// The terms of a long equation (tens of thousands) are appended piece by
// piece, without a temporary string per piece.
struct IntText {
    explicit IntText(long long value) : length(std::size_t(std::to_chars(text, text + sizeof text, value).ptr - text)) {}
    std::string_view View() const { return {text, length}; }
    char text[24];
    std::size_t length;
};
void AppendInt(std::string& out, long long value) { out += IntText(value).View(); }
void AppendSub(std::string& out, long long value) { AppendRtfStyled(out, IntText(value).View(), kSubscript); }
void AppendSup(std::string& out, long long value) { AppendRtfStyled(out, IntText(value).View(), kSuperscript); }
void AppendItalic(std::string& out, const char* letter) { AppendRtfStyled(out, letter, kBaseline, false, true); }
void Append(std::string& out, std::initializer_list<std::string_view> pieces)
{
    for (std::string_view piece : pieces) out += piece;
}

// "%.15g" with the user's decimal separator.
std::string GeneralNumber(double value, char decimalSeparator)
{
    std::string text = FormatG(value, 0, 15);
    for (char& c : text)
        if (c == '.') c = decimalSeparator;
    return text;
}

struct TwoForms {
    void Clear()
    {
        plain.clear();
        rich.clear();
    }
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
        part.plain += 'a';
        AppendInt(part.plain, long(c) + 1);
        AppendItalic(part.rich, "a");
        AppendSub(part.rich, long(c) + 1);
        if (e > 1) {
            part.plain += '^';
            AppendInt(part.plain, e);
            AppendSup(part.rich, e);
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

    TwoForms name, left, right;  // the parts of one term, their room kept from term to term
    for (const ExponentPair& pair : pairs) {
        const std::vector<int>& t = pair.keep;
        const std::vector<int>& x = pair.excluded;

        name.Clear();
        name.plain += 'k';
        AppendRtfStyled(name.rich, "k", kBaseline, true);
        for (int c = 0; c < compoundCount; ++c) {
            AppendInt(name.plain, t[std::size_t(c)]);
            AppendSub(name.rich, t[std::size_t(c)]);
        }

        left.Clear();
        bool first = true;
        AppendMonomial(left, first, t);

        right.Clear();
        first = true;
        for (int c = 0; c < keyCount; ++c) {
            const int e = t[std::size_t(c)] - x[std::size_t(c)];
            if (e == 0) continue;
            if (!first) right.plain += " * ";
            right.plain += 'L';
            AppendInt(right.plain, c + 1);
            AppendItalic(right.rich, "L");
            AppendSub(right.rich, c + 1);
            if (e != 1) {
                right.plain += '^';
                AppendInt(right.plain, e);
                AppendSup(right.rich, e);
            }
            first = false;
        }
        AppendMonomial(right, first, x);

        const bool hasLeft = !left.plain.empty();
        const bool hasRight = !right.plain.empty();
        const std::string_view plus = written ? " + " : "";
        const std::string_view richPlus = written ? "+" : "";
        if (hasRight && hasLeft) {
            Append(line, {plus, name.plain, " * (", left.plain, " - ", right.plain, ") "});
            Append(body, {richPlus, name.rich, "(", left.rich, "-", right.rich, ")"});
        } else if (hasLeft) {
            Append(line, {plus, name.plain, " * ", left.plain});
            Append(body, {richPlus, name.rich, left.rich});
        } else if (hasRight) {
            Append(line, {" - ", name.plain, " * ", right.plain});
            Append(body, {"-", name.rich, right.rich});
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
