// Prints the equation on a paged device: a printer or a PDF writer.
#pragma once

#include <functional>

#include "rtf/styled_run.h"

class QPagedPaintDevice;

namespace zv::gui {

// Asked after each page with the pages done and the pages in all; false stops.
using PageProgress = std::function<bool(int done, int total)>;

// Lays runs out in the equation font on the pages of device, lines broken
// between the equation's terms, with margins of 2 cm and the page number at
// the foot; only the pages of the device's page ranges, when it has any.
// False when progress stopped the printing or nothing could be painted on
// the device.
bool PrintEquation(const StyledText& runs, QPagedPaintDevice& device, const PageProgress& progress = {});

}  // namespace zv::gui
