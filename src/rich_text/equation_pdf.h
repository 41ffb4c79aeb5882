// The equation as a PDF document, laid out as the equation view shows it.
#pragma once

#include <optional>
#include <string>

#include "rich_text/equation_print.h"
#include "rtf/styled_run.h"

namespace zv::gui {

// The bytes of an A4 PDF document holding runs as PrintEquation lays them
// out; nothing when progress stopped it. Needs a Qt GUI application object,
// for the fonts.
std::optional<std::string> EquationPdf(const StyledText& runs, const PageProgress& progress);
std::string EquationPdf(const StyledText& runs);

}  // namespace zv::gui
