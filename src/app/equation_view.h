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
    void setRuns(const StyledText& runs);
    const StyledText& runs() const { return runs_; }

    bool isModified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }

    // Arial 12 pt, as the equation document declares.
    static QFont equationFont();

private:
    StyledText runs_;
    bool modified_ = false;
};

}  // namespace zv::gui
