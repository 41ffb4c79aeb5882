#include "engine/formula_runs.h"

#include <string>

namespace zv {
namespace {

constexpr std::string_view kMiddleDot = "\u00B7";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

// "2-" for the charge texts "--", "-2", "2-" (with or without "^"), "" when
// the text is no charge.
std::string ChargeText(std::string_view charge)
{
    if (!charge.empty() && charge.front() == '^') charge.remove_prefix(1);
    if (charge.empty()) return {};
    std::string_view digits;
    char sign = 0;
    if (IsSign(charge.front())) {
        sign = charge.front();
        const std::size_t signs = charge.find_first_not_of(sign);
        if (signs == std::string_view::npos) {
            digits = {};
            if (charge.size() > 1) return std::to_string(charge.size()) + (sign == '+' ? "+" : std::string(kMinusSign));
        } else if (signs == 1) {
            digits = charge.substr(1);
        } else {
            return {};
        }
    } else if (IsSign(charge.back())) {
        sign = charge.back();
        digits = charge.substr(0, charge.size() - 1);
    } else {
        return {};
    }
    for (const char c : digits)
        if (!IsDigit(c)) return {};
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    std::string text = digits == "1" ? std::string() : std::string(digits);
    text += sign == '+' ? "+" : std::string(kMinusSign);
    return text;
}

// Collects runs, joining pieces of one position.
class FormulaBuilder {
public:
    void Add(std::string_view text, VerticalPosition position)
    {
        if (text.empty()) return;
        if (!runs_.empty() && runs_.back().position == position) {
            runs_.back().text += text;
            return;
        }
        StyledRun run{std::string(text), position};
        run.verbatim = position == VerticalPosition::Baseline;
        runs_.push_back(std::move(run));
    }
    StyledText Take() { return std::move(runs_); }

private:
    StyledText runs_;
};

}  // namespace

StyledText FormulaRuns(std::string_view formula)
{
    // A charge stands at the end and starts at its first sign or caret.
    std::string_view body = formula;
    std::string charge;
    if (const std::size_t start = formula.find_first_of("+-^"); start != std::string_view::npos && start > 0) {
        charge = ChargeText(formula.substr(start));
        if (!charge.empty()) body = formula.substr(0, start);
    }

    FormulaBuilder runs;
    // A count lowers after a symbol or a closing bracket; at the start of a
    // part (after a hydrate dot) it multiplies the part and stays.
    bool countLowers = false;
    for (std::size_t i = 0; i < body.size();) {
        const char c = body[i];
        if (IsDigit(c)) {
            std::size_t end = i;
            while (end < body.size() && IsDigit(body[end])) ++end;
            runs.Add(body.substr(i, end - i), countLowers ? VerticalPosition::Subscript : VerticalPosition::Baseline);
            i = end;
            continue;
        }
        if (c == '*' || c == '.' || body.substr(i).starts_with(kMiddleDot)) {
            runs.Add(kMiddleDot, VerticalPosition::Baseline);
            i += c == '*' || c == '.' ? 1 : kMiddleDot.size();
            countLowers = false;
            continue;
        }
        runs.Add(body.substr(i, 1), VerticalPosition::Baseline);
        countLowers = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ')' || c == ']';
        ++i;
    }
    runs.Add(charge, VerticalPosition::Superscript);
    return runs.Take();
}

}  // namespace zv
