// The compound list file as read from disk: any bytes (Windows-1250 or UTF-8
// after a byte order mark, any line ends, NUL bytes) become 20 trimmed,
// well-formed UTF-8 field texts, and writing those fields and reading the
// file back gives the same formulas with the gaps closed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "io/compound_list_file.h"
#include "io/text_encoding.h"

namespace {

using zv::fuzz::Check;

bool IsTrimmed(const std::string& text)
{
    return text.empty() || (static_cast<unsigned char>(text.front()) > 32 && static_cast<unsigned char>(text.back()) > 32);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const zv::CompoundList list = zv::ParseCompoundList(bytes);
    Check(list.linesNotLoaded >= 0, "a count of lines");

    std::vector<std::string> formulas;
    for (const std::string& field : list.fields) {
        Check(zv::fuzz::IsValidUtf8(field), "fields are UTF-8");
        Check(IsTrimmed(field), "fields are trimmed");
        Check(field.find('\0') == std::string::npos, "the text ends at the first NUL");
        Check(field.find_first_of("\r\n") == std::string::npos, "one line per field");
        if (!field.empty()) formulas.push_back(field);
    }

    // Text after the first NUL never counts.
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string_view::npos) {
        const zv::CompoundList cut = zv::ParseCompoundList(bytes.substr(0, nul));
        Check(cut.fields == list.fields && cut.linesNotLoaded == list.linesNotLoaded, "cut at the first NUL");
    }

    // A file the program writes reads back with the same formulas in order,
    // as far as Windows-1250 can hold them.
    const std::string file = zv::FormatCompoundList(list.fields);
    Check(file.find('\0') == std::string::npos, "a written list has no NUL");
    // A first formula that starts with the Windows-1250 letters of a UTF-8
    // byte order mark is no formula, and reads back as UTF-8.
    if (file.rfind("\xEF\xBB\xBF", 0) == 0) return 0;
    const zv::CompoundList reread = zv::ParseCompoundList(file);
    Check(reread.linesNotLoaded == 0, "a written list has at most 20 lines");
    for (std::size_t k = 0; k < reread.fields.size(); ++k) {
        const std::string expected =
            k < formulas.size() ? zv::TrimControl(zv::Cp1250ToUtf8(zv::Utf8ToCp1250(formulas[k]))) : std::string();
        Check(reread.fields[k] == expected, "a written list reads back");
    }
    return 0;
}
