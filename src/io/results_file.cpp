/*
 * Writes a results document line by line through SaveFileAtomically, converting non-ASCII lines to
 * Windows-1250 and writing in pieces of about a megabyte.
 */
#include "io/results_file.h"

#include "io/file_io.h"
#include "io/text_encoding.h"

namespace zv {

void SaveResults(const std::string& path, const ResultsDocument& doc,
                 const std::function<void(std::string_view)>& copyLine, const SaveProgress& progress)
{
    const auto write = [&](std::ostream& out) {
        std::string buffer;
        std::int64_t lines = 0;
        doc.ForEachLine([&](std::string_view line) {
            ++lines;
            if (copyLine) copyLine(line);
            // ASCII is the same in both encodings, so these lines skip the conversion.
            if (IsAscii(line))
                buffer.append(line);
            else
                buffer += Utf8ToCp1250(line);
            buffer += "\r\n";
            // Progress and cancellation are checked only when a piece passes 1 MiB, not after
            // every line.
            if (buffer.size() > (1 << 20)) {
                out.write(buffer.data(), std::streamsize(buffer.size()));
                buffer.clear();
                if (progress.report) progress.report(lines);
                // Stop formatting at once; the file layer removes what was written.
                if (progress.cancel && progress.cancel->Requested()) throw SaveCancelled();
            }
        });
        // The remainder is written here, possibly empty.
        out.write(buffer.data(), std::streamsize(buffer.size()));
    };
    SaveFileAtomically(path, write, progress.cancel);
}

}  // namespace zv
