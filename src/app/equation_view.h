// The equation view "Editace": a read-only rich-text view of the equation's
// styled runs, with the modified flag that the unsaved-equation prompt reads.
// Copying puts the selection, or the whole equation when nothing is selected,
// on the clipboard as rich text and Unicode text, or as LaTeX.
#pragma once

#include <QTextEdit>

#include "rtf/styled_run.h"

class QAction;
class QMenu;

namespace zv::gui {

class EquationView : public QTextEdit {
    Q_OBJECT
public:
    explicit EquationView(QWidget* parent = nullptr);

    // Replaces the content; the modified flag is left to the caller.
    void setRuns(const StyledText& runs);
    const StyledText& runs() const { return runs_; }
    bool hasEquation() const { return !runs_.empty(); }
    // The selected part of the runs; all of them when nothing is selected.
    StyledText selectedRuns() const;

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
    QMimeData* createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QAction* copyAction_;
    QAction* copyLatexAction_;
    QAction* selectAllAction_;
    StyledText runs_;
    bool modified_ = false;
};

}  // namespace zv::gui
