// The equation view "Editace": a read-only rich-text view of the equation's
// styled runs, with the modified flag that the unsaved-equation prompt reads.
#pragma once

#include <QTextEdit>

#include "rtf/styled_run.h"

namespace zv::gui {

class EquationView : public QTextEdit {
    Q_OBJECT
public:
    explicit EquationView(QWidget* parent = nullptr);

    // Replaces the content; the modified flag is left to the caller.
    void SetRuns(const StyledText& runs);
    const StyledText& Runs() const { return runs_; }

    bool IsModified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }

    // Arial 12 pt, as the equation document declares.
    static QFont EquationFont();

private:
    StyledText runs_;
    bool modified_ = false;
};

}  // namespace zv::gui
