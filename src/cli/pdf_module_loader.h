// Finds and loads the PDF module on the first --pdf, so that every other run
// of the command line starts without Qt; the module typesets in a child
// process, so that nothing Qt does can end the command line.
#pragma once

#include <string>

#include "rtf/styled_run.h"

namespace zv {

// The bytes of the equation's PDF document, typeset by the module. Throws
// std::runtime_error with a message when the module cannot be loaded or its
// typesetting fails (an error, a crash, an abort inside Qt).
std::string EquationPdfThroughModule(const StyledText& runs);

}  // namespace zv
