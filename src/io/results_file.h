// The intermediate results file: every line of the results in Windows-1250,
// each ended by CR LF (the last one too).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "io/file_io.h"
#include "report/results_document.h"

namespace zv {

// How a long save of the results tells how far it is, and how it is stopped.
struct SaveProgress {
    // Called after each piece written (about a megabyte) with the lines
    // written so far.
    std::function<void(std::int64_t linesWritten)> report;
    // Once requested, the save stops with SaveCancelled and the old file
    // stays as it was.
    const SaveCancellation* cancel = nullptr;
};

// copyLine, when given, receives every line (UTF-8, without line end) as it
// is written, so that a caller showing the same text elsewhere formats each
// line once. When the file cannot be created it receives nothing.
void SaveResults(const std::string& path, const ResultsDocument& doc,
                 const std::function<void(std::string_view)>& copyLine = nullptr, const SaveProgress& progress = {});

}  // namespace zv
