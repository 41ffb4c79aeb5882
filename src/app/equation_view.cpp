/*
 * A read-only scroll area that lays out styled runs, paints only the visible lines with selection
 * and cursor, and turns mouse and keys into text positions. layout() builds the glyph source once
 * and the line layout on demand, and breaks lines again whenever the viewport width changes.
 * setRuns drops the layout and resets selection and scrolling. Keys, mouse and the auto-scroll
 * timer all move the cursor through moveCursor, which clamps it, scrolls it into view and
 * repaints. The copy actions take their data from selectedRuns, which gives the whole text when
 * nothing is selected.
 */
#include "app/equation_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "gui_support/text_conversions.h"
#include "rich_text/equation_layout.h"
#include "rich_text/styled_glyphs.h"
#include "rich_text/text_document.h"
#include "rtf/html_writer.h"
#include "rtf/latex_text.h"
#include "rtf/rtf_styled.h"
#include "rtf/unicode_text.h"

namespace zv::gui {
namespace {

// Room around the text, as a text edit keeps.
constexpr int kMargin = 4;
// Each tick of autoScroll_ at this interval scrolls one single step and moves the cursor to the
// pointer again.
constexpr int kAutoScrollMs = 50;

// QClipboard::setMimeData takes ownership of the returned object, so callers hand it over and
// never delete it.
QMimeData* TextMimeData(const StyledText& runs)
{
    auto* data = new QMimeData;
    data->setHtml(FromUtf8(WriteHtml(runs, kEquationDocumentTitle)));
    data->setText(FromUtf8(UnicodeText(runs)));
    return data;
}

}  // namespace

EquationView::EquationView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("Editace"));
    setFocusPolicy(Qt::StrongFocus);
    setFont(equationFont());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // With the vertical bar always shown, the viewport width does not depend on the content
    // height, so showing or hiding that bar cannot change the line breaks.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);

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
    connect(selectAllAction_, &QAction::triggered, this, &EquationView::selectAll);
}

// Defined here, where EquationLayout and StyledGlyphs are complete types, so the unique_ptr
// members can delete them.
EquationView::~EquationView() = default;

QFont EquationView::equationFont() { return EquationFont(); }

void EquationView::setRuns(StyledText runs)
{
    // The old layout is dropped before runs_ changes, and updateScrollBars then builds a fresh one
    // for the new runs.
    invalidateLayout();
    runs_ = std::move(runs);
    anchor_ = cursor_ = 0;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
}

QString EquationView::toPlainText() const { return FromUtf8(PlainText(runs_)); }

EquationLayout& EquationView::layout()
{
    // The width is at least 1: a 6 px viewport gives 6 − 8 = −2, which is raised to 1.
    const int width = std::max(1, viewport()->width() - 2 * kMargin);
    // Glyphs survive invalidateLayout and are made once per view, while the layout is rebuilt for
    // each new set of runs.
    if (!glyphs_) glyphs_ = std::make_unique<StyledGlyphs>(equationFont(), viewport());
    if (!layout_) layout_ = std::make_unique<EquationLayout>(runs_, *glyphs_);
    // A fresh layout comes with layoutWidth_ at −1, so its lines are always broken once before
    // use.
    if (layoutWidth_ != width) {
        layout_->breakLines(width);
        layoutWidth_ = width;
    }
    return *layout_;
}

void EquationView::invalidateLayout()
{
    layout_.reset();
    layoutWidth_ = -1;
}

void EquationView::updateScrollBars()
{
    EquationLayout& lines = layout();
    // The range is the content height plus both margins minus the viewport height, never below 0.
    // A height of 1000.2 gives 1001 + 8 = 1009, so a 300 px viewport scrolls over 0..709.
    const int height = int(std::ceil(lines.height())) + 2 * kMargin;
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, std::max(0, height - viewport()->height()));
    vertical->setPageStep(viewport()->height());
    vertical->setSingleStep(std::max(1, int(glyphs_->lineHeight())));
    // Only a term wider than the whole view reaches beyond its width.
    const int width = int(std::ceil(lines.widestLine())) + 2 * kMargin;
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, width - viewport()->width()));
    horizontal->setPageStep(viewport()->width());
    horizontal->setSingleStep(std::max(1, int(glyphs_->lineHeight())));
}

QPointF EquationView::contentOrigin() const
{
    // Viewport coordinates of the content's top-left corner; subtracting it from a viewport point
    // gives content coordinates, as positionAt does.
    return QPointF(kMargin - horizontalScrollBar()->value(), kMargin - verticalScrollBar()->value());
}

void EquationView::paintEvent(QPaintEvent* event)
{
    EquationLayout& lines = layout();
    if (lines.lines().empty()) return;
    QPainter painter(viewport());
    const QPointF origin = contentOrigin();
    const QRect area = event->rect();
    const std::int64_t from = selectionStart();
    const std::int64_t to = selectionEnd();
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    // Drawing starts at the line under the exposed rect's top and stops at the first line that
    // begins below its bottom. A negative lineAt result runs no iteration.
    for (int i = lines.lineAt(area.top() - origin.y()); i >= 0 && i < int(lines.lines().size()); ++i) {
        const LayoutLine& line = lines.lines()[std::size_t(i)];
        const QPointF topLeft = origin + QPointF(0, line.top);
        if (topLeft.y() > area.bottom()) break;
        painter.setPen(palette().color(group, QPalette::Text));
        lines.drawLine(painter, i, topLeft);
        // A selected paragraph break shows as a little room after the line.
        const bool endsParagraph =
            i + 1 == int(lines.lines().size()) || lines.lines()[std::size_t(i) + 1].startsParagraph;
        // The paragraph break takes one position, so a line that ends a paragraph counts as
        // selected when only that break is selected.
        const std::int64_t lineEnd = line.endPosition + (endsParagraph ? 1 : 0);
        if (from < lineEnd && to > line.startPosition) {
            const qreal left = from <= line.startPosition ? 0 : lines.xOfPosition(i, from);
            // A selection reaching past the break extends a third of a line height beyond the
            // text. One ending at the line's end stops at the line width. Otherwise it stops at
            // the x of the selection end.
            const qreal right = to >= lineEnd            ? line.width + glyphs_->lineHeight() / 3
                                : to >= line.endPosition ? line.width
                                                         : lines.xOfPosition(i, to);
            const QRectF selected(topLeft.x() + left, topLeft.y(), right - left, glyphs_->lineHeight());
            painter.fillRect(selected, palette().brush(group, QPalette::Highlight));
            // The line is drawn a second time in the highlighted text colour, clipped to the
            // highlight, so that only the selected glyphs change colour.
            painter.save();
            painter.setClipRect(selected);
            painter.setPen(palette().color(group, QPalette::HighlightedText));
            lines.drawLine(painter, i, topLeft);
            painter.restore();
        }
        if (hasFocus() && !hasSelection() && cursor_ >= line.startPosition && cursor_ <= line.endPosition &&
            lines.lineOfPosition(cursor_) == i) {
            const qreal x = topLeft.x() + lines.xOfPosition(i, cursor_);
            painter.fillRect(QRectF(x, topLeft.y(), 1, glyphs_->lineHeight()), palette().color(group, QPalette::Text));
        }
    }
}

void EquationView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Lines are broken again for the new width when next needed.
    updateScrollBars();
}

// Painting reads the scroll offsets through contentOrigin, so a repaint is all that scrolling
// needs.
void EquationView::scrollContentsBy(int, int) { viewport()->update(); }

std::int64_t EquationView::positionAt(QPoint point)
{
    EquationLayout& lines = layout();
    const QPointF inContent = QPointF(point) - contentOrigin();
    const int i = lines.lineAt(inContent.y());
    if (i < 0) return 0;
    // Points above the text map to 0, and points below the last line's bottom map to the text's
    // length.
    if (inContent.y() < 0) return 0;
    const LayoutLine& line = lines.lines()[std::size_t(i)];
    if (inContent.y() > line.top + glyphs_->lineHeight() && i + 1 == int(lines.lines().size())) return lines.length();
    return lines.positionAt(i, inContent.x());
}

void EquationView::setSelection(std::int64_t anchor, std::int64_t cursor)
{
    const std::int64_t length = layout().length();
    // Both ends are clamped to 0..length: with length 40, setSelection(-5, 1000) selects 0..40.
    // Unlike moveCursor, this does not scroll.
    anchor_ = std::clamp<std::int64_t>(anchor, 0, length);
    cursor_ = std::clamp<std::int64_t>(cursor, 0, length);
    viewport()->update();
}

void EquationView::selectAll() { setSelection(0, layout().length()); }

StyledText EquationView::selectedRuns() const
{
    if (!hasSelection()) return runs_;
    return RunsBetween(runs_, int(selectionStart()), int(selectionEnd()));
}

int EquationView::lineCount() { return int(layout().lines().size()); }

QString EquationView::lineText(int line)
{
    // at() throws std::out_of_range for a line number outside the layout. The text excludes the
    // paragraph break.
    const LayoutLine& l = layout().lines().at(std::size_t(line));
    StyledText part = RunsBetween(runs_, int(l.startPosition), int(l.endPosition));
    return FromUtf8(PlainText(part));
}

void EquationView::moveCursor(std::int64_t position, bool extend)
{
    cursor_ = std::clamp<std::int64_t>(position, 0, layout().length());
    // Without extend, the anchor follows the cursor and the selection collapses.
    if (!extend) anchor_ = cursor_;
    ensureCursorVisible();
    viewport()->update();
}

void EquationView::moveCursorByLines(int count, bool extend)
{
    EquationLayout& lines = layout();
    const int from = lines.lineOfPosition(cursor_);
    if (from < 0) return;
    const int to = std::clamp(from + count, 0, int(lines.lines().size()) - 1);
    if (to == from) {
        moveCursor(count < 0 ? 0 : lines.length(), extend);
        return;
    }
    moveCursor(lines.positionAt(to, lines.xOfPosition(from, cursor_)), extend);
}

void EquationView::ensureCursorVisible()
{
    EquationLayout& lines = layout();
    const int i = lines.lineOfPosition(cursor_);
    if (i < 0) return;
    const LayoutLine& line = lines.lines()[std::size_t(i)];
    QScrollBar* vertical = verticalScrollBar();
    // Scroll values are content coordinates including the margin. If the line is taller than the
    // viewport, the bottom check runs last and wins.
    const int top = int(line.top) + kMargin;
    const int bottom = int(std::ceil(line.top + glyphs_->lineHeight())) + kMargin;
    if (top < vertical->value()) vertical->setValue(top);
    if (bottom > vertical->value() + viewport()->height()) vertical->setValue(bottom - viewport()->height());
    QScrollBar* horizontal = horizontalScrollBar();
    const int x = int(lines.xOfPosition(i, cursor_)) + kMargin;
    if (x < horizontal->value()) horizontal->setValue(x);
    if (x > horizontal->value() + viewport()->width()) horizontal->setValue(x - viewport()->width());
}

void EquationView::copyAsText()
{
    // With no equation, the clipboard is left as it was.
    if (!hasEquation()) return;
    QApplication::clipboard()->setMimeData(TextMimeData(selectedRuns()));
}

void EquationView::copyAsLatex()
{
    if (!hasEquation()) return;
    QApplication::clipboard()->setText(FromUtf8(LatexMath(selectedRuns())));
}

void EquationView::offerSelection()
{
    QClipboard* clipboard = QApplication::clipboard();
    // This applies only where the platform has a selection clipboard, and only when something is
    // selected.
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setMimeData(TextMimeData(selectedRuns()), QClipboard::Selection);
}

void EquationView::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+C copies the whole equation when nothing is selected.
    if (event == QKeySequence::Copy) {
        copyAsText();
        event->accept();
        return;
    }
    if (event == QKeySequence::SelectAll) {
        selectAll();
        event->accept();
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool wholeText = event->modifiers() & Qt::ControlModifier;
    EquationLayout& lines = layout();
    const int line = lines.lineOfPosition(cursor_);
    // This is one line less than a full view, at least 1: a 300 px viewport with 20 px lines gives
    // 15 − 1 = 14.
    const int pageLines = std::max(1, int(viewport()->height() / std::max<qreal>(1, glyphs_->lineHeight())) - 1);
    switch (event->key()) {
    case Qt::Key_Left: moveCursor(cursor_ - 1, extend); break;
    case Qt::Key_Right: moveCursor(cursor_ + 1, extend); break;
    case Qt::Key_Up: moveCursorByLines(-1, extend); break;
    case Qt::Key_Down: moveCursorByLines(1, extend); break;
    case Qt::Key_PageUp: moveCursorByLines(-pageLines, extend); break;
    case Qt::Key_PageDown: moveCursorByLines(pageLines, extend); break;
    case Qt::Key_Home:
        // Ctrl, or a cursor on no line, sends Home to the text's start and End to its end.
        moveCursor(wholeText || line < 0 ? 0 : lines.lines()[std::size_t(line)].startPosition, extend);
        break;
    case Qt::Key_End:
        moveCursor(wholeText || line < 0 ? lines.length() : lines.lines()[std::size_t(line)].endPosition, extend);
        break;
    // Unhandled keys go to the base class and are not accepted here.
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    event->accept();
}

void EquationView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    selecting_ = true;
    lastMouse_ = event->position().toPoint();
    // Shift extends from the existing anchor instead of starting a new selection.
    moveCursor(positionAt(lastMouse_), event->modifiers() & Qt::ShiftModifier);
}

void EquationView::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging counts only after a left press on this view, while the left button is still held.
    if (!selecting_ || !(event->buttons() & Qt::LeftButton)) return;
    lastMouse_ = event->position().toPoint();
    moveCursor(positionAt(lastMouse_), true);
    // Beyond the view the text keeps scrolling while the button is held.
    if (viewport()->rect().contains(lastMouse_)) autoScroll_.stop();
    else if (!autoScroll_.isActive()) autoScroll_.start(kAutoScrollMs, this);
}

void EquationView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !selecting_) return;
    selecting_ = false;
    autoScroll_.stop();
    // The finished mouse selection goes to the selection clipboard.
    offerSelection();
}

void EquationView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    // unitAt gives the range of the unit under the pointer, which becomes anchor and cursor.
    const auto [first, last] = layout().unitAt(positionAt(event->position().toPoint()));
    setSelection(first, last);
    offerSelection();
}

void EquationView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != autoScroll_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    QScrollBar* vertical = verticalScrollBar();
    // Only vertical scrolling is automatic. QScrollBar clamps the new value to its range, and then
    // the cursor follows the pointer into the newly shown text.
    if (lastMouse_.y() < 0) vertical->setValue(vertical->value() - vertical->singleStep());
    if (lastMouse_.y() > viewport()->height()) vertical->setValue(vertical->value() + vertical->singleStep());
    moveCursor(positionAt(lastMouse_), true);
}

void EquationView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The repaint shows or hides the cursor and switches the palette group used for colours.
    viewport()->update();
}

void EquationView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

QMenu* EquationView::createContextMenu()
{
    const bool enabled = hasEquation();
    // Enablement is refreshed each time, since the runs may have changed since the last menu.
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
    // The actions belong to the view, not to the menu, so deleting the menu leaves them intact.
    delete menu;
}

}  // namespace zv::gui
