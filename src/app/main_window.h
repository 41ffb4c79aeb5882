// The main window (object name "Aplikace"): the 20 compound fields, the
// equation and results views, the menu with every command and the
// unsaved-equation prompt; its documents and their files are DocumentFiles.
// It is the desktop host of the computation run.
#pragma once

#include <QKeySequence>
#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>

#include "app/window_work.h"
#include "engine/computation_host.h"
#include "engine/session.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;

namespace zv::gui {

class AboutDialog;
class CustomMatrixDialog;
class DocumentFiles;
class EquationView;
class HelpWindow;
class ResultsView;
class SettingsDialog;
class VectorExclusionDialog;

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

    // The equation and results documents, their files and dialogs.
    DocumentFiles& documents() { return *documents_; }

    Session& session() { return session_; }

    // How long a run or a save works before its progress dialog shows.
    void setProgressDelay(int ms) { work_.progressDelayMs = ms; }

public slots:
    void newFormulas();
    void openFormulas();
    void saveFormulas();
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
    void readSettings();
    void writeSettings();
    // Fills the fields from the compound list at path; throws FileError.
    void loadFormulas(const QString& path);
    void openRecentFormulas(const QString& path);
    // After loading a list that only the extended notation reads: asks
    // whether to switch that notation on.
    void offerExtendedNotation();
    // Switches the formula notation and remembers it; the fields are then
    // checked again.
    void setNotation(FormulaNotation notation);
    // Saving, copying, printing and exporting the equation need one in the
    // view; saving the results needs results.
    void updateDocumentActions();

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
    QAction* recentFilesEnd_ = nullptr;  // the recent compound lists go before it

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

    DocumentFiles* documents_ = nullptr;
    Session session_;
    WindowWork work_;
};

}  // namespace zv::gui
