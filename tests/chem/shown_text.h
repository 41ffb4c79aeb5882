// How the compound tests name a formula in their output: non-ASCII and
// control bytes as \xNN, long texts shortened.
#pragma once

#include <string>

namespace zv::testing {

inline std::string Shown(const std::string& text)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < 24; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            out += static_cast<char>(byte);
        } else {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
    if (text.size() > 24) out += "... (" + std::to_string(text.size()) + " bytes)";
    return '"' + out + '"';
}

}  // namespace zv::testing
