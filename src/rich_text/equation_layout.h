// The equation's styled runs laid out into lines of a given width, as the
// view, printing and the PDF show them: lines break only where the runs allow
// it (between the equation's terms, see rtf/line_breaks.h), and only a unit
// wider than a whole line is broken between its runs. Half a million runs
// are broken into lines in a few hundredths of a second; a line's glyphs are
// gathered only when it is drawn, so a view draws just what it shows.
#pragma once

#include <QPointF>
#include <cstdint>
#include <utility>
#include <vector>

#include "rich_text/styled_glyphs.h"
#include "rtf/line_breaks.h"
#include "rtf/styled_run.h"

class QPainter;

namespace zv::gui {

struct LayoutLine {
    RunPosition start;  // the first byte of the line
    RunPosition end;    // one past its last byte; a paragraph break is in no line
    // Text positions as a text document counts them: UTF-16 units, one for a
    // paragraph break (the positions RunsBetween takes).
    std::int64_t startPosition = 0;
    std::int64_t endPosition = 0;
    qreal top = 0;
    qreal width = 0;
    bool startsParagraph = false;
};

class EquationLayout {
public:
    // runs and glyphs must outlive the layout and stay unchanged.
    EquationLayout(const StyledText& runs, StyledGlyphs& glyphs);

    // Breaks the runs into lines no wider than width, in the device units of
    // the glyphs; can be repeated for another width.
    void breakLines(qreal width);

    const std::vector<LayoutLine>& lines() const { return lines_; }
    qreal height() const;  // of all lines
    qreal widestLine() const { return widest_; }
    std::int64_t length() const { return length_; }  // text positions in all

    // The line at y (the first or the last beyond the ends); -1 without lines.
    int lineAt(qreal y) const;
    // The line holding a text position (a paragraph break counts to the line before it).
    int lineOfPosition(std::int64_t position) const;

    // Draws line i with its top left corner at origin, in the painter's pen.
    void drawLine(QPainter& painter, int i, QPointF origin) const;
    // The text position nearest to x within line i.
    std::int64_t positionAt(int i, qreal x) const;
    // The x of a text position of line i, from the start of the line.
    qreal xOfPosition(int i, std::int64_t position) const;
    // The unbreakable unit around a text position (a term of the equation, a
    // word of the legend), as [first, second) text positions.
    std::pair<std::int64_t, std::int64_t> unitAt(std::int64_t position) const;

private:
    // Calls visit(run, text, firstPosition) for each run's part in line i.
    template <typename Visit>
    void forEachPiece(int i, Visit&& visit) const;

    const StyledText& runs_;
    StyledGlyphs& glyphs_;
    std::vector<RunPosition> breakPoints_;
    // The text positions of the break points and of the paragraph breaks.
    std::vector<std::int64_t> breakPositions_;
    std::vector<std::int64_t> paragraphEnds_;
    std::vector<LayoutLine> lines_;
    qreal widest_ = 0;
    std::int64_t length_ = 0;
};

// UTF-16 units of UTF-8 text.
std::int64_t Utf16Length(std::string_view utf8);

}  // namespace zv::gui
