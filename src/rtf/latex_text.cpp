#include "rtf/latex_text.h"

#include <cctype>
#include <cstring>
#include <string_view>
#include <vector>

#include "rtf/rtf_styled.h"

namespace zv {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kNoBreak = "\\nobreak";

bool NoBreakSpaceAt(std::string_view text, std::size_t i)
{
    return text.substr(i, kNoBreakSpace.size()) == kNoBreakSpace;
}

// What a paragraph is made of, once runs of one kind are joined.
struct Token {
    enum class Kind { Symbol, Words, Subscript, Superscript } kind;
    std::string text;      // one character for a symbol
    bool matched = false;  // a bracket whose partner is in the same paragraph
};

bool IsWordsRun(const StyledRun& run)
{
    if (run.verbatim) return true;
    // Upright letters never stand for a quantity: they are the program's words.
    if (run.bold || run.italic) return false;
    for (std::size_t i = 0; i < run.text.size(); ++i) {
        if (NoBreakSpaceAt(run.text, i)) {
            i += kNoBreakSpace.size() - 1;  // a space, not a word
            continue;
        }
        const auto c = static_cast<unsigned char>(run.text[i]);
        if (std::isalpha(c) || c >= 0x80) return true;
    }
    return false;
}

std::vector<Token> Tokenize(const StyledText& paragraph)
{
    std::vector<Token> tokens;
    for (const StyledRun& run : paragraph) {
        Token::Kind kind = Token::Kind::Symbol;
        if (run.position == VerticalPosition::Subscript) kind = Token::Kind::Subscript;
        else if (run.position == VerticalPosition::Superscript) kind = Token::Kind::Superscript;
        else if (IsWordsRun(run)) kind = Token::Kind::Words;

        if (kind == Token::Kind::Symbol) {
            for (std::size_t i = 0; i < run.text.size(); ++i) {
                if (NoBreakSpaceAt(run.text, i)) {
                    tokens.push_back({kind, std::string(kNoBreakSpace)});
                    i += kNoBreakSpace.size() - 1;
                } else {
                    tokens.push_back({kind, std::string(1, run.text[i])});
                }
            }
        } else if (!tokens.empty() && tokens.back().kind == kind) {
            tokens.back().text += run.text;
        } else {
            tokens.push_back({kind, run.text});
        }
    }
    // Pair the brackets; a selection may hold one half only.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != Token::Kind::Symbol) continue;
        if (tokens[i].text == "(") {
            open.push_back(i);
        } else if (tokens[i].text == ")" && !open.empty()) {
            tokens[i].matched = tokens[open.back()].matched = true;
            open.pop_back();
        }
    }
    return tokens;
}

// Characters that TeX's math mode sets as they stand.
bool PlainInMath(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || std::strchr(".[]*/<>!?;:'", c) != nullptr;
}

std::string EscapeText(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (NoBreakSpaceAt(text, i)) {
            out += '~';
            i += kNoBreakSpace.size() - 1;
            continue;
        }
        switch (c) {
        case '\\': out += "\\textbackslash{}"; break;
        case '^': out += "\\textasciicircum{}"; break;
        case '~': out += "\\textasciitilde{}"; break;
        case '{':
        case '}':
        case '$':
        case '&':
        case '%':
        case '#':
        case '_':
            out += '\\';
            out += c;
            break;
        default: out += c;
        }
    }
    return out;
}

// Content of a sub- or superscript: numbers, signs and indices.
std::string ScriptContent(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == '=' || c == '(' ||
            c == ')')
            out += c;
        else if (c == ',') out += "{,}";
        else out += "\\text{" + EscapeText(std::string(1, c)) + "}";
    }
    return out;
}

class MathLine {
public:
    void Add(const Token& token)
    {
        switch (token.kind) {
        case Token::Kind::Symbol: AddSymbol(token); break;
        case Token::Kind::Words:
            // A space before the words would vanish in math: it goes inside.
            text_ +=
                "\\text{" + std::string(pendingSpace_ && !afterOperator_ ? " " : "") + EscapeText(token.text) + "}";
            Nucleus();
            break;
        case Token::Kind::Subscript:
        case Token::Kind::Superscript: AddScript(token.kind == Token::Kind::Superscript, token.text); break;
        }
    }
    const std::string& Text() const { return text_; }

private:
    void AddSymbol(const Token& token)
    {
        const char c = token.text[0];
        if (token.text == kNoBreakSpace) {
            // TeX breaks a formula only after an operator: there the space must hold.
            if (afterOperator_ && !noBreakAfterOperator_) {
                while (!text_.empty() && text_.back() == ' ') text_.pop_back();
                text_ += kNoBreak;
                text_ += ' ';
                noBreakAfterOperator_ = true;
            } else if (!afterOperator_) {
                pendingSpace_ = true;
            }
        } else if (c == ' ') {
            pendingSpace_ = true;
        } else if (c == '=' || ((c == '+' || c == '-') && !StartsOperand())) {
            Binary(c);
        } else if (c == '+' || c == '-') {
            text_ += c;  // the sign of what follows
            Nucleus();
            afterOperator_ = true;
        } else {
            if (pendingSpace_ && !afterOperator_ && !text_.empty()) text_ += ' ';
            if (c == '(') text_ += token.matched ? "\\left(" : "(";
            else if (c == ')') text_ += token.matched ? "\\right)" : ")";
            else if (c == ',') text_ += "{,}";
            else if (PlainInMath(c)) text_ += c;
            else text_ += "\\text{" + EscapeText(token.text) + "}";
            Nucleus();
        }
    }
    void AddScript(bool raised, const std::string& text)
    {
        // A second script of the same kind needs a new (empty) nucleus.
        bool& used = raised ? superscriptUsed_ : subscriptUsed_;
        if (used) {
            text_ += "{}";
            Nucleus();
        }
        text_ += raised ? "^{" : "_{";
        text_ += ScriptContent(text);
        text_ += '}';
        (raised ? superscriptUsed_ : subscriptUsed_) = true;
        pendingSpace_ = false;
        afterOperator_ = false;
    }
    void Nucleus()
    {
        subscriptUsed_ = superscriptUsed_ = false;
        pendingSpace_ = false;
        afterOperator_ = false;
        noBreakAfterOperator_ = false;
    }
    bool StartsOperand() const
    {
        std::string_view text = text_;
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        if (text.ends_with(kNoBreak)) text.remove_suffix(kNoBreak.size());
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        return text.empty() || text.back() == '=' || text.back() == '(';
    }
    void Binary(char op)
    {
        while (!text_.empty() && text_.back() == ' ') text_.pop_back();
        if (!text_.empty()) text_ += ' ';
        text_ += op;
        text_ += ' ';
        Nucleus();
        afterOperator_ = true;
    }

    std::string text_;
    bool subscriptUsed_ = false;
    bool superscriptUsed_ = false;
    bool pendingSpace_ = false;
    bool afterOperator_ = false;
    bool noBreakAfterOperator_ = false;
};

std::string ParagraphMath(const StyledText& paragraph)
{
    MathLine line;
    for (const Token& token : Tokenize(paragraph)) line.Add(token);
    std::string text = line.Text();
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

std::string LatexMath(const StyledText& runs)
{
    std::string out;
    bool first = true;
    for (const StyledText& paragraph : SplitParagraphs(runs)) {
        if (!first) out += '\n';
        first = false;
        out += ParagraphMath(paragraph);
    }
    return out;
}

std::string LatexDocument(const StyledText& runs)
{
    std::string out = std::string("% ") + kEquationDocumentTitle +
                      "\n"
                      "\\documentclass[12pt]{article}\n"
                      "\\usepackage[utf8]{inputenc}\n"
                      "\\usepackage{amsmath}\n"
                      "\\begin{document}\n"
                      "\\raggedright\n";
    for (const StyledText& paragraph : SplitParagraphs(runs)) {
        const std::string math = ParagraphMath(paragraph);
        out += math.empty() ? "\\noindent\\mbox{}\n\n" : "\\noindent $" + math + "$\n\n";
    }
    out += "\\end{document}\n";
    return out;
}

}  // namespace zv
