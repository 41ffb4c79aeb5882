#include "rich_text/equation_print.h"

#include <QPagedPaintDevice>
#include <QTextDocument>

#include "rich_text/text_document.h"

namespace zv::gui {

void PrintEquation(const StyledText& runs, QPagedPaintDevice& device)
{
    QTextDocument document;
    FillTextDocument(document, runs, EquationFont());
    document.print(&device);
}

}  // namespace zv::gui
