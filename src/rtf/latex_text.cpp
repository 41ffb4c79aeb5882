/*
 * Converts styled runs to LaTeX math, one paragraph at a time. Tokenize splits a paragraph into
 * symbols, word stretches and sub- or superscripts, and marks the brackets that pair up. MathLine
 * appends each token's TeX while it tracks whether the text follows an operator, whether a space
 * is pending and which scripts the current nucleus already has. LatexMath, LatexDisplayMath and
 * LatexDocument only differ in how they wrap and join the paragraphs' math.
 */
#include "rtf/latex_text.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>
#include <vector>

#include "rtf/rtf_styled.h"

namespace zv {
namespace {

// StartsOperand strips this marker again when it looks back past it for an "=" or "(".
constexpr std::string_view kNoBreak = "\\nobreak";

// What a paragraph is made of, once runs of one kind are joined.
struct Token {
    enum class Kind { Symbol, Words, Subscript, Superscript } kind;
    std::string text;      // one character for a symbol
    bool matched = false;  // a bracket whose partner is in the same paragraph
    bool bold = false;     // a symbol of a bold run: the J and k of the equation
};

constexpr std::string_view kEquilibrium = "\u21CC";
constexpr std::string_view kMiddleDot = "\u00B7";

// The characters beyond ASCII that the equation's math uses, at text[i]:
// a space, not a word, among them.
std::string_view MathCharacterAt(std::string_view text, std::size_t i)
{
    // The matched symbol is returned whole, so callers can step over all of its bytes; an empty
    // view means text[i] is a single byte of its own.
    for (const std::string_view symbol : {kNoBreakSpace, kMinusSign, kEquilibrium, kMiddleDot})
        if (text.substr(i).starts_with(symbol)) return symbol;
    return {};
}

bool IsWordsRun(const StyledRun& run)
{
    // Example: a plain run "2 − 1" holds only digits, spaces and a math character, so it stays
    // symbols; "mol" holds letters, so it becomes words.
    if (run.verbatim) return true;
    // Upright letters never stand for a quantity: they are the program's words.
    if (run.bold || run.italic) return false;
    for (std::size_t i = 0; i < run.text.size(); ++i) {
        if (const std::string_view symbol = MathCharacterAt(run.text, i); !symbol.empty()) {
            i += symbol.size() - 1;
            continue;
        }
        const auto c = static_cast<unsigned char>(run.text[i]);
        // Any byte of 0x80 or above that is not part of the four math characters counts as a word
        // character.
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
                std::string_view symbol = MathCharacterAt(run.text, i);
                if (symbol.empty()) symbol = std::string_view(run.text).substr(i, 1);
                // Symbol runs are split into one token per character, and a math character stays
                // one token; each token keeps the run's boldness.
                tokens.push_back({kind, std::string(symbol), false, run.bold});
                i += symbol.size() - 1;
            }
        } else if (!tokens.empty() && tokens.back().kind == kind) {
            // Adjacent word or script runs of the same kind are joined, even when their bold or
            // italic differ, so a script written in several runs becomes one script.
            tokens.back().text += run.text;
        } else {
            tokens.push_back({kind, run.text});
        }
    }
    // Pair the brackets; a selection may hold one half only.
    std::vector<std::size_t> open;
    // Stack pairing: each ")" closes the nearest open "(". Example: in "(a))" the first two
    // brackets are matched and the last ")" stays plain. TeX fails on a \left without its \right,
    // so only matched brackets get them.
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
    // Used for text inside \text{…}, where these characters would otherwise be TeX commands or
    // specials.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::string_view(text).substr(i).starts_with(kNoBreakSpace)) {
            // The non-breaking space becomes TeX's tie "~"; a literal "~" is escaped below.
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

// "−1/4" or "3/2" as \frac, with its sign before it; "" for other text.
std::string Fraction(std::string_view text)
{
    // Example: "−1/4" gives the sign "-" and the text "1/4", so the slash is at 1 and the result
    // is "-\frac{1}{4}". "/2", "1/", "a/b" and "1/2/3" all give "".
    std::string sign;
    if (text.starts_with(kMinusSign) || text.starts_with("-")) {
        sign = "-";
        text.remove_prefix(text.starts_with("-") ? 1 : kMinusSign.size());
    }
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == text.size()) return {};
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != slash && !std::isdigit(static_cast<unsigned char>(text[i]))) return {};
    return sign + "\\frac{" + std::string(text.substr(0, slash)) + "}{" + std::string(text.substr(slash + 1)) + "}";
}

// Content of a sub- or superscript: numbers, signs and indices.
std::string ScriptContent(const std::string& text)
{
    // A fraction is tried first. Otherwise each character is kept, turned into {,} or set as
    // \text. Example: "2,5" gives "2{,}5" and "−1" gives "-1".
    if (std::string fraction = Fraction(text); !fraction.empty()) return fraction;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::string_view(text).substr(i).starts_with(kMinusSign)) {
            out += '-';
            i += kMinusSign.size() - 1;
            continue;
        }
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == '=' || c == '(' ||
            c == ')')
            out += c;
        else if (c == ',') out += "{,}";
        else out += "\\text{" + EscapeText(std::string(1, c)) + "}";
    }
    return out;
}

// Builds one paragraph's math in text_. Each atom that is added ends with Nucleus(), so that
// scripts which follow attach to it.
class MathLine {
public:
    void Add(const Token& token)
    {
        switch (token.kind) {
        case Token::Kind::Symbol: AddSymbol(token); break;
        case Token::Kind::Words: AddWords(token.text); break;
        case Token::Kind::Subscript:
        case Token::Kind::Superscript: AddScript(token.kind == Token::Kind::Superscript, token.text); break;
        }
    }
    const std::string& Text() const { return text_; }

private:
    void AddSymbol(const Token& token)
    {
        // The minus sign maps to '-'; any other multi-byte symbol gives its first byte, which
        // matches none of the ASCII cases below.
        const char c = token.text == kMinusSign ? '-' : token.text[0];
        // Tested before the c == ' ' case, because the non-breaking space is a multi-byte symbol.
        if (token.text == kNoBreakSpace) {
            // TeX breaks a formula only after an operator: there the space must hold.
            if (afterOperator_ && !noBreakAfterOperator_) {
                while (!text_.empty() && text_.back() == ' ') text_.pop_back();
                text_ += kNoBreak;
                text_ += ' ';
                // Only the first non-breaking space after an operator becomes \nobreak; further
                // ones there add nothing.
                noBreakAfterOperator_ = true;
            } else if (!afterOperator_) {
                pendingSpace_ = true;
            }
        } else if (token.text == kEquilibrium) {
            Binary("\\rightleftharpoons");
        } else if (c == ' ') {
            pendingSpace_ = true;
        } else if (c == '=' || ((c == '+' || c == '-') && !StartsOperand())) {
            Binary(std::string_view(&c, 1));
        } else if (c == '+' || c == '-') {
            // Example: "J = −k": the minus follows "=", so it is appended with no space around it,
            // giving "J = -k".
            text_ += c;  // the sign of what follows
            Nucleus();
            // Nucleus clears afterOperator_, so it is set again afterwards; this keeps a space
            // after a sign from being written.
            afterOperator_ = true;
        } else {
            // A pending space is written only between atoms, never at the start or right after an
            // operator.
            if (pendingSpace_ && !afterOperator_ && !text_.empty()) text_ += ' ';
            if (c == '(') text_ += token.matched ? "\\left(" : "(";
            else if (c == ')') text_ += token.matched ? "\\right)" : ")";
            else if (c == ',') text_ += "{,}";
            else if (token.text == kMiddleDot) text_ += "\\cdot ";
            else if (token.bold && std::isalpha(static_cast<unsigned char>(c))) text_ += "\\mathbf{" + token.text + "}";
            else if (PlainInMath(c)) text_ += c;
            else text_ += "\\text{" + EscapeText(token.text) + "}";
            Nucleus();
        }
    }
    // Words in \text{…}. TeX breaks a formula only after an operator, so a
    // long legend ("a₁ = H₂, a₂ = …", its "=" unbreakable) may break after a
    // comma or semicolon of its words, as a sentence would.
    void AddWords(std::string_view words)
    {
        // A space before the words would vanish in math: it goes inside.
        std::string space = pendingSpace_ && !afterOperator_ ? " " : "";
        while (!words.empty()) {
            std::size_t stop = std::string_view::npos;
            for (const std::string_view mark : {", ", "; "}) stop = std::min(stop, words.find(mark));
            // The ", " or "; " mark stays in its piece. Example: "a, b; c" gives \text{a,
            // }\allowbreak \text{b; }\allowbreak \text{c}.
            const std::size_t end = stop == std::string_view::npos ? words.size() : stop + 2;
            text_ += "\\text{" + space + EscapeText(std::string(words.substr(0, end))) + "}";
            if (stop != std::string_view::npos) text_ += "\\allowbreak ";
            words.remove_prefix(end);
            space.clear();
        }
        Nucleus();
    }
    void AddScript(bool raised, const std::string& text)
    {
        // A second script of the same kind needs a new (empty) nucleus.
        bool& used = raised ? superscriptUsed_ : subscriptUsed_;
        // TeX rejects a double subscript or superscript, so a second one goes on an empty "{}"
        // nucleus. Example: subscripts "1" then "2" give "_{1}{}_{2}".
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
        // Trailing spaces, then a \nobreak, then spaces again are skipped, so "= \nobreak " still
        // counts as following "=".
        std::string_view text = text_;
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        if (text.ends_with(kNoBreak)) text.remove_suffix(kNoBreak.size());
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        return text.empty() || text.back() == '=' || text.back() == '(';
    }
    void Binary(std::string_view op)
    {
        while (!text_.empty() && text_.back() == ' ') text_.pop_back();
        if (!text_.empty()) text_ += ' ';
        text_ += op;
        text_ += ' ';
        Nucleus();
        // Set after Nucleus, which clears it.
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
        // Empty paragraphs still add their line, so line n of the result is paragraph n.
        if (!first) out += '\n';
        first = false;
        out += ParagraphMath(paragraph);
    }
    return out;
}

std::string LatexDisplayMath(const StyledText& runs)
{
    std::string out;
    for (const StyledText& paragraph : SplitParagraphs(runs)) {
        const std::string math = ParagraphMath(paragraph);
        // Paragraphs that give no math are skipped, so no empty "\[ \]" is written.
        if (math.empty()) continue;
        if (!out.empty()) out += '\n';
        out += "\\[ " + math + " \\]";
    }
    return out;
}

std::string LatexDocument(const StyledText& runs)
{
    // The title goes on a TeX comment line.
    std::string out = std::string("% ") + kEquationDocumentTitle +
                      "\n"
                      "\\documentclass[12pt]{article}\n"
                      "\\usepackage[utf8]{inputenc}\n"
                      "\\usepackage{amsmath}\n"
                      "\\begin{document}\n"
                      "\\raggedright\n";
    for (const StyledText& paragraph : SplitParagraphs(runs)) {
        const std::string math = ParagraphMath(paragraph);
        // An empty paragraph gets \mbox{}, because TeX would drop a paragraph with nothing in it,
        // and the blank line would be lost.
        out += math.empty() ? "\\noindent\\mbox{}\n\n" : "\\noindent $" + math + "$\n\n";
    }
    out += "\\end{document}\n";
    return out;
}

}  // namespace zv
