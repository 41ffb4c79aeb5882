/*
 * Breaks the styled runs into lines and answers position queries over them. breakLines walks every
 * run once, gathering the text between break points into units whose widths come from the glyphs,
 * and places each unit on the current line or a new one. It records each line's run and text
 * positions, and the text positions of the break points and paragraph breaks. lineAt,
 * lineOfPosition and unitAt binary-search those records, while drawLine, positionAt and
 * xOfPosition walk one line's pieces again through forEachPiece. All queries reflect the last
 * breakLines call.
 */
#include "rich_text/equation_layout.h"

#include <QPainter>
#include <algorithm>

#include "io/text_encoding.h"

namespace zv::gui {

// Counts one unit for each byte that is not a continuation byte (10xxxxxx), and a second one for
// each lead byte of a four-byte sequence: "a€😀" (1 + 3 + 4 bytes) gives 1 + 1 + 2 = 4.
std::int64_t Utf16Length(std::string_view utf8)
{
    std::int64_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) ++units;  // a character starts here
        if (byte >= 0xF0) ++units;           // beyond the first plane: a surrogate pair
    }
    return units;
}

// The break points are found once here, so breakLines can be repeated for other widths without
// finding them again.
EquationLayout::EquationLayout(const StyledText& runs, StyledGlyphs& glyphs)
    : runs_(runs), glyphs_(glyphs), breakPoints_(LineBreakPoints(runs))
{
}

void EquationLayout::breakLines(qreal width)
{
    // A boundary inside the unit being placed: its place in the runs and how
    // far it lies from the unit's start.
    struct Boundary {
        RunPosition at;
        std::int64_t position = 0;
        qreal offset = 0;
    };
    // Everything is rebuilt, so a call for another width keeps nothing of the previous lines.
    lines_.clear();
    breakPositions_.clear();
    paragraphEnds_.clear();
    widest_ = 0;
    std::int64_t position = 0;
    qreal top = 0;
    LayoutLine line;
    // The first line starts a paragraph but gets no paragraph gap, because top starts at 0 and
    // startLine is not called for it.
    line.startsParagraph = true;
    qreal lineWidth = 0;
    bool lineHasContent = false;
    Boundary unitStart;
    qreal unitWidth = 0;
    bool unitHasContent = false;
    // Each entry's offset is the unit's width before that run starts; these are the only places
    // where an overlong unit may be split.
    std::vector<Boundary> innerRuns;  // the starts of the unit's runs after its first

    // Each finished line moves top down by one line height, and widest_ keeps the largest finished
    // width.
    const auto finishLine = [&](const Boundary& end, qreal finishedWidth) {
        line.end = end.at;
        line.endPosition = end.position;
        line.width = finishedWidth;
        line.top = top;
        lines_.push_back(line);
        widest_ = std::max(widest_, finishedWidth);
        top += glyphs_.lineHeight();
    };
    const auto startLine = [&](const Boundary& at, bool paragraph) {
        line = LayoutLine{};
        line.start = at.at;
        line.startPosition = at.position;
        line.startsParagraph = paragraph;
        if (paragraph) top += glyphs_.paragraphGap();
        lineWidth = 0;
        lineHasContent = false;
    };
    // A unit that does not fit after existing content moves whole to a new line that begins at the
    // unit's start. A unit on an empty line stays there even when it is too wide, and is then
    // split only at its inner run starts.
    const auto placeUnit = [&] {
        if (!unitHasContent) return;
        if (lineHasContent && lineWidth + unitWidth > width) {
            finishLine(unitStart, lineWidth);
            startLine(unitStart, false);
        }
        qreal lineStartInUnit = 0;
        if (!lineHasContent && unitWidth > width) {
            // Wider than a whole line: broken before those of its runs that would overflow.
            for (std::size_t j = 0; j < innerRuns.size(); ++j) {
                const qreal pieceEnd = j + 1 < innerRuns.size() ? innerRuns[j + 1].offset : unitWidth;
                // Breaks before piece j when the piece would end beyond width from the current
                // line's start, unless the line already begins there. With width 100, inner runs
                // at 60 and 130 and a unit width of 170, breaks fall at 60 and 130, giving lines
                // of 60, 70 and 40.
                if (pieceEnd - lineStartInUnit > width && innerRuns[j].offset > lineStartInUnit) {
                    finishLine(innerRuns[j], innerRuns[j].offset - lineStartInUnit);
                    startLine(innerRuns[j], false);
                    lineStartInUnit = innerRuns[j].offset;
                }
            }
        }
        // Only the part after the last inner break counts toward the line that stays open.
        lineWidth += unitWidth - lineStartInUnit;
        lineHasContent = true;
        unitHasContent = false;
        unitWidth = 0;
        innerRuns.clear();
    };

    std::size_t nextBreak = 0;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const StyledRun& run = runs_[i];
        const std::string_view text = run.text;
        std::size_t k = 0;
        while (k < text.size()) {
            const RunPosition here{i, k};
            // A paragraph break closes the unit and the line, even an empty one. It takes one text
            // position of its own and lies in no line: the line ends at the newline and the next
            // one starts after it.
            if (text[k] == '\n') {
                placeUnit();
                finishLine({here, position, 0}, lineWidth);
                paragraphEnds_.push_back(position);
                ++position;
                ++k;
                startLine({{i, k}, position, 0}, true);
                continue;
            }
            // Break points are met in order. Each piece is cut to end at the next break point in
            // its run, so the walk lands on it exactly.
            if (nextBreak < breakPoints_.size() && breakPoints_[nextBreak] == here) {
                placeUnit();
                breakPositions_.push_back(position);
                ++nextBreak;
            }
            // The first piece of a unit marks where the unit starts. A later piece that begins a
            // new run records that run's start for splitting.
            if (!unitHasContent) unitStart = {here, position, 0};
            else if (k == 0) innerRuns.push_back({here, position, unitWidth});
            // The piece goes on to the next break point or paragraph break in this run.
            std::size_t end = std::min(text.find('\n', k), text.size());
            if (nextBreak < breakPoints_.size() && breakPoints_[nextBreak].run == i)
                end = std::min(end, breakPoints_[nextBreak].offset);
            const std::string_view piece = text.substr(k, end - k);
            unitWidth += glyphs_.advance(run, piece);
            unitHasContent = true;
            position += Utf16Length(piece);
            k = end;
        }
    }
    // The last unit is placed, and the final paragraph end is recorded at the total length.
    placeUnit();
    paragraphEnds_.push_back(position);
    // The break that closes the last paragraph starts no further line.
    if (lineHasContent) finishLine({{runs_.size(), 0}, position, 0}, lineWidth);
    length_ = position;
}

// The last line's top plus one line height; 0 without lines.
qreal EquationLayout::height() const { return lines_.empty() ? 0 : lines_.back().top + glyphs_.lineHeight(); }

// upper_bound finds the first line whose top lies below y, and the line before it holds y. The
// result is clamped to 0 for a y above the first line; any y past the last top gives the last
// line.
int EquationLayout::lineAt(qreal y) const
{
    if (lines_.empty()) return -1;
    const auto after = std::upper_bound(lines_.begin(), lines_.end(), y,
                                        [](qreal value, const LayoutLine& l) { return value < l.top; });
    return std::max(0, int(after - lines_.begin()) - 1);
}

// A paragraph break at position p ends one line and the next line starts at p + 1, so p falls to
// the earlier line.
int EquationLayout::lineOfPosition(std::int64_t position) const
{
    if (lines_.empty()) return -1;
    const auto after =
        std::upper_bound(lines_.begin(), lines_.end(), position,
                         [](std::int64_t value, const LayoutLine& l) { return value < l.startPosition; });
    return std::max(0, int(after - lines_.begin()) - 1);
}

// lower_bound picks the first paragraph end at or after position, so a position on a break belongs
// to the paragraph that break ends. With ends {5, 12} and breaks {8}, position 9 gives the
// paragraph 6…12, narrowed to {8, 12}. A break point itself starts the unit after it. Positions
// past length_ give the empty range at length_.
std::pair<std::int64_t, std::int64_t> EquationLayout::unitAt(std::int64_t position) const
{
    // The paragraph: from just after the break before it to the break that ends it.
    const auto end = std::lower_bound(paragraphEnds_.begin(), paragraphEnds_.end(), position);
    if (end == paragraphEnds_.end()) return {length_, length_};
    std::int64_t first = end == paragraphEnds_.begin() ? 0 : *(end - 1) + 1;
    std::int64_t last = *end;
    // Within it, the break points on either side.
    const auto after = std::upper_bound(breakPositions_.begin(), breakPositions_.end(), position);
    if (after != breakPositions_.end() && *after < last) last = *after;
    if (after != breakPositions_.begin() && *(after - 1) > first) first = *(after - 1);
    return {first, last};
}

// Walks the runs from the line's start run to its end run, clipping the first to the start offset
// and the last to the end offset, clamped to the run's size. Empty parts are skipped, so a line
// ending at offset 0 of a run visits nothing of that run.
template <typename Visit>
void EquationLayout::forEachPiece(int i, Visit&& visit) const
{
    const LayoutLine& line = lines_[std::size_t(i)];
    std::int64_t position = line.startPosition;
    for (std::size_t r = line.start.run; r < runs_.size() && r <= line.end.run; ++r) {
        const std::string_view text = runs_[r].text;
        const std::size_t from = r == line.start.run ? line.start.offset : 0;
        const std::size_t to = r == line.end.run ? std::min(line.end.offset, text.size()) : text.size();
        if (from >= to) continue;
        const std::string_view piece = text.substr(from, to - from);
        visit(runs_[r], piece, position);
        position += Utf16Length(piece);
    }
}

// Only this line's glyphs are gathered. Each piece's advance moves x along, and the baseline lies
// one ascent below origin.
void EquationLayout::drawLine(QPainter& painter, int i, QPointF origin) const
{
    LineGlyphs glyphs;
    qreal x = origin.x();
    const qreal baseline = origin.y() + glyphs_.ascent();
    forEachPiece(i, [&](const StyledRun& run, std::string_view text, std::int64_t) {
        x += glyphs_.place(glyphs, run, text, x, baseline);
    });
    glyphs_.draw(painter, glyphs);
}

// Steps one code point at a time; the first character whose middle lies right of x gives its own
// position. With advances 10 and 10, x = 14 gives the second character. Past every middle, the
// line's end position is returned.
std::int64_t EquationLayout::positionAt(int i, qreal x) const
{
    std::int64_t found = -1;
    qreal left = 0;
    forEachPiece(i, [&](const StyledRun& run, std::string_view text, std::int64_t position) {
        for (std::size_t k = 0; k < text.size() && found < 0;) {
            const std::size_t start = k;
            NextUtf8CodePoint(text, k);
            const std::string_view character = text.substr(start, k - start);
            const qreal advance = glyphs_.advance(run, character);
            if (x < left + advance / 2) found = position;
            left += advance;
            position += Utf16Length(character);
        }
    });
    return found >= 0 ? found : lines_[std::size_t(i)].endPosition;
}

// Sums the advances of the characters before the first one at or past target. A target beyond the
// line gives the width of all its pieces.
qreal EquationLayout::xOfPosition(int i, std::int64_t target) const
{
    qreal x = 0;
    bool reached = false;
    forEachPiece(i, [&](const StyledRun& run, std::string_view text, std::int64_t position) {
        for (std::size_t k = 0; k < text.size() && !reached;) {
            if (position >= target) {
                reached = true;
                break;
            }
            const std::size_t start = k;
            NextUtf8CodePoint(text, k);
            const std::string_view character = text.substr(start, k - start);
            x += glyphs_.advance(run, character);
            position += Utf16Length(character);
        }
    });
    return x;
}

}  // namespace zv::gui
