// The break opportunities of the equation document's lines.
#include "rtf/line_breaks.h"

#include <string_view>

namespace zv {
namespace {

bool IsPlain(const StyledRun& run)
{
    return run.position == VerticalPosition::Baseline && !run.bold && !run.italic && !run.verbatim;
}

// A sign that starts a term: "+", "-" or the minus sign.
bool StartsSign(std::string_view text, std::size_t at)
{
    return text[at] == '+' || text[at] == '-' || text.substr(at).starts_with(kMinusSign);
}

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::vector<RunPosition> LineBreakPoints(const StyledText& runs)
{
    std::vector<RunPosition> points;
    bool paragraphStart = true;
    bool equation = false;  // the paragraph is the equation: only its terms are units
    int depth = 0;          // of round brackets in plain text
    bool afterSpace = false;
    char beforeSpace = 0;  // the last character before the spaces
    char previous = 0;     // the last character, of any style
    const auto add = [&](RunPosition at) {
        if (points.empty() || points.back() != at) points.push_back(at);
    };
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const StyledRun& run = runs[i];
        const std::string_view text = run.text;
        const bool plain = IsPlain(run);
        for (std::size_t k = 0; k < text.size(); ++k) {
            const char c = text[k];
            if (c == '\n') {
                paragraphStart = true;
                continue;
            }
            if (IsUtf8Continuation(c)) continue;
            if (paragraphStart) {
                paragraphStart = false;
                equation = run.bold;
                depth = 0;
                afterSpace = false;
            } else if (afterSpace) {
                // "a₁ = H2" stays together: no break beside an equals sign.
                if (c != ' ' && c != '=' && beforeSpace != '=') add({i, k});
            } else if (equation) {
                if (plain && depth == 0 && StartsSign(text, k)) add({i, k});
            } else if (k == 0 && run.italic && run.position == VerticalPosition::Baseline && depth == 0 &&
                       previous != '=') {
                add({i, k});  // a factor, such as the K of a coefficient line
            }
            const bool space = c == ' ' && run.position == VerticalPosition::Baseline;
            if (space && !afterSpace) beforeSpace = previous;
            afterSpace = space;
            previous = c;
            if (plain && c == '(') ++depth;
            if (plain && c == ')' && depth > 0) --depth;
        }
    }
    return points;
}

}  // namespace zv
