// Turns an RTF document into styled runs: groups, control words with
// parameters, \'hh as Windows-1250, \uN with \ucN, skipped destinations.
#pragma once

#include <cstddef>
#include <string_view>

#include "rtf/styled_run.h"

namespace zv {

// Raw bytes above 127 are read as Windows-1250. Adjacent runs of equal style
// are merged. Malformed input never crashes: unknown words are ignored,
// unbalanced groups end at the end of the input.
// spareRuns: room kept for as many runs more, for a caller that appends to a
// long text without moving it.
StyledText ReadRtf(std::string_view rtf, std::size_t spareRuns = 0);

}  // namespace zv
