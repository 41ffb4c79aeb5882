/*
 * Shows a shared results document as monospace lines, drawing from a cache that holds just the
 * visible columns of the visible lines. top_ and left_ are the position; updateScrollBars writes
 * them into the bars, scaling the vertical one past kScrollBarRange positions, and
 * scrollContentsBy reads a user's bar move back, with syncing_ telling the two apart. paintEvent
 * and visibleText refresh the cache through fetchVisibleLines first. Selection is a run of whole
 * lines from anchor_ to cursor_.
 */
#include "app/results_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <limits>

#include "app/app_texts.h"

namespace zv::gui {
namespace {

// value * numerator / denominator without overflow for any document size.
std::int64_t MulDiv(std::int64_t value, std::int64_t numerator, std::int64_t denominator)
{
    // A zero divisor gives 0. The 128-bit product is needed because top_ times 2^30 passes the
    // int64 range once top_ exceeds about 8.6e9.
    if (denominator <= 0) return 0;
    return std::int64_t(static_cast<__int128>(value) * numerator / denominator);
}

// Left padding in pixels before the first column, and the number of lines read per document call
// in selectedText.
constexpr int kMargin = 3;
constexpr std::int64_t kCopyChunk = 4096;

}  // namespace

ResultsView::ResultsView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("Vystup"));
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    // A fixed-pitch font makes every column charWidth_ pixels wide, as the column arithmetic
    // assumes.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    setFont(font);
    updateMetrics();
}

std::int64_t ResultsView::lineCount() const { return doc_ ? doc_->LineCount() : 0; }

void ResultsView::setDocument(std::shared_ptr<const ResultsDocument> doc)
{
    // A new document starts at the top with no selection; the same pointer keeps position and
    // selection, but the cache is still dropped since its lines may have grown.
    if (doc != doc_) {
        doc_ = std::move(doc);
        top_ = 0;
        left_ = 0;
        maxColumns_ = 0;
        anchor_ = cursor_ = 0;
        hasSelection_ = false;
    }
    cache_.clear();
    cacheFirst_ = 0;
    const std::int64_t count = lineCount();
    // Keeps cursor_ and anchor_ on real lines: with 5 lines, 9 becomes 4; an empty document gives
    // 0.
    cursor_ = std::clamp<std::int64_t>(cursor_, 0, std::max<std::int64_t>(0, count - 1));
    anchor_ = std::clamp<std::int64_t>(anchor_, 0, std::max<std::int64_t>(0, count - 1));
    if (count == 0) hasSelection_ = false;
    fetchVisibleLines();
    updateScrollBars();
    viewport()->update();
}

// Whole lines only: 100 px with 16 px lines gives 6; never below 1.
int ResultsView::visibleLineCount() const { return std::max(1, viewport()->height() / lineHeight_); }

int ResultsView::visibleColumnCount() const
{
    return std::max(1, (viewport()->width() - kMargin) / charWidth_);
}

// 100 lines with 6 visible give 94, the last full screen.
std::int64_t ResultsView::maxTop() const
{
    return std::max<std::int64_t>(0, lineCount() - visibleLineCount());
}

void ResultsView::updateMetrics()
{
    const QFontMetrics metrics(font());
    // At least 1, since the view divides by them.
    lineHeight_ = std::max(1, metrics.lineSpacing());
    charWidth_ = std::max(1, metrics.horizontalAdvance(QLatin1Char('M')));
    ascent_ = metrics.ascent();
}

void ResultsView::updateScrollBars()
{
    const std::int64_t highestTop = maxTop();
    // Past kScrollBarRange positions the bar covers 0..2^30 in proportion: highestTop 2^31 with 40
    // visible lines gives page step 20, and top_ 1000 the value 500.
    const bool scaled = highestTop > kScrollBarRange;
    const int visible = visibleLineCount();
    // setValue and setRange make scrollContentsBy run; syncing_ keeps it from reading top_ back
    // through the rounding of a scaled bar.
    syncing_ = true;
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, scaled ? kScrollBarRange : int(highestTop));
    vertical->setPageStep(scaled ? int(std::max<std::int64_t>(1, MulDiv(visible, kScrollBarRange, highestTop)))
                                 : visible);
    vertical->setSingleStep(1);
    top_ = std::clamp<std::int64_t>(top_, 0, highestTop);
    vertical->setValue(scaled ? int(MulDiv(top_, kScrollBarRange, highestTop)) : int(top_));

    QScrollBar* horizontal = horizontalScrollBar();
    const int columns = visibleColumnCount();
    // A longest line of 120 columns with 80 visible gives a maximum of 41.
    const int maxLeft = std::max(0, maxColumns_ - columns + 1);
    horizontal->setRange(0, maxLeft);
    horizontal->setPageStep(columns);
    horizontal->setSingleStep(1);
    left_ = std::clamp(left_, 0, maxLeft);
    horizontal->setValue(left_);
    syncing_ = false;
}

void ResultsView::setTop(std::int64_t top)
{
    top = std::clamp<std::int64_t>(top, 0, maxTop());
    if (top == top_) return;
    top_ = top;
    updateScrollBars();
    viewport()->update();
}

void ResultsView::setLeft(int left)
{
    // Bounded by the bar maximum, so left_ cannot pass the width known from fetched lines.
    left = std::clamp(left, 0, horizontalScrollBar()->maximum());
    if (left == left_) return;
    left_ = left;
    updateScrollBars();
    viewport()->update();
}

void ResultsView::scrollToLine(std::int64_t line) { setTop(line); }

void ResultsView::scrollContentsBy(int, int)
{
    // The position comes from the bar values, not dx and dy; scaled back, value 2^29 with
    // highestTop 2^31 gives top_ 2^30.
    if (!syncing_) {
        const std::int64_t highestTop = maxTop();
        const int value = verticalScrollBar()->value();
        top_ = highestTop > kScrollBarRange ? MulDiv(value, highestTop, kScrollBarRange) : value;
        left_ = horizontalScrollBar()->value();
    }
    viewport()->update();
}

void ResultsView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void ResultsView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        updateMetrics();
        updateScrollBars();
    }
}

void ResultsView::fetchVisibleLines()
{
    const std::int64_t count = lineCount();
    // One extra line and one extra column take in the partly shown last row and column; capping
    // first at count makes an empty document an empty range.
    const std::int64_t first = std::min(top_, count);
    const std::int64_t end = std::min(count, first + visibleLineCount() + 1);
    const int columns = visibleColumnCount() + 1;
    if (left_ != cacheLeft_ || columns != cacheColumns_) {
        // Another horizontal window: nothing fetched so far is of use.
        cache_.clear();
        cacheLeft_ = left_;
        cacheColumns_ = columns;
    }
    const std::int64_t oldFirst = cacheFirst_;
    const std::int64_t oldEnd = cacheFirst_ + std::int64_t(cache_.size());
    // Repeated paints at one position fetch nothing.
    if (first == oldFirst && end == oldEnd) return;

    // Only the visible columns of each line are fetched: a line of the
    // largest documents is hundreds of thousands of characters long.
    std::vector<QString> lines;
    lines.reserve(std::size_t(end - first));
    std::int64_t widest = maxColumns_;
    // Slices are appended as they arrive, so cache_[i] is line cacheFirst_ + i; a null document
    // fetches nothing.
    auto fetch = [&](std::int64_t from, std::int64_t to) {
        if (to > from && doc_)
            doc_->LineSlices(from, to - from, left_, columns, [&](std::string_view slice, std::int64_t length) {
                lines.push_back(QString::fromUtf8(slice.data(), qsizetype(slice.size())));
                widest = std::max(widest, length);
            });
    };
    // Overlapping lines are moved and only the rest fetched: cache 10..30 and new range 15..35
    // keep 15..30 and fetch 30..35.
    const std::int64_t keepFirst = std::max(first, oldFirst);
    const std::int64_t keepEnd = std::min(end, oldEnd);
    if (keepFirst < keepEnd) {
        fetch(first, keepFirst);
        for (std::int64_t i = keepFirst; i < keepEnd; ++i) lines.push_back(std::move(cache_[std::size_t(i - oldFirst)]));
        fetch(keepEnd, end);
    } else {
        fetch(first, end);
    }
    cache_ = std::move(lines);
    cacheFirst_ = first;

    if (widest > maxColumns_) {
        // maxColumns_ only grows here; a new document in setDocument resets it.
        maxColumns_ = int(std::min<std::int64_t>(widest, std::numeric_limits<int>::max() / 2));
        // The scroll bars may change the viewport: not from inside a paint.
        QTimer::singleShot(0, this, [this] { updateScrollBars(); });
    }
}

QStringList ResultsView::visibleText()
{
    // The extra cached line is cut off, so the list holds only rows fully on screen.
    fetchVisibleLines();
    QStringList text;
    const std::int64_t visibleEnd = top_ + visibleLineCount();
    for (std::size_t i = 0; i < cache_.size() && cacheFirst_ + std::int64_t(i) < visibleEnd; ++i) text << cache_[i];
    return text;
}

void ResultsView::paintEvent(QPaintEvent*)
{
    fetchVisibleLines();
    QPainter painter(viewport());
    painter.setFont(font());
    const QPalette& pal = palette();
    const std::int64_t selFirst = selectionFirst();
    const std::int64_t selLast = selectionLast();
    for (std::size_t i = 0; i < cache_.size(); ++i) {
        const std::int64_t line = cacheFirst_ + std::int64_t(i);
        const int y = int(line - top_) * lineHeight_;
        const QRect rect(0, y, viewport()->width(), lineHeight_);
        const bool selected = hasSelection_ && line >= selFirst && line <= selLast;
        if (selected) painter.fillRect(rect, pal.brush(QPalette::Highlight));
        painter.setPen(pal.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QString& text = cache_[i];
        if (!text.isEmpty()) painter.drawText(kMargin, y + ascent_, text);
        // The dotted cursor frame is drawn only while the view has keyboard focus.
        if (line == cursor_ && hasFocus()) {
            QPen pen(pal.color(selected ? QPalette::HighlightedText : QPalette::Text));
            pen.setStyle(Qt::DotLine);
            painter.setPen(pen);
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
    }
}

std::int64_t ResultsView::selectionFirst() const { return std::min(anchor_, cursor_); }
std::int64_t ResultsView::selectionLast() const { return std::max(anchor_, cursor_); }

// Clamps both ends, then scrolls the cursor end into view; an empty document is ignored.
void ResultsView::selectLines(std::int64_t anchor, std::int64_t cursor)
{
    const std::int64_t count = lineCount();
    if (count == 0) return;
    anchor_ = std::clamp<std::int64_t>(anchor, 0, count - 1);
    cursor_ = std::clamp<std::int64_t>(cursor, 0, count - 1);
    hasSelection_ = true;
    ensureCursorVisible();
    viewport()->update();
}

// Unlike selectLines, it leaves the scroll position alone.
void ResultsView::selectAll()
{
    const std::int64_t count = lineCount();
    if (count == 0) return;
    anchor_ = 0;
    cursor_ = count - 1;
    hasSelection_ = true;
    viewport()->update();
}

void ResultsView::clearSelection()
{
    hasSelection_ = false;
    viewport()->update();
}

bool ResultsView::selectedText(QString& text) const
{
    // No selection gives empty text and true, not a refusal.
    if (!hasSelection_ || !doc_) {
        text.clear();
        return true;
    }
    const std::int64_t first = selectionFirst();
    const std::int64_t count = selectionLast() - first + 1;
    // Every line takes at least its line break.
    if (count - 1 > copyLimit_) return false;
    std::string bytes;
    bool firstLine = true;
    bool tooBig = false;
    // Chunks of kCopyChunk lines let the loop stop after a chunk once tooBig is set; the callback
    // skips the rest of that chunk.
    for (std::int64_t from = first; from < first + count && !tooBig; from += kCopyChunk) {
        const std::int64_t n = std::min(kCopyChunk, first + count - from);
        doc_->Lines(from, n, [&](std::string_view line) {
            if (tooBig) return;
            if (!firstLine) bytes += '\n';
            firstLine = false;
            bytes.append(line);
            if (std::int64_t(bytes.size()) > copyLimit_) tooBig = true;
        });
    }
    if (tooBig) return false;
    text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    return true;
}

void ResultsView::copySelection()
{
    if (!hasSelection_) return;
    QString text;
    if (!selectedText(text)) {
        // A modal box; exec returns when the user dismisses it.
        QMessageBox box(QMessageBox::Information, ApplicationTitle(),
                        QStringLiteral("Vybraný text je příliš velký pro schránku. "
                                       "Uložte prosím mezivýsledky do souboru."),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("SelectionTooBig"));
        box.exec();
        return;
    }
    QApplication::clipboard()->setText(text);
}

void ResultsView::ensureCursorVisible()
{
    const int visible = visibleLineCount();
    // Scrolls no further than needed: top 10, 6 visible lines and cursor 20 give top 15.
    if (cursor_ < top_) setTop(cursor_);
    else if (cursor_ >= top_ + visible) setTop(cursor_ - visible + 1);
}

void ResultsView::moveCursorTo(std::int64_t line, bool extend)
{
    const std::int64_t count = lineCount();
    if (count == 0) return;
    line = std::clamp<std::int64_t>(line, 0, count - 1);
    if (extend) {
        // The anchor is taken only when a selection starts, so repeated Shift+Down grows one
        // range; a plain move collapses it and hides the selection.
        if (!hasSelection_) anchor_ = cursor_;
        hasSelection_ = true;
        cursor_ = line;
    } else {
        anchor_ = cursor_ = line;
        hasSelection_ = false;
    }
    ensureCursorVisible();
    viewport()->update();
}

void ResultsView::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Copy) {
        copySelection();
        return;
    }
    if (event == QKeySequence::SelectAll) {
        selectAll();
        return;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    // One line fewer than visible, so one line of the previous screen stays in view.
    const int page = std::max(1, visibleLineCount() - 1);
    switch (event->key()) {
    case Qt::Key_Up: moveCursorTo(cursor_ - 1, shift); break;
    case Qt::Key_Down: moveCursorTo(cursor_ + 1, shift); break;
    case Qt::Key_PageUp: moveCursorTo(cursor_ - page, shift); break;
    case Qt::Key_PageDown: moveCursorTo(cursor_ + page, shift); break;
    // Home and End scroll to the first or last column; with Control they move the cursor to the
    // first or last line.
    case Qt::Key_Home:
        if (control) moveCursorTo(0, shift);
        else setLeft(0);
        break;
    case Qt::Key_End:
        if (control) moveCursorTo(lineCount() - 1, shift);
        else setLeft(horizontalScrollBar()->maximum());
        break;
    case Qt::Key_Left: setLeft(left_ - (control ? visibleColumnCount() : 1)); break;
    case Qt::Key_Right: setLeft(left_ + (control ? visibleColumnCount() : 1)); break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    event->accept();
}

std::int64_t ResultsView::lineAt(int y) const
{
    // Floor division for points above the viewport: with 16 px lines, y -1 and -16 give row -1,
    // and y -17 gives -2.
    const int row = y >= 0 ? y / lineHeight_ : -1 - (-y - 1) / lineHeight_;
    return top_ + row;
}

void ResultsView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || lineCount() == 0) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const std::int64_t line = std::clamp<std::int64_t>(lineAt(event->position().toPoint().y()), 0, lineCount() - 1);
    if (event->modifiers() & Qt::ShiftModifier) {
        moveCursorTo(line, true);
    } else {
        // A plain click selects the clicked line, whereas moveCursorTo without extend hides the
        // selection.
        anchor_ = cursor_ = line;
        hasSelection_ = true;
        viewport()->update();
    }
}

void ResultsView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || lineCount() == 0) return;
    const int y = event->position().toPoint().y();
    // Dragging past an edge scrolls one line per move event; the clamped y extends the selection
    // to the edge row.
    if (y < 0) setTop(top_ - 1);
    else if (y >= viewport()->height()) setTop(top_ + 1);
    moveCursorTo(lineAt(std::clamp(y, 0, viewport()->height() - 1)), true);
}

void ResultsView::wheelEvent(QWheelEvent* event)
{
    QPoint delta = event->angleDelta();
    // Shift turns a vertical wheel into sideways scrolling.
    if (event->modifiers() & Qt::ShiftModifier) delta = QPoint(delta.y(), delta.x());
    // Three lines or columns a notch of 120.
    wheelRemainder_ += delta.y();
    // Remainders keep small steps from fine-grained wheels: a delta of 50 scrolls one line and
    // keeps 10; -50 gives -1, keeping -10. Positive deltas move toward the start.
    const int lines = wheelRemainder_ / 40;
    wheelRemainder_ -= lines * 40;
    if (lines != 0) setTop(top_ - lines);
    wheelRemainderX_ += delta.x();
    const int columns = wheelRemainderX_ / 40;
    wheelRemainderX_ -= columns * 40;
    if (columns != 0) setLeft(left_ - columns);
    event->accept();
}

void ResultsView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    // Copy is enabled only with a selection, and Select all only when there are lines.
    QAction* copy = menu.addAction(QStringLiteral("&Kopírovat"), this, &ResultsView::copySelection);
    copy->setEnabled(hasSelection_);
    QAction* all = menu.addAction(QStringLiteral("Vybrat &vše"), this, &ResultsView::selectAll);
    all->setEnabled(lineCount() > 0);
    menu.exec(event->globalPos());
}

}  // namespace zv::gui
