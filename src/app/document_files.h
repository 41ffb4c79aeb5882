// The main window's documents and their files: saving the equation (RTF) and
// the intermediate results, exporting the equation (PDF, LaTeX, HTML),
// printing and copying it, the file dialogs and the question before a file
// is replaced, the recent compound lists, and the remembered names with the
// numbers that tell whether a save replaces the same document.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <string>

#include "rtf/styled_run.h"

class QAction;
class QFileDialog;
class QMainWindow;
class QMenu;
class QPrinter;

namespace zv::gui {

class EquationView;
class ResultsView;
struct WindowWork;

class DocumentFiles : public QObject {
    Q_OBJECT
public:
    // window: the parent of the dialogs, whose title names the equation.
    DocumentFiles(QMainWindow& window, EquationView& equationView, ResultsView& resultsView, WindowWork& work);

    // Shows a file dialog and returns the chosen path, empty when cancelled.
    // Unset: the dialog runs modally. Tests put their answers here.
    std::function<QString(QFileDialog&)> fileDialogRunner;
    // Shows the print dialog for printer; true when the user chose to print.
    // Unset: the platform's print dialog runs modally.
    std::function<bool(QPrinter&)> printDialogRunner;

    // The file dialogs, created on first use and kept.
    QFileDialog* saveEquationDialog();
    QFileDialog* openFormulasDialog();
    QFileDialog* saveResultsDialog();
    QFileDialog* saveFormulasDialog();
    QFileDialog* exportPdfDialog();
    QFileDialog* exportLatexDialog();
    QFileDialog* exportHtmlDialog();

    // The equation's name is also the window title's head; a computed
    // equation not saved yet is "Nová rovnice" there until it is saved.
    void setDocumentName(const QString& name);
    const QString& equationFileName() const { return equationFileName_; }
    const QString& resultsFileName() const { return resultsFileName_; }

    // The view shows a new equation, not saved yet.
    void equationReplaced();
    // The results view is about to show another results document.
    void resultsReplaced() { ++resultsNumber_; }
    // The number of the results document shown now; a run that failed hands
    // that document back, and with its number it keeps its saved state.
    int resultsNumber() const { return resultsNumber_; }
    void resultsRestored(int number) { resultsNumber_ = number; }

    // False when the user cancelled the file dialog; a failed write throws.
    // The first save of a new equation (or new results) goes through the
    // dialog, ready with the remembered name; saving again what was written
    // there last is silent.
    bool saveEquation();
    bool saveEquationAs();
    bool saveResults();
    bool saveResultsAs();
    // The equation document in other formats, and printed; false when the
    // file or print dialog was cancelled or the user stopped the work, a
    // failed write throws. The equation stays unsaved.
    bool exportEquationPdf();
    bool exportEquationLatex();
    bool exportEquationHtml();
    bool printEquation();
    void copyEquation();
    void copyEquationLatex();

    // The compound list the user chooses to load or to save to; empty when
    // the dialog was cancelled.
    QString chooseFormulasToOpen();
    QString chooseFormulasToSave();

    // The recent compound lists, full paths, the latest first; their menu
    // items go into menu before the item before.
    void insertRecentFileActions(QMenu& menu, QAction* before);
    const QStringList& recentFiles() const { return recentFiles_; }
    void setRecentFiles(const QStringList& paths);
    void rememberRecentFile(const QString& path);
    void forgetRecentFile(const QString& path);

signals:
    void recentFileChosen(const QString& path);
    void recentFilesChanged();

private:
    bool saveEquationThroughDialog(const QString& suggestedName);
    bool saveResultsThroughDialog(const QString& suggestedName);
    // Write to path; only a written file becomes the remembered one.
    void writeEquation(const QString& path);
    // False when the user stopped the save; the old file is then untouched.
    bool writeResults(const QString& path);
    void setEquationModified(bool modified);
    void showInTitle(const QString& documentName);
    // Runs dialog (or the test runner), ready with suggestedName when given;
    // completes the typed name by the rules of FileToSave / FileToOpen and
    // asks before an existing file is replaced. Empty: cancelled.
    QString chooseFile(QFileDialog& dialog, const QString& extension, bool forSaving,
                       const QString& suggestedName = QString());
    bool confirmOverwrite(const QString& path);
    QFileDialog* makeFileDialog(const QString& name, const QString& title, bool forSaving, const QStringList& filters);
    // The dialog kept in kept, made on first use with filter and "all files".
    QFileDialog* keptDialog(QFileDialog*& kept, const QString& name, const QString& title, bool forSaving,
                            const QString& filter);
    // Where an export or a print to a file goes unless the user says
    // otherwise: the equation's name with extension, in the folder last
    // used (the equation's, then fallbackFolder, when none was).
    QString exportProposal(const QString& extension, const QString& fallbackFolder) const;
    // Asks for a file name in dialog, then writes what contents makes of the equation.
    bool exportEquation(QFileDialog& dialog, const QString& extension,
                        const std::function<std::string(const StyledText&)>& contents);
    void updateRecentFileActions();

    QMainWindow& window_;
    EquationView& equationView_;
    ResultsView& resultsView_;
    WindowWork& work_;

    QFileDialog* saveEquationDialog_ = nullptr;
    QFileDialog* openFormulasDialog_ = nullptr;
    QFileDialog* saveResultsDialog_ = nullptr;
    QFileDialog* saveFormulasDialog_ = nullptr;
    QFileDialog* exportPdfDialog_ = nullptr;
    QFileDialog* exportLatexDialog_ = nullptr;
    QFileDialog* exportHtmlDialog_ = nullptr;

    static constexpr int kRecentFileCount = 5;
    std::array<QAction*, kRecentFileCount> recentFileActions_{};  // "Nedavny1" … "Nedavny5"
    QAction* recentFilesSeparator_ = nullptr;
    QStringList recentFiles_;

    QString equationFileName_;
    QString resultsFileName_;
    QString lastFolder_;  // of the file last chosen in a file dialog or loaded from the recent lists
    // Every new equation and every new results document gets the next
    // number; the numbers last written to the remembered files tell whether
    // a save replaces the same document or another one.
    int equationNumber_ = 0;
    int equationNumberInFile_ = -1;
    int resultsNumber_ = 0;
    int resultsNumberInFile_ = -1;
};

}  // namespace zv::gui
