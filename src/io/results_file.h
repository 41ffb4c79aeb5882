// The intermediate results file: every line of the results in Windows-1250,
// each ended by CR LF (the last one too).
#pragma once

#include <string>

#include "report/results_document.h"

namespace zv {

void SaveResults(const std::string& path, const ResultsDocument& doc);

}  // namespace zv
