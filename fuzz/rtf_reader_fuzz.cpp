// libFuzzer target of the RTF reader: any bytes must read without a crash or
// hang into well-formed runs, and the writer's RTF of those runs must read
// back into the same runs.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "rtf/rtf_reader.h"
#include "rtf/rtf_writer.h"

namespace {

bool IsValidUtf8(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                           : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

void Check(bool condition)
{
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const zv::StyledText runs = zv::ReadRtf(input);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const zv::StyledRun& run = runs[i];
        Check(!run.text.empty());
        Check(IsValidUtf8(run.text));
        if (run.text != "\n") {
            for (char c : run.text) Check(c == '\t' || static_cast<unsigned char>(c) >= 0x20);
            if (i > 0 && runs[i - 1].text != "\n") {
                const zv::StyledRun& previous = runs[i - 1];
                Check(previous.position != run.position || previous.bold != run.bold || previous.italic != run.italic);
            }
        }
    }
    Check(zv::ReadRtf(zv::WriteRtf(runs)) == runs);
    return 0;
}
