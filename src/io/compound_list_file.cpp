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

CompoundList ParseCompoundList(std::string_view bytes)
{
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string_view::npos) bytes = bytes.substr(0, nul);
    // Today's editors save UTF-8 with a byte order mark; without one the
    // file is in the system's code page.
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    const std::string text =
        bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark ? ValidUtf8(bytes.substr(kUtf8Mark.size())) : Cp1250ToUtf8(bytes);

    CompoundList list;
    std::size_t line = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        std::string trimmed = TrimControl(std::string_view(text).substr(start, end - start));
        if (line < list.fields.size())
            list.fields[line] = std::move(trimmed);
        else if (!trimmed.empty())
            ++list.linesNotLoaded;
        ++line;
        // CR LF is one line end; a line end at the very end starts no further line.
        start = end;
        if (start < text.size()) start += text.compare(start, 2, "\r\n") == 0 ? 2 : 1;
    }
    return list;
}

std::string LinesNotLoadedMessage(int linesNotLoaded)
{
    return "Načteno bylo prvních 20 řádků souboru. Další řádky se vzorci nebyly načteny (počet: " +
           std::to_string(linesNotLoaded) + ").";
}

void SaveCompoundList(const std::string& path, const std::array<std::string, 20>& fields)
{
    SaveFileAtomically(path, FormatCompoundList(fields));
}

CompoundList LoadCompoundList(const std::string& path, FileKinds kinds)
{
    return ParseCompoundList(ReadWholeFile(path, kInputFileLimit, kinds));
}

}  // namespace zv
