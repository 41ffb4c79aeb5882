// The equation files the command line writes: RTF (-e), LaTeX, HTML and PDF.
#pragma once

#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "rtf/styled_run.h"

namespace zv {

// Writes each file the options name, in that order, each replaced only once
// it is complete; a file that fails does not stop the others. Returns the
// message of each failure, in that order.
std::vector<std::string> WriteEquationFiles(const CliOptions& options, const StyledText& equation);

}  // namespace zv
