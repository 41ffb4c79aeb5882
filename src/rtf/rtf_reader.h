// Turns an RTF document into styled runs: groups, control words with
// parameters, \'hh as Windows-1250, \uN with \ucN, skipped destinations.
#pragma once

#include <string_view>

#include "rtf/styled_run.h"

namespace zv {

// Raw bytes above 127 are read as Windows-1250. Adjacent runs of equal style
// are merged. Malformed input never crashes: unknown words are ignored,
// unbalanced groups end at the end of the input.
StyledText ReadRtf(std::string_view rtf);

}  // namespace zv
