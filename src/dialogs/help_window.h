// "&Nápověda" (object name "NapovedaST"): shows the help document that lies
// beside the executable.
#pragma once

#include <QDialog>

class QTextEdit;

namespace zv::gui {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Reads the RTF document at path into the view, once, at start-up.
    // Throws FileError("Cannot open file <path>") and leaves the view empty
    // when the file cannot be read.
    void loadDocument(const QString& path);

    // Where the help document is looked up: STHelp.rtf in the executable's folder.
    static QString defaultDocumentPath();

private:
    QTextEdit* textView_;
};

}  // namespace zv::gui
