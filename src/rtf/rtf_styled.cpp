// Wraps equation tokens in the RTF control words of their style and frames
// the equation body as a document.
#include "rtf/rtf_styled.h"

namespace zv {

const char* const kRtfHeader =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}}\n\\viewkind4\\uc1\\pard\\f0\\fs24";
const char* const kRtfParagraph = "\\par\n";
const char* const kRtfTrailer = "\\par\n}\n";

std::string RtfStyled(const std::string& text, int kind, bool bold, bool italic)
{
    std::string out;
    AppendRtfStyled(out, text, kind, bold, italic);
    return out;
}

void AppendRtfStyled(std::string& out, std::string_view text, int kind, bool bold, bool italic)
{
    if (kind == kSubscript) out += "\\sub ";
    if (kind == kSuperscript) out += "\\super ";
    if (bold) out += "\\b ";
    if (italic) out += "\\i ";
    out += text;
    if (kind == kSubscript || kind == kSuperscript) out += "\\nosupersub ";
    if (bold) out += "\\b0 ";
    if (italic) out += "\\i0 ";
}

std::string RtfDocument(const std::string& body) { return kRtfHeader + body + kRtfTrailer; }

}  // namespace zv
