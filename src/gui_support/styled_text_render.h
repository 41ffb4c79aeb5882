// Shows styled runs (sub- and superscripts, bold, italic, paragraph breaks)
// in a rich-text view: the help window. (The equation view lays out and
// paints its runs itself, see rich_text/equation_layout.h.)
#pragma once

#include <QFont>

#include "rtf/styled_run.h"

class QTextEdit;

namespace zv::gui {

// Replaces the whole content of view with runs, in font.
void ShowStyledText(QTextEdit& view, const StyledText& runs, const QFont& font);

}  // namespace zv::gui
