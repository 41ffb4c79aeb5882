#include "rtf/unicode_text.h"

#include <optional>
#include <string_view>

namespace zv {
namespace {

std::optional<std::string_view> Superscript(char c)
{
    static const char* const digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    if (c >= '0' && c <= '9') return digits[c - '0'];
    switch (c) {
    case '-': return "⁻";
    case '+': return "⁺";
    case '=': return "⁼";
    case '(': return "⁽";
    case ')': return "⁾";
    case 'e': return "ᵉ";  // exponent notation of a K exponent
    case '.':
    case ',': return std::string_view(c == '.' ? "." : ",");  // no raised separator exists
    default: return std::nullopt;
    }
}

std::optional<std::string_view> Subscript(char c)
{
    static const char* const digits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    if (c >= '0' && c <= '9') return digits[c - '0'];
    switch (c) {
    case '-': return "₋";
    case '+': return "₊";
    case '=': return "₌";
    case '(': return "₍";
    case ')': return "₎";
    case '.':
    case ',': return std::string_view(c == '.' ? "." : ",");
    default: return std::nullopt;
    }
}

// The text in raised or lowered characters; all of it in brackets after "^"
// or "_" when one of its characters has no such form (a fraction: K₁^(−1/4)).
std::string ScriptText(const std::string& text, bool raised)
{
    std::string mapped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The true minus sign of a charge or an exponent is raised like "-".
        const bool minus = std::string_view(text).substr(i).starts_with(kMinusSign);
        const char c = minus ? '-' : text[i];
        const std::optional<std::string_view> form = raised ? Superscript(c) : Subscript(c);
        if (!form) return (raised ? "^(" : "_(") + text + ")";
        mapped += *form;
        if (minus) i += kMinusSign.size() - 1;
    }
    return mapped;
}

// Builds one line, keeping exactly one space on each side of an operator; a
// non-breaking space beside an operator keeps that side unbreakable.
class Line {
public:
    void AppendMath(const std::string& text)
    {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (std::string_view(text).substr(i).starts_with(kNoBreakSpace)) {
                i += kNoBreakSpace.size() - 1;
                if (!afterOperator_) {
                    text_ += kNoBreakSpace;
                } else if (!text_.empty() && text_.back() == ' ') {
                    // The space the operator put after itself does not break.
                    text_.pop_back();
                    text_ += kNoBreakSpace;
                }
            } else if (c == ' ') {
                if (!afterOperator_) text_ += ' ';
            } else if (c == '=') {
                Binary("=");
            } else if ((c == '+' || c == '-') && StartsOperand()) {
                text_ += c == '-' ? "−" : "+";
                afterOperator_ = true;
            } else if (c == '+' || c == '-') {
                Binary(c == '-' ? "−" : "+");
            } else {
                text_ += c;
                afterOperator_ = false;
            }
        }
    }
    void AppendVerbatim(const std::string& text)
    {
        text_ += text;
        afterOperator_ = false;
    }
    void AppendScript(const std::string& text, bool raised)
    {
        text_ += ScriptText(text, raised);
        afterOperator_ = false;
    }
    const std::string& Text() const { return text_; }

private:
    // The length of the text without the spaces, breaking or not, at its end.
    std::size_t EndBeforeSpaces() const
    {
        std::size_t end = text_.size();
        for (;;) {
            if (end > 0 && text_[end - 1] == ' ') --end;
            else if (end >= kNoBreakSpace.size() &&
                     std::string_view(text_).substr(end - kNoBreakSpace.size(), kNoBreakSpace.size()) == kNoBreakSpace)
                end -= kNoBreakSpace.size();
            else return end;
        }
    }
    // Drops the spaces at the end; true when one of them did not break.
    bool TrimSpaces()
    {
        const std::size_t end = EndBeforeSpaces();
        const bool noBreak = text_.find(kNoBreakSpace, end) != std::string::npos;
        text_.resize(end);
        return noBreak;
    }
    // A sign at the start, after "=" or after "(" belongs to what follows.
    bool StartsOperand() const
    {
        const std::size_t end = EndBeforeSpaces();
        return end == 0 || text_[end - 1] == '=' || text_[end - 1] == '(';
    }
    void Binary(std::string_view op)
    {
        const bool noBreakBefore = TrimSpaces();
        if (!text_.empty()) text_ += noBreakBefore ? kNoBreakSpace : std::string_view(" ");
        text_ += op;
        text_ += ' ';
        afterOperator_ = true;
    }

    std::string text_;
    bool afterOperator_ = false;
};

}  // namespace

std::string UnicodeText(const StyledText& runs)
{
    std::string out;
    bool firstParagraph = true;
    for (const StyledText& paragraph : SplitParagraphs(runs)) {
        if (!firstParagraph) out += '\n';
        firstParagraph = false;
        Line line;
        for (const StyledRun& run : paragraph) {
            if (run.position != VerticalPosition::Baseline)
                line.AppendScript(run.text, run.position == VerticalPosition::Superscript);
            else if (run.verbatim) line.AppendVerbatim(run.text);
            else line.AppendMath(run.text);
        }
        out += line.Text();
    }
    return out;
}

}  // namespace zv
