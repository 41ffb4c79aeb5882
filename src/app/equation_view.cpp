#include "app/equation_view.h"

#include "gui_support/styled_text_render.h"

namespace zv::gui {

EquationView::EquationView(QWidget* parent) : QTextEdit(parent)
{
    setObjectName(QStringLiteral("Editace"));
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ShowStyledText(*this, runs_, equationFont());
}

QFont EquationView::equationFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(12);
    return font;
}

void EquationView::setRuns(const StyledText& runs)
{
    runs_ = runs;
    ShowStyledText(*this, runs_, equationFont());
}

}  // namespace zv::gui
