#include "engine/equation_text.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "report/printf_format.h"
#include "rtf/styled_text_builder.h"

namespace zv {
namespace {

constexpr VerticalPosition kBase = VerticalPosition::Baseline;
constexpr VerticalPosition kSub = VerticalPosition::Subscript;
constexpr VerticalPosition kSup = VerticalPosition::Superscript;

// "%.15g" with the user's decimal separator.
std::string GeneralNumber(double value, char decimalSeparator)
{
    std::string text = FormatG(value, 0, 15);
    for (char& c : text)
        if (c == '.') c = decimalSeparator;
    return text;
}

// Writes the memo line and the runs of one line side by side: the plain form
// with " * " between factors and "^" before exponents, the rich form with
// sub- and superscripts and nothing between factors. The terms of a long
// equation (tens of thousands) are appended piece by piece, without
// temporaries.
class TwoForms {
public:
    TwoForms(std::string& plain, StyledTextBuilder& rich) : plain_(plain), rich_(rich) {}

    // An operator or a bracket: its plain and its rich text.
    void Operator(std::string_view plain, std::string_view rich)
    {
        plain_ += plain;
        rich_.Append(rich);
    }

    // "k" and the first count entries of the exponent vector t, run together.
    void CoefficientName(const std::vector<int>& t, int count)
    {
        plain_ += 'k';
        rich_.Append("k", kBase, true);
        for (int c = 0; c < count; ++c) {
            AppendPlainInteger(t[std::size_t(c)]);
            rich_.AppendInteger(t[std::size_t(c)], kSub);
        }
    }

    // letter_index, then ^exponent when shown; " * " before every factor but
    // the first of its product.
    void Factor(bool& first, char letter, int index, int exponent, bool showExponent)
    {
        if (!first) plain_ += " * ";
        first = false;
        plain_ += letter;
        AppendPlainInteger(index);
        const char richLetter[2] = {letter, '\0'};
        rich_.Append(richLetter, kBase, false, true);
        rich_.AppendInteger(index, kSub);
        if (!showExponent) return;
        plain_ += '^';
        AppendPlainInteger(exponent);
        rich_.AppendInteger(exponent, kSup);
    }

    // a_c^e for every non-zero entry of exponents (exponent shown above 1).
    void Monomial(bool& first, const std::vector<int>& exponents)
    {
        for (std::size_t c = 0; c < exponents.size(); ++c)
            if (exponents[c] != 0) Factor(first, 'a', int(c) + 1, exponents[c], exponents[c] > 1);
    }

    // L^(t − x) over the key compounds (every exponent but 1 shown), then a^x.
    void RightPart(const std::vector<int>& t, const std::vector<int>& x, int keyCount)
    {
        bool first = true;
        for (int c = 0; c < keyCount; ++c) {
            const int e = t[std::size_t(c)] - x[std::size_t(c)];
            if (e != 0) Factor(first, 'L', c + 1, e, e != 1);
        }
        Monomial(first, x);
    }

private:
    void AppendPlainInteger(long long value)
    {
        char digits[24];
        plain_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }

    std::string& plain_;
    StyledTextBuilder& rich_;
};

bool AnyNonZero(const std::vector<int>& values)
{
    return std::any_of(values.begin(), values.end(), [](int v) { return v != 0; });
}

bool HasRightPart(const ExponentPair& pair, int keyCount)
{
    for (int c = 0; c < keyCount; ++c)
        if (pair.keep[std::size_t(c)] != pair.excluded[std::size_t(c)]) return true;
    return AnyNonZero(pair.excluded);
}

}  // namespace

EquationText BuildEquationText(int compoundCount, int keyCount, const std::vector<ExponentPair>& pairs,
                               const NRMat<double>& inverse, char decimalSeparator, std::size_t spareRuns)
{
    std::string line = "je = ";
    StyledTextBuilder runs;
    runs.Append("J=", kBase, true);
    TwoForms forms(line, runs);
    bool written = false;

    // A term is k_t·(a^t − L^(t−x)·a^x), shortened where a part is empty:
    // "+" joins it to the terms before; a term without a^t is subtracted.
    for (const ExponentPair& pair : pairs) {
        const bool hasLeft = AnyNonZero(pair.keep);
        const bool hasRight = HasRightPart(pair, keyCount);
        bool first = true;
        if (hasLeft && hasRight) {
            if (written) forms.Operator(" + ", "+");
            forms.CoefficientName(pair.keep, compoundCount);
            forms.Operator(" * (", "(");
            forms.Monomial(first, pair.keep);
            forms.Operator(" - ", "-");
            forms.RightPart(pair.keep, pair.excluded, keyCount);
            forms.Operator(") ", ")");
        } else if (hasLeft) {
            if (written) forms.Operator(" + ", "+");
            forms.CoefficientName(pair.keep, compoundCount);
            forms.Operator(" * ", "");
            forms.Monomial(first, pair.keep);
        } else if (hasRight) {
            forms.Operator(" - ", "-");
            forms.CoefficientName(pair.keep, compoundCount);
            forms.Operator(" * ", "");
            forms.RightPart(pair.keep, pair.excluded, keyCount);
        }
        written = true;
    }

    if (line.size() < 6) {
        line = " je je identicky nulová";
        runs = StyledTextBuilder();
        runs.Append("J ", kBase, true);
        runs.Append("je identicky nulová");
    }

    EquationText result;
    result.memoLines = {"", "Výsledná rovnice:", std::move(line), "", "Koeficienty K:"};
    for (int i = 0; i < keyCount; ++i) {
        runs.AppendParagraphBreak();
        std::string plain = "L" + FormatD(i + 1) + " = ";
        runs.Append("L", kBase, false, true);
        runs.AppendInteger(i + 1, kSub);
        runs.Append("=");
        bool firstFactor = true;
        for (int j = 0; j < keyCount; ++j) {
            const double exponent = inverse[j][i];
            if (exponent == 0.0) continue;
            if (!firstFactor) plain += " * ";
            firstFactor = false;
            plain += "K" + FormatD(j + 1);
            runs.Append("K", kBase, false, true);
            runs.AppendInteger(j + 1, kSub);
            if (exponent != 1.0) {
                plain += "^" + FormatG(exponent);
                runs.Append(GeneralNumber(exponent, decimalSeparator), kSup);
            }
        }
        result.memoLines.push_back(std::move(plain));
    }
    runs.AppendParagraphBreak();
    result.runs = runs.Finish(spareRuns);
    return result;
}

}  // namespace zv
