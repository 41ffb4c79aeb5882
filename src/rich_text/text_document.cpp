/*
 * Turns styled runs into the content of a Qt text document and maps positions of that document
 * back to runs. FillTextDocument writes each run with a character format built from its bold,
 * italic and vertical position, and starts a new block at every "\n". RunsBetween cuts the runs by
 * the same positions, so a selection made in that document gives back styled runs.
 */
#include "rich_text/text_document.h"

#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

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

void FillTextDocument(QTextDocument& document, const StyledText& runs, const QFont& font)
{
    // A fill replaces the whole content, so no undo history is kept for it.
    document.setUndoRedoEnabled(false);
    document.clear();
    document.setDefaultFont(font);

    QTextCursor cursor(&document);
    // The edit block groups every insert of the fill into one operation.
    cursor.beginEditBlock();
    for (const StyledRun& run : runs) {
        const QTextCharFormat format = FormatOf(run);
        // "\n" ends a paragraph; a run may in principle carry several.
        const QStringList paragraphs = QString::fromUtf8(run.text.data(), qsizetype(run.text.size())).split(u'\n');
        // Example: "a\nb" splits into "a" and "b", giving "a", a new block, then "b"; a lone "\n"
        // splits into two empty strings, so only a new block is inserted.
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            if (i > 0) cursor.insertBlock();
            if (!paragraphs[i].isEmpty()) cursor.insertText(paragraphs[i], format);
        }
    }
    cursor.endEditBlock();
}

StyledText RunsBetween(const StyledText& runs, int from, int to)
{
    StyledText part;
    // start is the document position of the run's first character, counted in UTF-16 units as
    // QString::size counts them; a "\n" is one unit, just as its block break is one position.
    qsizetype start = 0;
    for (const StyledRun& run : runs) {
        const QString text = QString::fromUtf8(run.text.data(), qsizetype(run.text.size()));
        const qsizetype end = start + text.size();
        // The overlap of [from, to) with the run's span [start, end); an empty overlap skips the
        // run. Example: runs "ab" and "cd" with from 1 and to 3 give "b" and "c".
        const qsizetype cutFrom = std::max<qsizetype>(from, start);
        const qsizetype cutTo = std::min<qsizetype>(to, end);
        if (cutFrom < cutTo) {
            StyledRun piece = run;
            piece.text = text.mid(cutFrom - start, cutTo - cutFrom).toStdString();
            part.push_back(std::move(piece));
        }
        start = end;
    }
    return part;
}

QFont EquationFont()
{
    QFont font(QStringLiteral("Arial"));
    // The sans-serif hint lets Qt pick a sans-serif substitute when Arial is not installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(12);
    return font;
}

}  // namespace zv::gui
