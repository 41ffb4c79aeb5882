// The intermediate results file: every line of the results in Windows-1250,
// each ended by CR LF (the last one too).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "io/file_io.h"
#include "report/results_document.h"

namespace zv {

// copyLine, when given, receives every line (UTF-8, without line end) as it
// is written, so that a caller showing the same text elsewhere formats each
// line once. When the file cannot be created it receives nothing. A save
// that cancel stops throws SaveCancelled and leaves the old file as it was.
void SaveResults(const std::string& path, const ResultsDocument& doc,
                 const std::function<void(std::string_view)>& copyLine = nullptr,
                 const SaveCancellation* cancel = nullptr);

}  // namespace zv
