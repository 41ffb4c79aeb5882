// Serializes styled runs as an HTML document: for the export and for the
// rich text a word processor takes from the clipboard.
#pragma once

#include <string>

#include "rtf/styled_run.h"

namespace zv {

// UTF-8 HTML5: one <p> per paragraph, <sub>/<sup>, <b> and <i> around each
// run, Arial 12 pt as the equation view shows it; a non-breaking space is
// &nbsp;. title: the <title>.
std::string WriteHtml(const StyledText& runs, const std::string& title);

}  // namespace zv
