// Serializes styled runs into an RTF document (ASCII bytes, \ansicpg1250,
// non-ASCII as \'hh or \uN) that ReadRtf reads back into the same runs.
#pragma once

#include <string>

#include "rtf/styled_run.h"

namespace zv {

std::string WriteRtf(const StyledText& runs);

}  // namespace zv
