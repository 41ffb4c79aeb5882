// The equation as a PDF document, laid out as the equation view shows it.
#pragma once

#include <string>

#include "rtf/styled_run.h"

namespace zv::gui {

// The bytes of an A4 PDF document holding runs as PrintEquation lays them
// out. Needs a Qt GUI application object, for the fonts.
std::string EquationPdf(const StyledText& runs);

}  // namespace zv::gui
