// UTF-8 inside, Windows-1250 in files: conversions through iconv.
#pragma once

#include <string>
#include <string_view>

namespace zv {

// Decodes the UTF-8 character at text[i] and advances i; U+FFFD (advancing
// one byte) for a byte that does not start a well-formed sequence.
char32_t NextUtf8CodePoint(std::string_view text, std::size_t& i);

// True when every byte is below 128: such text is the same in both encodings.
bool IsAscii(std::string_view text);

// The UTF-8 text itself, with U+FFFD for every byte that does not start a
// well-formed sequence.
std::string ValidUtf8(std::string_view bytes);

// Characters without a Windows-1250 byte become '?'.
std::string Utf8ToCp1250(std::string_view utf8);
// Bytes that Windows-1250 leaves undefined become U+FFFD.
std::string Cp1250ToUtf8(std::string_view bytes);

}  // namespace zv
