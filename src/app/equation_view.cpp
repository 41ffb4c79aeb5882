#include "app/equation_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "gui_support/styled_text_render.h"
#include "gui_support/text_conversions.h"
#include "rich_text/text_document.h"
#include "rtf/html_writer.h"
#include "rtf/latex_text.h"
#include "rtf/rtf_styled.h"
#include "rtf/unicode_text.h"

namespace zv::gui {
namespace {

QMimeData* TextMimeData(const StyledText& runs)
{
    auto* data = new QMimeData;
    data->setHtml(FromUtf8(WriteHtml(runs, kEquationDocumentTitle)));
    data->setText(FromUtf8(UnicodeText(runs)));
    return data;
}

}  // namespace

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

    // The context menu's items; the shortcuts they show are the view's own keys.
    copyAction_ = new QAction(QStringLiteral("&Kopírovat"), this);
    copyAction_->setObjectName(QStringLiteral("KopirovatVyber"));
    copyAction_->setShortcut(QKeySequence::Copy);
    connect(copyAction_, &QAction::triggered, this, &EquationView::copyAsText);
    copyLatexAction_ = new QAction(QStringLiteral("Kopírovat jako &LaTeX"), this);
    copyLatexAction_->setObjectName(QStringLiteral("KopirovatVyberLaTeX"));
    connect(copyLatexAction_, &QAction::triggered, this, &EquationView::copyAsLatex);
    selectAllAction_ = new QAction(QStringLiteral("Vybrat &vše"), this);
    selectAllAction_->setObjectName(QStringLiteral("VybratVse"));
    selectAllAction_->setShortcut(QKeySequence::SelectAll);
    connect(selectAllAction_, &QAction::triggered, this, &QTextEdit::selectAll);
}

QFont EquationView::equationFont() { return EquationFont(); }

void EquationView::setRuns(const StyledText& runs)
{
    runs_ = runs;
    ShowStyledText(*this, runs_, equationFont());
}

StyledText EquationView::selectedRuns() const
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) return runs_;
    return RunsBetween(runs_, cursor.selectionStart(), cursor.selectionEnd());
}

void EquationView::copyAsText()
{
    if (!hasEquation()) return;
    QApplication::clipboard()->setMimeData(TextMimeData(selectedRuns()));
}

void EquationView::copyAsLatex()
{
    if (!hasEquation()) return;
    QApplication::clipboard()->setText(FromUtf8(LatexMath(selectedRuns())));
}

QMimeData* EquationView::createMimeDataFromSelection() const { return TextMimeData(selectedRuns()); }

void EquationView::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+C copies the whole equation when nothing is selected.
    if (event == QKeySequence::Copy) {
        copyAsText();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

QMenu* EquationView::createContextMenu()
{
    const bool enabled = hasEquation();
    copyAction_->setEnabled(enabled);
    copyLatexAction_->setEnabled(enabled);
    selectAllAction_->setEnabled(enabled);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("NabidkaRovnice"));
    menu->addAction(copyAction_);
    menu->addAction(copyLatexAction_);
    menu->addSeparator();
    menu->addAction(selectAllAction_);
    return menu;
}

void EquationView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createContextMenu();
    menu->exec(event->globalPos());
    delete menu;
}

}  // namespace zv::gui
