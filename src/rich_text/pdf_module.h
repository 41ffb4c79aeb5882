// The PDF export as a module of its own, which the command line loads only
// when a PDF is asked for: its other runs then start without Qt. Plain C++
// types on both sides of the boundary.
#pragma once

#include <string>

#include "rtf/styled_run.h"

namespace zv {

// The module's file name; it lies beside the command-line program in the
// build tree and in <libdir>/zirivorividerad/ once installed.
inline constexpr const char* kPdfModuleFile = "libzirivorividerad-pdf.so";

// The module's one entry point, found by this name: fills pdf with the bytes
// of the equation's PDF document (EquationPdf, on a GUI session of its own).
inline constexpr const char* kPdfModuleEntry = "ZvEquationPdf";
using PdfModuleEntry = void (*)(const StyledText& runs, std::string& pdf);

}  // namespace zv
