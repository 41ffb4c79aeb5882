// Styled runs as a Qt text document (what the help window shows), the
// equation's font, and the runs between two text positions.
#pragma once

#include <QFont>

#include "rtf/styled_run.h"

class QTextDocument;

namespace zv::gui {

// Replaces the whole content of document with runs, in font.
void FillTextDocument(QTextDocument& document, const StyledText& runs, const QFont& font);

// Arial 12 pt, as the equation's RTF document declares.
QFont EquationFont();

// The part of runs between two positions of the document FillTextDocument
// made of them (a paragraph break counts as one position), styles kept.
StyledText RunsBetween(const StyledText& runs, int from, int to);

}  // namespace zv::gui
