// "Nápověda" (object name "NapovedaST"): shows the help document, found beside
// the executable or in the installed data folder, in a window that does not
// block the main window, with a contents list of links to its sections, keys
// that scroll it and a search (Ctrl+F, F3).
#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QList>

class QTextBrowser;

namespace zv::gui {

class FindBar;

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Reads the RTF document at path into the view, once, at start-up.
    // Throws FileError (the file cannot be read, is not a regular file or is
    // larger than 16 MiB) and leaves the view empty.
    void loadDocument(const QString& path);

    // Where the help document is looked up: STHelp.rtf in the executable's
    // folder, else in the data folder of an installed program.
    static QString defaultDocumentPath();
    // The same for a program in programDir.
    static QString documentPathFor(const QString& programDir);

    // Shows the window and brings it to the front; the first time beside
    // mainWindow, later where the user left it.
    void showBeside(const QWidget& mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A size at which a page reads comfortably.
    QSize comfortableSize() const;
    // Keys of the whole window: scrolling and searching.
    void createShortcuts();

    QTextBrowser* textView_;
    FindBar* findBar_;
    QList<QKeySequence> scrollKeys_;
    bool placed_ = false;
};

}  // namespace zv::gui
