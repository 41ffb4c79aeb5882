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
    std::string prefix;
    std::string suffix;
    if (kind == kSubscript) {
        prefix = "\\sub ";
        suffix = "\\nosupersub ";
    } else if (kind == kSuperscript) {
        prefix = "\\super ";
        suffix = "\\nosupersub ";
    }
    if (bold) {
        prefix += "\\b ";
        suffix += "\\b0 ";
    }
    if (italic) {
        prefix += "\\i ";
        suffix += "\\i0 ";
    }
    return prefix + text + suffix;
}

std::string RtfDocument(const std::string& body) { return kRtfHeader + body + kRtfTrailer; }

}  // namespace zv
