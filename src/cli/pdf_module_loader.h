// Finds and loads the PDF module on the first --pdf, so that every other run
// of the command line starts without Qt.
#pragma once

#include <string>

#include "rtf/styled_run.h"

namespace zv {

// The bytes of the equation's PDF document, typeset by the module. Throws
// std::runtime_error with a message when the module cannot be loaded.
std::string EquationPdfThroughModule(const StyledText& runs);

}  // namespace zv
