/*
 * Builds a complete HTML5 page as one string: a head with the escaped title and a paragraph style,
 * then one <p> for each paragraph that SplitParagraphs yields. Inside it, each run's escaped text
 * is wrapped in its script, bold and italic tags.
 */
#include "rtf/html_writer.h"

#include <string_view>

namespace zv {
namespace {

void AppendEscaped(std::string& out, const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The non-breaking space by name, visible in the page's source.
        if (std::string_view(text).substr(i).starts_with(kNoBreakSpace)) {
            out += "&nbsp;";
            i += kNoBreakSpace.size() - 1;
            continue;
        }
        // Example: "a<b & c" becomes "a&lt;b &amp; c".
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
}

void AppendRun(std::string& out, const StyledRun& run)
{
    const char* script = run.position == VerticalPosition::Subscript     ? "sub"
                         : run.position == VerticalPosition::Superscript ? "sup"
                                                                         : nullptr;
    // Tags open as script, bold, italic and close in the reverse order, so each element nests
    // inside the one opened before it.
    if (script) out += std::string("<") + script + ">";
    if (run.bold) out += "<b>";
    if (run.italic) out += "<i>";
    AppendEscaped(out, run.text);
    if (run.italic) out += "</i>";
    if (run.bold) out += "</b>";
    if (script) out += std::string("</") + script + ">";
}

}  // namespace

std::string WriteHtml(const StyledText& runs, const std::string& title)
{
    std::string out =
        "<!DOCTYPE html>\n"
        "<html lang=\"cs\">\n"
        "<head>\n"
        "<meta charset=\"utf-8\">\n"
        "<title>";
    // The title is escaped like text, so a "<" in it cannot end the element early.
    AppendEscaped(out, title);
    out +=
        "</title>\n"
        "<style>p { font-family: Arial, Helvetica, sans-serif; font-size: 12pt; margin: 0 0 0.5em 0; }</style>\n"
        "</head>\n"
        "<body>\n";
    for (const StyledText& paragraph : SplitParagraphs(runs)) {
        out += "<p>";
        for (const StyledRun& run : paragraph) AppendRun(out, run);
        out += "</p>\n";
    }
    out += "</body>\n</html>\n";
    return out;
}

}  // namespace zv
