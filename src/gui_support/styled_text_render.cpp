/*
 * Sets the view's font, refills its document from the styled runs, then moves the cursor back to
 * the start.
 */
#include "gui_support/styled_text_render.h"

#include <QTextEdit>

#include "rich_text/text_document.h"

namespace zv::gui {

void ShowStyledText(QTextEdit& view, const StyledText& runs, const QFont& font)
{
    view.setFont(font);
    FillTextDocument(*view.document(), runs, font);
    view.moveCursor(QTextCursor::Start);
}

}  // namespace zv::gui
