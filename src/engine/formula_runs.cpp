#include "engine/formula_runs.h"

#include <algorithm>
#include <string>

#include "report/printf_format.h"

namespace zv {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

// "2−" for the charge texts "--", "-2", "2-" (with or without "^"): the
// size, left out when 1, then the sign; "" when the text is no charge.
std::string ChargeText(std::string_view charge)
{
    if (!charge.empty() && charge.front() == '^') charge.remove_prefix(1);
    if (charge.empty()) return {};
    std::string size;
    char sign = 0;
    if (IsSign(charge.front())) {
        sign = charge.front();
        const std::size_t signs = std::min(charge.find_first_not_of(sign), charge.size());
        if (signs == charge.size()) size = FormatD(long(signs));  // repeated signs add up
        else if (signs == 1) size = charge.substr(1);
        else return {};
    } else if (IsSign(charge.back())) {
        sign = charge.back();
        size = charge.substr(0, charge.size() - 1);
    } else {
        return {};
    }
    if (!std::all_of(size.begin(), size.end(), IsDigit)) return {};
    size.erase(0, std::min(size.find_first_not_of('0'), size.size() - 1));
    if (size == "1") size.clear();
    return size + (sign == '+' ? "+" : std::string(kMinusSign));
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
