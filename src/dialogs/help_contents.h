// The contents list at the top of the help document: each heading of the
// document (a paragraph wholly in bold after the title) becomes a link to
// itself, listed after the title under "Obsah".
#pragma once

#include <QColor>
#include <QStringList>

class QTextDocument;

namespace zv::gui {

// Names the headings as anchors ("oddil-1" …) and inserts the list of links
// after the title; linkColor: the colour of the links. Returns the headings'
// texts in order; a document without headings is left as it is.
QStringList AddHelpContents(QTextDocument& document, const QColor& linkColor);

}  // namespace zv::gui
