#include "engine/custom_matrix.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "numeric/matrix_rank.h"

namespace zv {
std::vector<std::string_view> SplitTypedLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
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
        if (i > start) tokens.push_back(line.substr(start, i - start));
    }
    return tokens;
}

namespace {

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
        if (i == expStart) return std::nullopt;
        normal.append(token.substr(expStart, i - expStart));
    }
    if (i != token.size()) return std::nullopt;
    if (normal.front() == '.') normal.insert(normal.begin(), '0');
    double value = 0.0;
    const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (end != normal.data() + normal.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too small to represent is zero; too large is not a number.
        const auto e = normal.find('e');
        if (e == std::string::npos || normal[e + 1] != '-') return std::nullopt;
        value = 0.0;
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

bool ValidateCustomMatrix(Session& session, std::string_view text, char decimalSeparator)
{
    const int n = session.matrixCompoundCount;
    const int reactions = session.matrixReactionCount;
    auto& matrix = session.customMatrix;
    bool ok = true;

    const std::vector<std::string_view> lines = SplitTypedLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string_view> tokens = SplitTypedTokens(lines[i]);
        for (std::size_t j = 0; j < tokens.size(); ++j) {
            if (int(j) < n && int(i) < reactions) {
                if (auto value = ParseTypedNumber(tokens[j], decimalSeparator))
                    matrix[j][i] = *value;
                else
                    ok = false;
            } else {
                ok = false;
            }
        }
        if (int(tokens.size()) != n) ok = false;
    }
    if (int(lines.size()) != reactions) ok = false;

    // Every reaction must keep every element exactly balanced.
    const CompoundTable& table = session.compounds;
    for (int e = 0; e < table.elementCount; ++e) {
        for (int j = 0; j < reactions; ++j) {
            double sum = 0.0;
            for (int k = 0; k < n; ++k) sum = sum + double(table.composition[std::size_t(k)][std::size_t(e)]) * matrix[std::size_t(k)][std::size_t(j)];
            if (sum != 0.0) ok = false;
        }
    }

    // Dependent reactions would leave the key block singular.
    if (ok && reactions > 0) {
        NRMat<double> S(n, reactions);
        for (int c = 0; c < n; ++c)
            for (int j = 0; j < reactions; ++j) S[c][j] = matrix[std::size_t(c)][std::size_t(j)];
        if (MatrixRank(S) < reactions) ok = false;
    }
    return ok;
}

}  // namespace zv
