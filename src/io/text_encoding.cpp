// Conversions between UTF-8 and Windows-1250 through the C library's iconv.
#include "io/text_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace zv {
namespace {

// One conversion descriptor per direction and thread, opened on first use.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts input; at each input sequence iconv refuses, calls
    // replace(rest of input, output) which appends a replacement and returns
    // how many input bytes it stands for (at least 1).
    template <class Replace>
    std::string Run(std::string_view input, Replace replace)
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        out.reserve(input.size() + input.size() / 2 + 8);
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char buffer[4096];
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, std::size_t(outPtr - buffer));
            if (result != std::size_t(-1)) continue;
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL (an incomplete sequence at the end): replace.
            const std::size_t used = std::min(inLeft, std::max<std::size_t>(1, replace(std::string_view(in, inLeft), out)));
            in += used;
            inLeft -= used;
        }
        return out;
    }

private:
    iconv_t cd_;
};

// Length of the well-formed UTF-8 sequence at the start of text, 0 if it is not one.
std::size_t Utf8SequenceLength(std::string_view text)
{
    std::size_t i = 0;
    const char32_t code = NextUtf8CodePoint(text, i);
    return code == 0xFFFD && i == 1 ? 0 : i;  // a real U+FFFD takes three bytes
}

}  // namespace

bool IsAscii(std::string_view text)
{
    // Results files run to gigabytes of ASCII lines: test 64 bytes at a time,
    // eight words or'ed together, and the rest byte by byte.
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    const char* p = text.data();
    std::size_t left = text.size();
    for (; left >= 64; p += 64, left -= 64) {
        std::uint64_t any = 0;
        for (int k = 0; k < 8; ++k) {
            std::uint64_t word;
            std::memcpy(&word, p + 8 * k, sizeof word);
            any |= word;
        }
        if (any & kHighBits) return false;
    }
    for (; left > 0; ++p, --left)
        if (static_cast<unsigned char>(*p) >= 0x80) return false;
    return true;
}

// Decodes the UTF-8 character at text[i] and advances i; U+FFFD for a byte
// that does not start a well-formed sequence.
char32_t NextUtf8CodePoint(std::string_view text, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 1;
    char32_t code = 0xFFFD;
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + length > text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF) {
        ++i;
        return 0xFFFD;
    }
    i += length;
    return code;
}

std::string ValidUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = Utf8SequenceLength(bytes.substr(i));
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::string Utf8ToCp1250(std::string_view utf8)
{
    if (IsAscii(utf8)) return std::string(utf8);
    thread_local Converter converter("CP1250", "UTF-8");
    return converter.Run(utf8, [](std::string_view rest, std::string& out) {
        out += '?';
        // A character without a Windows-1250 byte is skipped whole; a byte
        // that does not start well-formed UTF-8 is skipped alone.
        return std::max<std::size_t>(1, Utf8SequenceLength(rest));
    });
}

std::string Cp1250ToUtf8(std::string_view bytes)
{
    if (IsAscii(bytes)) return std::string(bytes);
    thread_local Converter converter("UTF-8", "CP1250");
    return converter.Run(bytes, [](std::string_view, std::string& out) {
        out += "\xEF\xBF\xBD";  // U+FFFD for a byte the code page leaves undefined
        return std::size_t(1);
    });
}

}  // namespace zv
