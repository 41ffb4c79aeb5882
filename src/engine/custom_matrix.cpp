/*
 * Turns the text a user types for a stoichiometric matrix into numbers and checks it, and writes
 * an offered matrix back as text that the same reader accepts. SplitTypedLines and
 * SplitTypedTokens cut the text into reaction lines and blank-separated tokens. ParseTypedNumber
 * reads each token with the user's decimal separator. ValidateCustomMatrix stores each number it
 * reads in session.customMatrix and also keeps the exact decimal in a rational matrix for the
 * balance and rank tests. OfferedMatrixLines uses ParseTypedNumber with '.' to decide whether a
 * short %g form reads back unchanged.
 */
#include "engine/custom_matrix.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/exact_checks.h"
#include "report/printf_format.h"

namespace zv {
std::vector<std::string_view> SplitTypedLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // A CR immediately followed by LF is one line end, so "a\r\nb" gives two lines and no
        // empty line between them.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Only a non-empty tail adds a line: "a\n" gives one line, and an empty text gives none.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> SplitTypedTokens(std::string_view line)
{
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Trailing blanks leave i equal to start and add no empty token, so a blank line gives no
        // tokens at all.
        if (i > start) tokens.push_back(line.substr(start, i - start));
    }
    return tokens;
}

namespace {

// Returns the index of the first non-digit at or after i; the cast to unsigned char keeps isdigit
// defined for negative char values.
std::size_t SkipDigits(std::string_view s, std::size_t i)
{
    while (i < s.size() && std::isdigit((unsigned char)s[i])) ++i;
    return i;
}

}  // namespace

// [+-]? (digits [sep [digits]] | sep digits) ([eE] [+-]? digits)?, finite.
std::optional<double> ParseTypedNumber(std::string_view token, char decimalSeparator)
{
    std::string normal;  // the same number with a point, for from_chars
    std::size_t i = 0;
    bool negative = false;
    // The sign is read off here and applied only at the end, so normal holds just the magnitude.
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
    const std::size_t intStart = i;
    i = SkipDigits(token, i);
    const bool hasInt = i > intStart;
    normal.append(token.substr(intStart, i - intStart));
    if (i < token.size() && token[i] == decimalSeparator) {
        // "2." is 2, as C and Pascal readers take it; "." alone is no number.
        const std::size_t fracStart = ++i;
        i = SkipDigits(token, i);
        if (i == fracStart && !hasInt) return std::nullopt;
        // A separator with no digits after it adds nothing, so "2," with ',' as separator becomes
        // "2".
        if (i > fracStart) {
            normal += '.';
            normal.append(token.substr(fracStart, i - fracStart));
        }
    } else if (!hasInt) {
        return std::nullopt;
    }
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        normal += 'e';
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) normal += token[i++];
        const std::size_t expStart = i;
        i = SkipDigits(token, i);
        // An 'e' with no digits after it, as in "1e" or "1e+", is no number.
        if (i == expStart) return std::nullopt;
        normal.append(token.substr(expStart, i - expStart));
    }
    // Any leftover character rejects the token, for example a second separator, or a point when
    // the separator is a comma.
    if (i != token.size()) return std::nullopt;
    // A token such as ",5" leaves normal as ".5"; the inserted zero makes it "0.5" before
    // conversion.
    if (normal.front() == '.') normal.insert(normal.begin(), '0');
    double value = 0.0;
    const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (end != normal.data() + normal.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too small to represent is zero; too large is not a number.
        const auto e = normal.find('e');
        // Only a negative exponent marks underflow: "1e-400" becomes 0, while "1e400" is rejected.
        // The exponent digits checked above guarantee that normal[e + 1] exists.
        if (e == std::string::npos || normal[e + 1] != '-') return std::nullopt;
        value = 0.0;
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    // Because the sign is applied last, "-0" gives negative zero.
    return negative ? -value : value;
}

bool ValidateCustomMatrix(Session& session, std::string_view text, char decimalSeparator)
{
    const int n = session.matrixCompoundCount;
    const int reactions = session.matrixReactionCount;
    auto& matrix = session.customMatrix;
    exact::RationalMatrix typed(n, reactions);
    bool ok = true;

    const std::vector<std::string_view> lines = SplitTypedLines(text);
    // Line i is reaction i and token j is compound j, so the text is stored transposed, as
    // matrix[j][i].
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string_view> tokens = SplitTypedTokens(lines[i]);
        for (std::size_t j = 0; j < tokens.size(); ++j) {
            // Tokens beyond the shape are not stored but mark the matrix bad; the loop goes on, so
            // every entry that fits is still stored.
            if (int(j) < n && int(i) < reactions) {
                if (auto value = ParseTypedNumber(tokens[j], decimalSeparator)) {
                    matrix[j][i] = *value;
                    // A number too small for a double is zero in both forms.
                    if (*value != 0.0 && !typed.SetDecimal(int(j), int(i), tokens[j], decimalSeparator)) ok = false;
                } else {
                    ok = false;
                }
            } else {
                ok = false;
            }
        }
        // A short line leaves its missing entries in customMatrix as they were before, and it
        // fails here.
        if (int(tokens.size()) != n) ok = false;
    }
    // A blank line counts as a reaction with zero numbers, so it also fails the token count above.
    if (int(lines.size()) != reactions) ok = false;

    // Every reaction must keep every element exactly balanced, in the
    // decimals as typed, and the reactions must be independent, or the key
    // block would be singular.
    if (ok) {
        const exact::RationalMatrix composition(ExactCompositionMatrix(session.compounds));
        if (!composition.Times(typed).IsZero() || typed.Rank() < reactions) ok = false;
    }
    // customMatrixExact is replaced even when the check fails, so it always reflects the text last
    // validated.
    session.customMatrixExact = std::move(typed);
    return ok;
}

std::vector<std::string> OfferedMatrixLines(const exact::IntegerMatrix& S)
{
    std::vector<std::string> lines;
    // Column j of S (reaction j) becomes line j, and row c (compound c) becomes token c, the
    // layout that ValidateCustomMatrix reads.
    for (int j = 0; j < S.Cols(); ++j) {
        std::string line;
        for (int c = 0; c < S.Rows(); ++c) {
            const std::optional<double> value = S.ExactDouble(c, j);
            std::string text = value ? FormatG(*value, 4, 6) : std::string();
            // FormatG pads to width 4, so leading spaces are skipped before the text is read back.
            const std::size_t start = text.find_first_not_of(' ');
            // If there is no value, or its %g text (width 4, 6 significant digits) reads back as a
            // different number, the entry's full text from S.Text is used instead, padded on the
            // left to width 4.
            if (!value || ParseTypedNumber(std::string_view(text).substr(start), '.') != *value) {
                text = S.Text(c, j);
                if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
            }
            // Every number is followed by a blank, including the last one on the line.
            line += text + " ";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace zv
