// The equation view "Editace": a read-only view of the equation's styled
// runs, with the modified flag that the unsaved-equation prompt reads. It
// lays the runs out itself, breaking lines only between the equation's
// terms, and paints just the visible lines, so the largest equation (over
// half a million runs) shows at once. The text can be selected with the
// mouse (a double click takes one term) and the keyboard; copying puts the
// selection, or the whole equation when nothing is selected, on the
// clipboard as rich text and Unicode text, or as LaTeX.
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QPoint>
#include <algorithm>
#include <cstdint>
#include <memory>

#include "rtf/styled_run.h"

class QAction;
class QMenu;

namespace zv::gui {

class EquationLayout;
class StyledGlyphs;

class EquationView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit EquationView(QWidget* parent = nullptr);
    ~EquationView() override;

    // Replaces the content; the modified flag is left to the caller.
    void setRuns(StyledText runs);
    const StyledText& runs() const { return runs_; }
    bool hasEquation() const { return !runs_.empty(); }
    // The text, paragraphs separated by "\n".
    QString toPlainText() const;

    // The selection, in text positions: UTF-16 units, one for a paragraph
    // break. The anchor stays, the cursor moves.
    void setSelection(std::int64_t anchor, std::int64_t cursor);
    void selectAll();
    bool hasSelection() const { return anchor_ != cursor_; }
    std::int64_t selectionStart() const { return std::min(anchor_, cursor_); }
    std::int64_t selectionEnd() const { return std::max(anchor_, cursor_); }
    // The selected part of the runs; all of them when nothing is selected.
    StyledText selectedRuns() const;

    // The lines as the view breaks them at its width, and the text of one.
    int lineCount();
    QString lineText(int line);

    bool isModified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }

    // Arial 12 pt, as the equation document declares.
    static QFont equationFont();

    // The menu the right mouse button opens; the caller deletes it.
    QMenu* createContextMenu();

public slots:
    // HTML for word processors and Unicode text ("J = k₂₁₀(a₁²a₂ − …)").
    void copyAsText();
    // LaTeX math, one line per paragraph.
    void copyAsLatex();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // The layout for the viewport's present width, made when first needed.
    EquationLayout& layout();
    void invalidateLayout();
    void updateScrollBars();
    QPointF contentOrigin() const;
    std::int64_t positionAt(QPoint point);
    void moveCursor(std::int64_t position, bool extend);
    void moveCursorByLines(int lines, bool extend);
    void ensureCursorVisible();
    // The selection for the X11 selection clipboard, after a mouse selection.
    void offerSelection();

    StyledText runs_;
    std::unique_ptr<StyledGlyphs> glyphs_;
    std::unique_ptr<EquationLayout> layout_;
    int layoutWidth_ = -1;  // the width layout_ was broken at

    std::int64_t anchor_ = 0;
    std::int64_t cursor_ = 0;
    bool selecting_ = false;  // the left button is down on the text
    QPoint lastMouse_;
    QBasicTimer autoScroll_;
    bool modified_ = false;

    QAction* copyAction_;
    QAction* copyLatexAction_;
    QAction* selectAllAction_;
};

}  // namespace zv::gui
