#include "io/results_file.h"

#include "io/file_io.h"
#include "io/text_encoding.h"

namespace zv {

void SaveResults(const std::string& path, const ResultsDocument& doc,
                 const std::function<void(std::string_view)>& copyLine, const SaveCancellation* cancel)
{
    SaveFileAtomically(path, [&](std::ostream& out) {
        std::string buffer;
        doc.ForEachLine([&](std::string_view line) {
            if (copyLine) copyLine(line);
            if (IsAscii(line))
                buffer.append(line);
            else
                buffer += Utf8ToCp1250(line);
            buffer += "\r\n";
            if (buffer.size() > (1 << 20)) {
                out.write(buffer.data(), std::streamsize(buffer.size()));
                buffer.clear();
            }
        });
        out.write(buffer.data(), std::streamsize(buffer.size()));
    }, cancel);
}

}  // namespace zv
