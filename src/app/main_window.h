// The main window (object name "Aplikace"): the 20 compound fields, the
// equation and results views, the menu with every command, the document names
// and the unsaved-equation prompt. It is the desktop host of the computation run.
#pragma once

#include <QKeySequence>
#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>

#include "engine/computation_host.h"
#include "engine/session.h"

class QAction;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;

namespace zv::gui {

class AboutDialog;
class CustomMatrixDialog;
class EquationView;
class HelpWindow;
class ResultsView;
class SettingsDialog;
class VectorExclusionDialog;
class WorkProgress;

class MainWindow : public QMainWindow, public ComputationHost {
    Q_OBJECT
public:
    // helpDocument: the help file the help window loads at start-up.
    explicit MainWindow(const QString& helpDocument, QWidget* parent = nullptr);
    MainWindow();
    ~MainWindow() override;

    // ComputationHost.
    std::string FieldText(int index) const override;
    void SetFieldText(int index, const std::string& text) override;
    void ShowError(const std::string& text) override;
    void FaultyFieldShown(int fieldIndex) override;
    SaveAnswer AskSaveEquation() override;
    bool ShowCustomMatrixDialog(const CustomMatrixRequest& request) override;
    int ChooseExcludedVector(const std::vector<std::string>& items, int classNumber, int classCount) override;
    void SetBusy(bool busy) override;
    bool KeepRunning() override;
    char DecimalSeparator() const override;
    void ResultsChanged(const std::shared_ptr<const ResultsDocument>& results) override;
    void PublishEquation(StyledText equation) override;

    // Documents: the equation's name is also the window title's head.
    void setDocumentName(const QString& name);
    const QString& equationFileName() const { return equationFileName_; }
    const QString& resultsFileName() const { return resultsFileName_; }

    Session& session() { return session_; }

    // How long a run or a save works before its progress dialog shows.
    void setProgressDelay(int ms) { progressDelayMs_ = ms; }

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

public slots:
    void newFormulas();
    void openFormulas();
    void saveFormulas();
    // False when the user cancelled the file dialog; a failed write throws.
    // The first save of a new equation (or new results) goes through the
    // dialog, ready with the remembered name; saving again what was written
    // there last is silent.
    bool saveEquation();
    bool saveEquationAs();
    bool saveResults();
    bool saveResultsAs();
    // The equation document in other formats; false when the file dialog
    // was cancelled, a failed write throws. The equation stays unsaved.
    bool exportEquationPdf();
    bool exportEquationLatex();
    bool exportEquationHtml();
    bool printEquation();
    void copyEquation();
    void copyEquationLatex();
    void checkData();
    void compute();
    void showSettings();
    void showEquation();
    void showResults();
    void showAbout();
    void showHelp();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void markDataUnchecked();

private:
    // An action that runs command under the general error handler.
    QAction* createCommand(const char* objectName, const QString& caption, std::function<void()> command,
                           const QKeySequence& shortcut = QKeySequence());
    void createActions();
    void createMenus();
    void createControls();
    void resetDocuments();
    void readSettings();
    void writeSettings();
    // Fills the fields from the compound list at path; throws FileError.
    void loadFormulas(const QString& path);
    void openRecentFormulas(const QString& path);
    void rememberRecentFile(const QString& path);
    void updateRecentFileActions();
    bool saveEquationThroughDialog(const QString& suggestedName);
    bool saveResultsThroughDialog(const QString& suggestedName);
    // Write to path; only a written file becomes the remembered one.
    void writeEquation(const QString& path);
    // False when the user stopped the save; the old file is then untouched.
    bool writeResults(const QString& path);
    void setEquationModified(bool modified);
    // Runs dialog (or the test runner), ready with suggestedName when given;
    // completes the typed name by the rules of FileToSave / FileToOpen and
    // asks before an existing file is replaced. Empty: cancelled.
    QString chooseFile(QFileDialog& dialog, const QString& extension, bool forSaving,
                       const QString& suggestedName = QString());
    bool confirmOverwrite(const QString& path);
    QFileDialog* makeFileDialog(const QString& name, const QString& title, bool forSaving,
                                const QStringList& filters);
    // Asks for a file name in dialog, then writes what contents makes of the equation.
    bool exportEquation(QFileDialog& dialog, const QString& extension,
                        const std::function<std::string(const StyledText&)>& contents);
    // Copying, printing and exporting need an equation in the view.
    void updateEquationActions();

    QAction* newFormulasAction_;
    QAction* openFormulasAction_;
    QAction* saveFormulasAction_;
    QAction* saveEquationAction_;
    QAction* saveEquationAsAction_;
    QAction* saveResultsAction_;
    QAction* saveResultsAsAction_;
    QAction* exportPdfAction_;
    QAction* exportLatexAction_;
    QAction* exportHtmlAction_;
    QAction* copyEquationAction_;
    QAction* copyEquationLatexAction_;
    QAction* printEquationAction_;
    QAction* exitAction_;
    QAction* checkDataAction_;
    QAction* computeAction_;
    QAction* settingsAction_;
    QAction* showEquationAction_;
    QAction* showResultsAction_;
    QAction* aboutAction_;
    QAction* helpAction_;
    static constexpr int kRecentFileCount = 5;
    std::array<QAction*, kRecentFileCount> recentFileActions_{};  // "Nedavny1" … "Nedavny5"
    QAction* recentFilesSeparator_ = nullptr;
    QStringList recentFiles_;  // full paths, the latest first

    QMenu* fileMenu_;
    QMenu* computationMenu_;
    QMenu* helpMenu_;

    QGroupBox* compoundsGroup_;
    std::array<QLineEdit*, kMaxCompounds> compoundEdits_{};  // [0] is "Slouc1"
    std::array<QLabel*, kMaxCompounds> compoundLabels_{};
    QGroupBox* outputGroup_;
    EquationView* equationView_;
    ResultsView* resultsView_;

    // The dialogs, created once with the window.
    AboutDialog* aboutDialog_;
    SettingsDialog* settingsDialog_;
    CustomMatrixDialog* customMatrixDialog_;
    VectorExclusionDialog* vectorExclusionDialog_;
    HelpWindow* helpWindow_;

    QFileDialog* saveEquationDialog_ = nullptr;
    QFileDialog* openFormulasDialog_ = nullptr;
    QFileDialog* saveResultsDialog_ = nullptr;
    QFileDialog* saveFormulasDialog_ = nullptr;
    QFileDialog* exportPdfDialog_ = nullptr;
    QFileDialog* exportLatexDialog_ = nullptr;
    QFileDialog* exportHtmlDialog_ = nullptr;

    QString equationFileName_;
    QString resultsFileName_;
    // Every new equation and every new results document gets the next
    // number; the numbers last written to the remembered files tell whether
    // a save replaces the same document or another one.
    int equationNumber_ = 0;
    int equationNumberInFile_ = -1;
    int resultsNumber_ = 0;
    int resultsNumberInFile_ = -1;
    Session session_;
    int busyDepth_ = 0;
    int progressDelayMs_ = 500;
    WorkProgress* progress_ = nullptr;  // the work running now, if any
};

}  // namespace zv::gui
