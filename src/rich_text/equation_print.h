// Prints the equation on a paged device: a printer or a PDF writer.
#pragma once

#include "rtf/styled_run.h"

class QPagedPaintDevice;

namespace zv::gui {

// Lays runs out in the equation font on the pages of device, with margins of
// about 2 cm and the page number at the foot, as Qt prints a text document.
void PrintEquation(const StyledText& runs, QPagedPaintDevice& device);

}  // namespace zv::gui
