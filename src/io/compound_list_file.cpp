// The compound list file: the trimmed formulas of the non-empty compound
// fields, one per line ended by CR LF, in Windows-1250; read back line k into
// field k.
#include "io/compound_list_file.h"

#include "io/file_io.h"
#include "io/text_encoding.h"

namespace zv {

std::string TrimControl(std::string_view text)
{
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isControl(text[begin])) ++begin;
    while (end > begin && isControl(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

std::string FormatCompoundList(const std::array<std::string, 20>& fields)
{
    std::string text;
    for (const std::string& field : fields) {
        const std::string trimmed = TrimControl(field);
        if (trimmed.empty()) continue;
        text += trimmed;
        text += "\r\n";
    }
    return Utf8ToCp1250(text);
}

std::array<std::string, 20> ParseCompoundList(std::string_view bytes)
{
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string_view::npos) bytes = bytes.substr(0, nul);
    const std::string text = Cp1250ToUtf8(bytes);

    std::array<std::string, 20> fields;
    std::size_t line = 0;
    std::size_t start = 0;
    while (start < text.size() && line < fields.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        fields[line++] = TrimControl(std::string_view(text).substr(start, end - start));
        // CR LF is one line end; a line end at the very end starts no further line.
        start = end;
        if (start < text.size()) start += text.compare(start, 2, "\r\n") == 0 ? 2 : 1;
    }
    return fields;
}

void SaveCompoundList(const std::string& path, const std::array<std::string, 20>& fields)
{
    SaveFileAtomically(path, FormatCompoundList(fields));
}

std::array<std::string, 20> LoadCompoundList(const std::string& path) { return ParseCompoundList(ReadWholeFile(path)); }

}  // namespace zv
