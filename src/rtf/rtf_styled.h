// RTF control words around equation tokens, and the document frame.
#pragma once

#include <string>
#include <string_view>

namespace zv {

inline constexpr int kSubscript = 0;
inline constexpr int kSuperscript = 5;
inline constexpr int kBaseline = 10;

// prefix + text + suffix: "\sub "/"\super " first, then "\b ", then "\i ";
// suffix "\nosupersub ", "\b0 ", "\i0 " in the same order. Text is not escaped.
std::string RtfStyled(const std::string& text, int kind, bool bold = false, bool italic = false);
// The same appended to out: the way a long equation is built.
void AppendRtfStyled(std::string& out, std::string_view text, int kind, bool bold = false, bool italic = false);

// "{\rtf1\ansi\deff0{\fonttbl{\f0\fswiss\fprq2\fcharset0 Arial;}}\n\viewkind4\uc1\pard\f0\fs24"
extern const char* const kRtfHeader;
// "\par\n", placed before each coefficient line.
extern const char* const kRtfParagraph;
// "\par\n}\n"
extern const char* const kRtfTrailer;

// The title of the equation document in every format that has one.
inline constexpr const char* kEquationDocumentTitle = "Dovazavmetrická rovnice";

// Header + body + trailer.
std::string RtfDocument(const std::string& body);

}  // namespace zv
