#include "dialogs/help_contents.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace zv::gui {
namespace {

// A paragraph of text that is bold from its first character to its last.
bool IsHeading(const QTextBlock& block)
{
    if (block.text().trimmed().isEmpty()) return false;
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QTextFragment piece = fragment.fragment();
        if (piece.isValid() && !piece.text().trimmed().isEmpty() && piece.charFormat().fontWeight() < QFont::Bold)
            return false;
    }
    return true;
}

QString AnchorName(int number) { return QStringLiteral("oddil-%1").arg(number); }

}  // namespace

QStringList AddHelpContents(QTextDocument& document, const QColor& linkColor)
{
    const QTextBlock title = document.firstBlock();
    QList<QTextBlock> headings;
    for (QTextBlock block = title.next(); block.isValid(); block = block.next())
        if (IsHeading(block)) headings << block;
    if (headings.isEmpty()) return {};

    QStringList texts;
    for (qsizetype i = 0; i < headings.size(); ++i) {
        QTextCursor cursor(headings[i]);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat anchor;
        anchor.setAnchor(true);
        anchor.setAnchorNames({AnchorName(int(i) + 1)});
        cursor.mergeCharFormat(anchor);
        texts << headings[i].text().trimmed();
    }

    // After the title: "Obsah", one link a line (the sections' parts
    // indented under their section), and an empty line.
    QTextCursor cursor(title);
    cursor.movePosition(QTextCursor::EndOfBlock);
    // The title's font, upright for the links and bold for "Obsah".
    QTextCharFormat plain = title.begin().fragment().charFormat();
    plain.setFontWeight(QFont::Normal);
    QTextCharFormat heading = plain;
    heading.setFontWeight(QFont::Bold);
    // One step of indentation: two letters, not Qt's 40 pixels.
    document.setIndentWidth(2 * QFontMetricsF(plain.font()).horizontalAdvance(u'M'));
    cursor.insertBlock(title.blockFormat(), plain);
    cursor.insertBlock(title.blockFormat(), heading);
    cursor.insertText(QStringLiteral("Obsah"), heading);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QTextBlockFormat line = title.blockFormat();
        line.setIndent(texts[i].front().isDigit() ? 1 : 2);
        cursor.insertBlock(line, plain);
        QTextCharFormat link = plain;
        link.setAnchor(true);
        link.setAnchorHref(u'#' + AnchorName(int(i) + 1));
        link.setForeground(linkColor);
        link.setFontUnderline(true);
        cursor.insertText(texts[i], link);
    }
    return texts;
}

}  // namespace zv::gui
