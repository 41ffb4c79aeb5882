// Writes styled runs as an RTF document of ASCII bytes: Windows-1250 text as
// \'hh, other characters as \uN with a "?" for readers without Unicode, and
// only the style changes between runs as control words.
#include "rtf/rtf_writer.h"

#include <array>
#include <unordered_map>

#include "io/text_encoding.h"

namespace zv {
namespace {

const char* const kHeader =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset238 Arial;}}\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs24 ";

// The Windows-1250 byte of each character the code page has.
const std::unordered_map<char32_t, unsigned char>& Cp1250Bytes()
{
    static const std::unordered_map<char32_t, unsigned char> bytes = [] {
        std::unordered_map<char32_t, unsigned char> map;
        for (int byte = 128; byte < 256; ++byte) {
            const char in[1] = {char(byte)};
            const std::string utf8 = Cp1250ToUtf8(std::string_view(in, 1));
            // Every defined byte of the code page is a character of the Basic Multilingual Plane.
            if (utf8.size() == 2)
                map.emplace(char32_t(((utf8[0] & 0x1F) << 6) | (utf8[1] & 0x3F)), (unsigned char)byte);
            else if (utf8.size() == 3 && utf8 != "\xEF\xBF\xBD")
                map.emplace(char32_t(((utf8[0] & 0x0F) << 12) | ((utf8[1] & 0x3F) << 6) | (utf8[2] & 0x3F)),
                            (unsigned char)byte);
        }
        return map;
    }();
    return bytes;
}


void AppendUnicode(std::string& out, char32_t unit)
{
    // \uN takes a signed 16-bit number; "?" is the one fallback character of \uc1.
    const int value = unit > 0x7FFF ? int(unit) - 0x10000 : int(unit);
    out += "\\u";
    out += std::to_string(value);
    out += '?';
}

void AppendText(std::string& out, const std::string& text)
{
    static const char* const kHex = "0123456789abcdef";
    const auto& cp1250 = Cp1250Bytes();
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t c = NextUtf8CodePoint(text, i);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += char(c);
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c == '\n') {
            out += "\\par\n";
        } else if (c < 0x20 || c == 0x7F) {
            // other control characters have no place in the text
        } else if (c < 0x80) {
            out += char(c);
        } else if (c == 0xA0) {
            out += "\\~";  // the non-breaking space every RTF reader knows
        } else if (const auto found = cp1250.find(c); found != cp1250.end()) {
            out += "\\'";
            out += kHex[found->second >> 4];
            out += kHex[found->second & 0x0F];
        } else if (c > 0xFFFF) {
            const char32_t v = c - 0x10000;
            AppendUnicode(out, 0xD800 + (v >> 10));
            AppendUnicode(out, 0xDC00 + (v & 0x3FF));
        } else {
            AppendUnicode(out, c);
        }
    }
}

}  // namespace

std::string WriteRtf(const StyledText& runs)
{
    std::string out = kHeader;
    VerticalPosition position = VerticalPosition::Baseline;
    bool bold = false;
    bool italic = false;
    for (const StyledRun& run : runs) {
        if (run.position != position) {
            // Subscript and superscript are switched through the baseline, so
            // that no reader keeps the one while turning on the other.
            if (position != VerticalPosition::Baseline) out += "\\nosupersub ";
            position = run.position;
            if (position == VerticalPosition::Subscript) out += "\\sub ";
            if (position == VerticalPosition::Superscript) out += "\\super ";
        }
        if (run.bold != bold) {
            bold = run.bold;
            out += bold ? "\\b " : "\\b0 ";
        }
        if (run.italic != italic) {
            italic = run.italic;
            out += italic ? "\\i " : "\\i0 ";
        }
        AppendText(out, run.text);
    }
    out += "}\n";
    return out;
}

}  // namespace zv
