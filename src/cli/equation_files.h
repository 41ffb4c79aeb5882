// The equation files the command line writes: RTF (-e), LaTeX, HTML and PDF.
#pragma once

#include <string>

#include "cli/cli_options.h"
#include "rtf/styled_run.h"

namespace zv {

// Writes each file the options name, in that order, each replaced only once
// it is complete. Returns the message of the first that could not be written
// (the later ones are then not written), or an empty text.
std::string WriteEquationFiles(const CliOptions& options, const StyledText& equation);

}  // namespace zv
