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

#include "app/app_texts.h"

namespace zv::gui {
namespace {

// value * numerator / denominator without overflow for any document size.
std::int64_t MulDiv(std::int64_t value, std::int64_t numerator, std::int64_t denominator)
{
    if (denominator <= 0) return 0;
    return std::int64_t(static_cast<__int128>(value) * numerator / denominator);
}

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
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    setFont(font);
    UpdateMetrics();
}

std::int64_t ResultsView::LineCount() const { return doc_ ? doc_->LineCount() : 0; }

void ResultsView::SetDocument(std::shared_ptr<const ResultsDocument> doc)
{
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
    const std::int64_t count = LineCount();
    cursor_ = std::clamp<std::int64_t>(cursor_, 0, std::max<std::int64_t>(0, count - 1));
    anchor_ = std::clamp<std::int64_t>(anchor_, 0, std::max<std::int64_t>(0, count - 1));
    if (count == 0) hasSelection_ = false;
    FetchVisibleLines();
    UpdateScrollBars();
    viewport()->update();
}

int ResultsView::VisibleLineCount() const { return std::max(1, viewport()->height() / lineHeight_); }

int ResultsView::VisibleColumnCount() const
{
    return std::max(1, (viewport()->width() - kMargin) / charWidth_);
}

std::int64_t ResultsView::MaxTop() const
{
    return std::max<std::int64_t>(0, LineCount() - VisibleLineCount());
}

void ResultsView::UpdateMetrics()
{
    const QFontMetrics metrics(font());
    lineHeight_ = std::max(1, metrics.lineSpacing());
    charWidth_ = std::max(1, metrics.horizontalAdvance(QLatin1Char('M')));
    ascent_ = metrics.ascent();
}

void ResultsView::UpdateScrollBars()
{
    const std::int64_t maxTop = MaxTop();
    const bool scaled = maxTop > kScrollBarRange;
    const int visible = VisibleLineCount();
    syncing_ = true;
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, scaled ? kScrollBarRange : int(maxTop));
    vertical->setPageStep(scaled ? int(std::max<std::int64_t>(1, MulDiv(visible, kScrollBarRange, maxTop))) : visible);
    vertical->setSingleStep(1);
    top_ = std::clamp<std::int64_t>(top_, 0, maxTop);
    vertical->setValue(scaled ? int(MulDiv(top_, kScrollBarRange, maxTop)) : int(top_));

    QScrollBar* horizontal = horizontalScrollBar();
    const int columns = VisibleColumnCount();
    const int maxLeft = std::max(0, maxColumns_ - columns + 1);
    horizontal->setRange(0, maxLeft);
    horizontal->setPageStep(columns);
    horizontal->setSingleStep(1);
    left_ = std::clamp(left_, 0, maxLeft);
    horizontal->setValue(left_);
    syncing_ = false;
}

void ResultsView::SetTop(std::int64_t top)
{
    top = std::clamp<std::int64_t>(top, 0, MaxTop());
    if (top == top_) return;
    top_ = top;
    UpdateScrollBars();
    viewport()->update();
}

void ResultsView::SetLeft(int left)
{
    left = std::clamp(left, 0, horizontalScrollBar()->maximum());
    if (left == left_) return;
    left_ = left;
    UpdateScrollBars();
    viewport()->update();
}

void ResultsView::ScrollToLine(std::int64_t line) { SetTop(line); }

void ResultsView::scrollContentsBy(int, int)
{
    if (!syncing_) {
        const std::int64_t maxTop = MaxTop();
        const int value = verticalScrollBar()->value();
        top_ = maxTop > kScrollBarRange ? MulDiv(value, maxTop, kScrollBarRange) : value;
        left_ = horizontalScrollBar()->value();
    }
    viewport()->update();
}

void ResultsView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void ResultsView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        UpdateMetrics();
        UpdateScrollBars();
    }
}

void ResultsView::FetchVisibleLines()
{
    const std::int64_t count = LineCount();
    const std::int64_t first = std::min(top_, count);
    const std::int64_t end = std::min(count, first + VisibleLineCount() + 1);
    const std::int64_t oldFirst = cacheFirst_;
    const std::int64_t oldEnd = cacheFirst_ + std::int64_t(cache_.size());
    if (first == oldFirst && end == oldEnd) return;

    std::vector<QString> lines;
    lines.reserve(std::size_t(end - first));
    auto fetch = [&](std::int64_t from, std::int64_t to) {
        if (to > from && doc_)
            doc_->Lines(from, to - from, [&](std::string_view line) {
                lines.push_back(QString::fromUtf8(line.data(), qsizetype(line.size())));
            });
    };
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

    int widest = maxColumns_;
    for (const QString& line : cache_) widest = std::max(widest, int(line.size()));
    if (widest > maxColumns_) {
        maxColumns_ = widest;
        // The scroll bars may change the viewport: not from inside a paint.
        QTimer::singleShot(0, this, [this] { UpdateScrollBars(); });
    }
}

void ResultsView::paintEvent(QPaintEvent*)
{
    FetchVisibleLines();
    QPainter painter(viewport());
    painter.setFont(font());
    const QPalette& pal = palette();
    const int columns = VisibleColumnCount() + 1;
    const std::int64_t selFirst = SelectionFirst();
    const std::int64_t selLast = SelectionLast();
    for (std::size_t i = 0; i < cache_.size(); ++i) {
        const std::int64_t line = cacheFirst_ + std::int64_t(i);
        const int y = int(line - top_) * lineHeight_;
        const QRect rect(0, y, viewport()->width(), lineHeight_);
        const bool selected = hasSelection_ && line >= selFirst && line <= selLast;
        if (selected) painter.fillRect(rect, pal.brush(QPalette::Highlight));
        painter.setPen(pal.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QString& text = cache_[i];
        if (left_ < text.size()) painter.drawText(kMargin, y + ascent_, text.mid(left_, columns));
        if (line == cursor_ && hasFocus()) {
            QPen pen(pal.color(selected ? QPalette::HighlightedText : QPalette::Text));
            pen.setStyle(Qt::DotLine);
            painter.setPen(pen);
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
    }
}

std::int64_t ResultsView::SelectionFirst() const { return std::min(anchor_, cursor_); }
std::int64_t ResultsView::SelectionLast() const { return std::max(anchor_, cursor_); }

void ResultsView::SelectLines(std::int64_t anchor, std::int64_t cursor)
{
    const std::int64_t count = LineCount();
    if (count == 0) return;
    anchor_ = std::clamp<std::int64_t>(anchor, 0, count - 1);
    cursor_ = std::clamp<std::int64_t>(cursor, 0, count - 1);
    hasSelection_ = true;
    EnsureCursorVisible();
    viewport()->update();
}

void ResultsView::SelectAll()
{
    const std::int64_t count = LineCount();
    if (count == 0) return;
    anchor_ = 0;
    cursor_ = count - 1;
    hasSelection_ = true;
    viewport()->update();
}

void ResultsView::ClearSelection()
{
    hasSelection_ = false;
    viewport()->update();
}

bool ResultsView::SelectedText(QString& text) const
{
    if (!hasSelection_ || !doc_) {
        text.clear();
        return true;
    }
    const std::int64_t first = SelectionFirst();
    const std::int64_t count = SelectionLast() - first + 1;
    // Every line takes at least its line break.
    if (count - 1 > copyLimit_) return false;
    std::string bytes;
    bool firstLine = true;
    bool tooBig = false;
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

void ResultsView::CopySelection()
{
    if (!hasSelection_) return;
    QString text;
    if (!SelectedText(text)) {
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

void ResultsView::EnsureCursorVisible()
{
    const int visible = VisibleLineCount();
    if (cursor_ < top_) SetTop(cursor_);
    else if (cursor_ >= top_ + visible) SetTop(cursor_ - visible + 1);
}

void ResultsView::MoveCursorTo(std::int64_t line, bool extend)
{
    const std::int64_t count = LineCount();
    if (count == 0) return;
    line = std::clamp<std::int64_t>(line, 0, count - 1);
    if (extend) {
        if (!hasSelection_) anchor_ = cursor_;
        hasSelection_ = true;
        cursor_ = line;
    } else {
        anchor_ = cursor_ = line;
        hasSelection_ = false;
    }
    EnsureCursorVisible();
    viewport()->update();
}

void ResultsView::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Copy) {
        CopySelection();
        return;
    }
    if (event == QKeySequence::SelectAll) {
        SelectAll();
        return;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const int page = std::max(1, VisibleLineCount() - 1);
    switch (event->key()) {
    case Qt::Key_Up: MoveCursorTo(cursor_ - 1, shift); break;
    case Qt::Key_Down: MoveCursorTo(cursor_ + 1, shift); break;
    case Qt::Key_PageUp: MoveCursorTo(cursor_ - page, shift); break;
    case Qt::Key_PageDown: MoveCursorTo(cursor_ + page, shift); break;
    case Qt::Key_Home:
        if (control) MoveCursorTo(0, shift);
        else SetLeft(0);
        break;
    case Qt::Key_End:
        if (control) MoveCursorTo(LineCount() - 1, shift);
        else SetLeft(horizontalScrollBar()->maximum());
        break;
    case Qt::Key_Left: SetLeft(left_ - (control ? VisibleColumnCount() : 1)); break;
    case Qt::Key_Right: SetLeft(left_ + (control ? VisibleColumnCount() : 1)); break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    event->accept();
}

std::int64_t ResultsView::LineAt(int y) const
{
    const int row = y >= 0 ? y / lineHeight_ : -1 - (-y - 1) / lineHeight_;
    return top_ + row;
}

void ResultsView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || LineCount() == 0) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const std::int64_t line = std::clamp<std::int64_t>(LineAt(event->position().toPoint().y()), 0, LineCount() - 1);
    if (event->modifiers() & Qt::ShiftModifier) {
        MoveCursorTo(line, true);
    } else {
        anchor_ = cursor_ = line;
        hasSelection_ = true;
        viewport()->update();
    }
}

void ResultsView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || LineCount() == 0) return;
    const int y = event->position().toPoint().y();
    if (y < 0) SetTop(top_ - 1);
    else if (y >= viewport()->height()) SetTop(top_ + 1);
    MoveCursorTo(LineAt(std::clamp(y, 0, viewport()->height() - 1)), true);
}

void ResultsView::wheelEvent(QWheelEvent* event)
{
    QPoint delta = event->angleDelta();
    if (event->modifiers() & Qt::ShiftModifier) delta = QPoint(delta.y(), delta.x());
    // Three lines or columns a notch of 120.
    wheelRemainder_ += delta.y();
    const int lines = wheelRemainder_ / 40;
    wheelRemainder_ -= lines * 40;
    if (lines != 0) SetTop(top_ - lines);
    wheelRemainderX_ += delta.x();
    const int columns = wheelRemainderX_ / 40;
    wheelRemainderX_ -= columns * 40;
    if (columns != 0) SetLeft(left_ - columns);
    event->accept();
}

void ResultsView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("&Kopírovat"), this, &ResultsView::CopySelection);
    copy->setEnabled(hasSelection_);
    QAction* all = menu.addAction(QStringLiteral("Vybrat &vše"), this, &ResultsView::SelectAll);
    all->setEnabled(LineCount() > 0);
    menu.exec(event->globalPos());
}

}  // namespace zv::gui
