#include "gui_support/styled_text_render.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "gui_support/text_conversions.h"

namespace zv::gui {
namespace {

QTextCharFormat FormatOf(const StyledRun& run)
{
    QTextCharFormat format;
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.italic);
    switch (run.position) {
    case VerticalPosition::Subscript: format.setVerticalAlignment(QTextCharFormat::AlignSubScript); break;
    case VerticalPosition::Superscript: format.setVerticalAlignment(QTextCharFormat::AlignSuperScript); break;
    case VerticalPosition::Baseline: format.setVerticalAlignment(QTextCharFormat::AlignNormal); break;
    }
    return format;
}

}  // namespace

void ShowStyledText(QTextEdit& view, const StyledText& runs, const QFont& font)
{
    view.setFont(font);
    QTextDocument* document = view.document();
    document->setUndoRedoEnabled(false);
    document->clear();
    document->setDefaultFont(font);

    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const StyledRun& run : runs) {
        const QTextCharFormat format = FormatOf(run);
        // "\n" ends a paragraph; a run may in principle carry several.
        const QStringList paragraphs = FromUtf8(run.text).split(u'\n');
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            if (i > 0) cursor.insertBlock();
            if (!paragraphs[i].isEmpty()) cursor.insertText(paragraphs[i], format);
        }
    }
    cursor.endEditBlock();
    view.moveCursor(QTextCursor::Start);
}

}  // namespace zv::gui
