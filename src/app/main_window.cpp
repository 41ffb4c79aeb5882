#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/equation_view.h"
#include "app/file_names.h"
#include "app/general_error.h"
#include "app/recent_files.h"
#include "app/results_view.h"
#include "app/work_progress.h"
#include "dialogs/about_dialog.h"
#include "dialogs/custom_matrix_dialog.h"
#include "dialogs/help_window.h"
#include "dialogs/settings_dialog.h"
#include "dialogs/vector_exclusion_dialog.h"
#include "engine/computation_driver.h"
#include "gui_support/design_units.h"
#include "gui_support/message_boxes.h"
#include "gui_support/text_conversions.h"
#include "io/compound_list_file.h"
#include "io/file_io.h"
#include "io/results_file.h"
#include "rich_text/equation_pdf.h"
#include "rich_text/equation_print.h"
#include "rtf/html_writer.h"
#include "rtf/latex_text.h"
#include "rtf/rtf_styled.h"
#include "rtf/rtf_writer.h"

namespace zv::gui {
namespace {

// While the run shows the hour-glass, a question to the user gets the arrow,
// and the progress of the work steps aside.
class ArrowWhileAsking {
public:
    ArrowWhileAsking(int busyDepth, WorkProgress* progress) : active_(busyDepth > 0), progress_(progress)
    {
        if (active_) QApplication::setOverrideCursor(Qt::ArrowCursor);
        if (progress_) progress_->pause();
    }
    ~ArrowWhileAsking()
    {
        if (progress_) progress_->resume();
        if (active_) QApplication::restoreOverrideCursor();
    }
    ArrowWhileAsking(const ArrowWhileAsking&) = delete;
    ArrowWhileAsking& operator=(const ArrowWhileAsking&) = delete;

private:
    bool active_;
    WorkProgress* progress_;
};

// Makes progress the window's current progress for its lifetime.
class ProgressInUse {
public:
    ProgressInUse(WorkProgress*& current, WorkProgress& progress) : current_(current), previous_(current)
    {
        current_ = &progress;
    }
    ~ProgressInUse() { current_ = previous_; }
    ProgressInUse(const ProgressInUse&) = delete;
    ProgressInUse& operator=(const ProgressInUse&) = delete;

private:
    WorkProgress*& current_;
    WorkProgress* previous_;
};

QString TextFilesFilter() { return QStringLiteral("Textové soubory (*.txt)"); }
QString RtfFilesFilter() { return QStringLiteral("Rich text formát (*.rtf)"); }
QString AllFilesFilter() { return QStringLiteral("Všechny soubory (*.*)"); }
QString PdfFilesFilter() { return QStringLiteral("Dokument PDF (*.pdf)"); }
QString LatexFilesFilter() { return QStringLiteral("Dokument LaTeX (*.tex)"); }
QString HtmlFilesFilter() { return QStringLiteral("Stránka HTML (*.html *.htm)"); }

}  // namespace

MainWindow::MainWindow() : MainWindow(HelpWindow::defaultDocumentPath()) {}

MainWindow::MainWindow(const QString& helpDocument, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("Aplikace"));
    createActions();
    createMenus();
    createControls();
    resetDocuments();
    updateEquationActions();

    aboutDialog_ = new AboutDialog(this);
    settingsDialog_ = new SettingsDialog(this);
    customMatrixDialog_ = new CustomMatrixDialog(this);
    vectorExclusionDialog_ = new VectorExclusionDialog(this);
    helpWindow_ = new HelpWindow(this);
    RunGuarded(this, [&] { helpWindow_->loadDocument(helpDocument); });
    readSettings();
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::createCommand(const char* objectName, const QString& caption, std::function<void()> command,
                                   const QKeySequence& shortcut)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, command = std::move(command)] { RunGuarded(this, command); });
    return action;
}

void MainWindow::createActions()
{
    // The desktop's standard keys; F9, which has none, computes.
    newFormulasAction_ = createCommand("Novvzorce1", QStringLiteral("Nové &vzorce"), [this] { newFormulas(); },
                                       QKeySequence(QKeySequence::New));
    openFormulasAction_ = createCommand("Open1", QStringLiteral("&Načíst vzorce..."), [this] { openFormulas(); },
                                        QKeySequence(QKeySequence::Open));
    saveFormulasAction_ = createCommand("Uloitvzorce1", QStringLiteral("Ul&ožit vzorce"), [this] { saveFormulas(); });
    saveEquationAction_ = createCommand("Save1", QStringLiteral("&Uložit rovnici"), [this] { saveEquation(); },
                                        QKeySequence(QKeySequence::Save));
    // Save As and Quit have no standard key on every desktop: these are the usual ones.
    saveEquationAsAction_ = createCommand("SaveAs1", QStringLiteral("Uložit  rovnici j&ako..."),
                                          [this] { saveEquationAs(); }, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    saveResultsAction_ =
        createCommand("Uloitmezivsledky1", QStringLiteral("Uložit &mezivýsledky"), [this] { saveResults(); });
    saveResultsAsAction_ = createCommand("Uloitmezivsledkyjako1", QStringLiteral("Uložit m&ezivýsledky jako..."),
                                         [this] { saveResultsAs(); });
    exportPdfAction_ =
        createCommand("ExportPDF", QStringLiteral("Exportovat rovnici do &PDF..."), [this] { exportEquationPdf(); });
    exportLatexAction_ = createCommand("ExportLaTeX", QStringLiteral("Exportovat rovnici do &LaTeXu..."),
                                       [this] { exportEquationLatex(); });
    exportHtmlAction_ =
        createCommand("ExportHTML", QStringLiteral("Exportovat rovnici do &HTML..."), [this] { exportEquationHtml(); });
    copyEquationAction_ =
        createCommand("KopirovatRovnici", QStringLiteral("Kopírovat &rovnici"), [this] { copyEquation(); });
    copyEquationLatexAction_ = createCommand("KopirovatRovniciLaTeX", QStringLiteral("Kopírovat rovnici jako La&TeX"),
                                             [this] { copyEquationLatex(); });
    printEquationAction_ =
        createCommand("TiskRovnice", QStringLiteral("T&isk rovnice..."), [this] { printEquation(); });
    printEquationAction_->setShortcut(QKeySequence::Print);
    // The close event asks about an unsaved equation, however the window closes.
    exitAction_ = new QAction(QStringLiteral("&Konec"), this);
    exitAction_->setObjectName(QStringLiteral("Exit1"));
    exitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);
    for (int i = 0; i < kRecentFileCount; ++i) {
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("Nedavny%1").arg(i + 1));
        action->setVisible(false);
        connect(action, &QAction::triggered, this,
                [this, action] { RunGuarded(this, [&] { openRecentFormulas(action->data().toString()); }); });
        recentFileActions_[std::size_t(i)] = action;
    }

    checkDataAction_ = createCommand("Kontroladat1", QStringLiteral("&Kontrola dat"), [this] { checkData(); });
    computeAction_ = createCommand("Provstvpoet1", QStringLiteral("&Provést výpočet"), [this] { compute(); },
                                   QKeySequence(Qt::Key_F9));
    settingsAction_ = createCommand("Nastaven1", QStringLiteral("&Nastavení"), [this] { showSettings(); });
    showEquationAction_ =
        createCommand("Zobrazitvsledek1", QStringLiteral("Zobrazit &rovnici"), [this] { showEquation(); });
    showEquationAction_->setCheckable(true);
    showEquationAction_->setChecked(true);
    showResultsAction_ =
        createCommand("Zobrazitmezivsledky1", QStringLiteral("Zobrazit &mezivýsledky"), [this] { showResults(); });
    showResultsAction_->setCheckable(true);
    showResultsAction_->setChecked(false);

    aboutAction_ = createCommand("Oprogramu1", QStringLiteral("O &programu"), [this] { showAbout(); });
    helpAction_ = createCommand("Npovda1", QStringLiteral("&Nápověda"), [this] { showHelp(); },
                                QKeySequence(QKeySequence::HelpContents));
}

void MainWindow::createMenus()
{
    menuBar()->setObjectName(QStringLiteral("HlavniMenu"));

    fileMenu_ = menuBar()->addMenu(QStringLiteral("&Soubor"));
    fileMenu_->setObjectName(QStringLiteral("File1"));
    fileMenu_->addActions({newFormulasAction_, openFormulasAction_, saveFormulasAction_});
    fileMenu_->addSeparator();
    fileMenu_->addActions({saveEquationAction_, saveEquationAsAction_});
    fileMenu_->addSeparator();
    fileMenu_->addActions({exportPdfAction_, exportLatexAction_, exportHtmlAction_, copyEquationAction_,
                           copyEquationLatexAction_, printEquationAction_});
    fileMenu_->addSeparator();
    fileMenu_->addActions({saveResultsAction_, saveResultsAsAction_});
    recentFilesSeparator_ = fileMenu_->addSeparator();
    for (QAction* action : recentFileActions_) fileMenu_->addAction(action);
    fileMenu_->addSeparator();
    fileMenu_->addAction(exitAction_);

    computationMenu_ = menuBar()->addMenu(QStringLiteral("&Výpočet"));
    computationMenu_->setObjectName(QStringLiteral("Vpoet1"));
    computationMenu_->addActions({checkDataAction_, computeAction_});
    computationMenu_->addSeparator();
    computationMenu_->addAction(settingsAction_);
    computationMenu_->addSeparator();
    computationMenu_->addActions({showEquationAction_, showResultsAction_});

    helpMenu_ = menuBar()->addMenu(QStringLiteral("&Nápověda"));
    helpMenu_->setObjectName(QStringLiteral("N1"));
    helpMenu_->addActions({aboutAction_, helpAction_});
}

void MainWindow::createControls()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Plocha"));
    setCentralWidget(central);

    compoundsGroup_ = new QGroupBox(QStringLiteral("Sloučeniny"), central);
    compoundsGroup_->setObjectName(QStringLiteral("Slouceniny"));
    compoundsGroup_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* grid = new QGridLayout(compoundsGroup_);
    grid->setHorizontalSpacing(DesignUnits(*this, 6));
    grid->setVerticalSpacing(DesignUnits(*this, 8));
    // Four columns of five: column c holds fields 5c+1 … 5c+5.
    for (int k = 0; k < kMaxCompounds; ++k) {
        const int column = k / 5;
        const int row = k % 5;
        QLabel* label = new QLabel(QStringLiteral("%1.").arg(k + 1), compoundsGroup_);
        label->setObjectName(QStringLiteral("Cislo%1").arg(k + 1));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLineEdit* field = new QLineEdit(compoundsGroup_);
        field->setObjectName(QStringLiteral("Slouc%1").arg(k + 1));
        field->setMinimumWidth(DesignUnits(*this, 80));
        label->setBuddy(field);
        grid->addWidget(label, row, 2 * column);
        grid->addWidget(field, row, 2 * column + 1);
        grid->setColumnStretch(2 * column + 1, 1);
        compoundLabels_[std::size_t(k)] = label;
        compoundEdits_[std::size_t(k)] = field;
        connect(field, &QLineEdit::textChanged, this, &MainWindow::markDataUnchecked);
    }
    for (int k = 0; k + 1 < kMaxCompounds; ++k)
        setTabOrder(compoundEdits_[std::size_t(k)], compoundEdits_[std::size_t(k + 1)]);

    outputGroup_ = new QGroupBox(QStringLiteral("Dovazavmetrická rovnice"), central);
    outputGroup_->setObjectName(QStringLiteral("Vysledek"));
    equationView_ = new EquationView(outputGroup_);
    resultsView_ = new ResultsView(outputGroup_);
    resultsView_->setVisible(false);
    auto* views = new QVBoxLayout(outputGroup_);
    views->addWidget(equationView_);
    views->addWidget(resultsView_);

    auto* layout = new QVBoxLayout(central);
    layout->addWidget(compoundsGroup_);
    layout->addWidget(outputGroup_, 1);

    const QSize minimum = DesignSize(*this, 540, 380).expandedTo(minimumSizeHint());
    setMinimumSize(minimum);
    resize(DesignSize(*this, 548, 388).expandedTo(minimum));
}

void MainWindow::resetDocuments()
{
    resultsFileName_ = UnnamedDocument();
    setDocumentName(UnnamedDocument());
    session_.dataChecked = false;
    session_.autoMatrixLines.clear();
    resultsView_->setDocument(session_.results);
}

// ---- ComputationHost ----

std::string MainWindow::FieldText(int index) const { return ToUtf8(compoundEdits_[std::size_t(index)]->text()); }

void MainWindow::SetFieldText(int index, const std::string& text)
{
    const QString value = FromUtf8(text);
    QLineEdit* field = compoundEdits_[std::size_t(index)];
    if (field->text() != value) field->setText(value);
}

void MainWindow::ShowError(const std::string& text)
{
    ArrowWhileAsking arrow(busyDepth_, progress_);
    ShowErrorBox(this, FromUtf8(text));
}

void MainWindow::FaultyFieldShown(int fieldIndex)
{
    // The user fixes the formula at once: typing replaces it.
    QLineEdit* field = compoundEdits_[std::size_t(fieldIndex)];
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

SaveAnswer MainWindow::AskSaveEquation()
{
    if (!equationView_->isModified()) return SaveAnswer::Ok;
    int answer = QMessageBox::Cancel;
    {
        ArrowWhileAsking arrow(busyDepth_, progress_);
        QMessageBox box(QMessageBox::Question, QStringLiteral("Potvrzení"),
                        QStringLiteral("Výstupní rovnice bude změněna, chcete ji uložit?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        box.setObjectName(QStringLiteral("UlozitRovniciDotaz"));
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        UseCzechButtons(box);
        answer = box.exec();
    }
    if (answer == QMessageBox::Yes) {
        // An equation the user wanted to keep but did not save stops the action.
        if (!saveEquation()) return SaveAnswer::Cancel;
        return SaveAnswer::Yes;
    }
    return answer == QMessageBox::No ? SaveAnswer::No : SaveAnswer::Cancel;
}

bool MainWindow::ShowCustomMatrixDialog(const CustomMatrixRequest& request)
{
    ArrowWhileAsking arrow(busyDepth_, progress_);
    return customMatrixDialog_->run(request);
}

int MainWindow::ChooseExcludedVector(const std::vector<std::string>& items, int classNumber, int classCount)
{
    ArrowWhileAsking arrow(busyDepth_, progress_);
    return vectorExclusionDialog_->choose(items, classNumber, classCount);
}

void MainWindow::SetBusy(bool busy)
{
    if (busy) {
        ++busyDepth_;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth_ > 0) {
        --busyDepth_;
        QApplication::restoreOverrideCursor();
    }
}

char MainWindow::DecimalSeparator() const
{
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point[0].unicode() > 32 && point[0].unicode() < 128) return char(point[0].unicode());
    return '.';
}

void MainWindow::ResultsChanged(const std::shared_ptr<const ResultsDocument>& results)
{
    if (results != resultsView_->document()) ++resultsNumber_;
    resultsView_->setDocument(results);
}

void MainWindow::PublishEquation(StyledText equation)
{
    equationView_->setRuns(std::move(equation));
    ++equationNumber_;
    setEquationModified(true);
    updateEquationActions();
}

void MainWindow::updateEquationActions()
{
    const bool enabled = equationView_->hasEquation();
    for (QAction* action : {exportPdfAction_, exportLatexAction_, exportHtmlAction_, copyEquationAction_,
                            copyEquationLatexAction_, printEquationAction_})
        action->setEnabled(enabled);
}

// ---- Documents ----

void MainWindow::setDocumentName(const QString& name)
{
    equationFileName_ = name;
    // "[*]": Qt's marker of an unsaved document, shown while the equation is.
    setWindowTitle(FileNamePart(name) + QStringLiteral("[*] - ") + ApplicationTitle());
}

void MainWindow::setEquationModified(bool modified)
{
    equationView_->setModified(modified);
    setWindowModified(modified);
}

void MainWindow::writeEquation(const QString& path)
{
    SaveFileAtomically(ToLocalPath(path), WriteRtf(equationView_->runs()));
    setDocumentName(path);
    equationNumberInFile_ = equationNumber_;
    setEquationModified(false);
}

bool MainWindow::writeResults(const QString& path)
{
    // A large results document takes seconds to write: show the hour-glass.
    SetBusy(true);
    struct DefaultCursorAfterwards {
        MainWindow* window;
        ~DefaultCursorAfterwards() { window->SetBusy(false); }
    } defaultCursorAfterwards{this};
    const std::shared_ptr<const ResultsDocument> doc =
        resultsView_->document() ? resultsView_->document() : std::make_shared<const ResultsDocument>();
    WorkProgress progress(this, QStringLiteral("Ukládají se mezivýsledky…"), progressDelayMs_);
    const ProgressInUse inUse(progress_, progress);
    SaveCancellation cancel;
    SaveProgress saving;
    saving.report = [&](std::int64_t lines) {
        if (!progress.step(lines, doc->LineCount())) cancel.Request();
    };
    saving.cancel = &cancel;
    try {
        zv::SaveResults(ToLocalPath(path), *doc, nullptr, saving);
    } catch (const SaveCancelled&) {
        return false;  // the old file is as it was; nothing to report
    }
    resultsFileName_ = path;
    resultsNumberInFile_ = resultsNumber_;
    resultsView_->setModified(false);
    return true;
}

bool MainWindow::saveEquation()
{
    if (equationFileName_ == UnnamedDocument()) return saveEquationAs();
    if (equationNumberInFile_ != equationNumber_) return saveEquationThroughDialog(equationFileName_);
    writeEquation(equationFileName_);
    return true;
}

bool MainWindow::saveEquationAs() { return saveEquationThroughDialog(QString()); }

bool MainWindow::saveEquationThroughDialog(const QString& suggestedName)
{
    const QString path = chooseFile(*saveEquationDialog(), QStringLiteral("RTF"), true, suggestedName);
    if (path.isEmpty()) return false;
    writeEquation(path);
    return true;
}

bool MainWindow::saveResults()
{
    if (resultsFileName_ == UnnamedDocument()) return saveResultsAs();
    if (resultsNumberInFile_ != resultsNumber_) return saveResultsThroughDialog(resultsFileName_);
    return writeResults(resultsFileName_);
}

bool MainWindow::saveResultsAs() { return saveResultsThroughDialog(QString()); }

bool MainWindow::saveResultsThroughDialog(const QString& suggestedName)
{
    const QString path = chooseFile(*saveResultsDialog(), QStringLiteral("TXT"), true, suggestedName);
    if (path.isEmpty()) return false;
    return writeResults(path);
}

bool MainWindow::exportEquation(QFileDialog& dialog, const QString& extension,
                                const std::function<std::string(const StyledText&)>& contents)
{
    const QString path = chooseFile(dialog, extension, true);
    if (path.isEmpty()) return false;
    SaveFileAtomically(ToLocalPath(path), contents(equationView_->runs()));
    return true;
}

bool MainWindow::exportEquationPdf()
{
    return exportEquation(*exportPdfDialog(), QStringLiteral("pdf"),
                          [](const StyledText& runs) { return EquationPdf(runs); });
}

bool MainWindow::exportEquationLatex()
{
    return exportEquation(*exportLatexDialog(), QStringLiteral("tex"),
                          [](const StyledText& runs) { return LatexDocument(runs); });
}

bool MainWindow::exportEquationHtml()
{
    return exportEquation(*exportHtmlDialog(), QStringLiteral("html"),
                          [](const StyledText& runs) { return WriteHtml(runs, kEquationDocumentTitle); });
}

bool MainWindow::printEquation()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromUtf8(kEquationDocumentTitle));
    bool accepted = false;
    {
        ArrowWhileAsking arrow(busyDepth_, progress_);
        if (printDialogRunner) {
            accepted = printDialogRunner(printer);
        } else {
            QPrintDialog dialog(&printer, this);
            dialog.setObjectName(QStringLiteral("DialogTisku"));
            dialog.setWindowTitle(QStringLiteral("Tisk rovnice"));
            accepted = dialog.exec() == QDialog::Accepted;
        }
    }
    if (!accepted) return false;
    PrintEquation(equationView_->runs(), printer);
    return true;
}

void MainWindow::copyEquation() { equationView_->copyAsText(); }

void MainWindow::copyEquationLatex() { equationView_->copyAsLatex(); }

QFileDialog* MainWindow::makeFileDialog(const QString& name, const QString& title, bool forSaving,
                                        const QStringList& filters)
{
    auto* dialog = new QFileDialog(this, title);
    dialog->setObjectName(name);
    // Our own dialog: the default extension and the overwrite question follow
    // the rules of this program on every desktop.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog->setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(filters);
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Složka:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Název souboru:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Typ souboru:"));
    dialog->setLabelText(QFileDialog::Accept, forSaving ? QStringLiteral("&Uložit") : QStringLiteral("&Otevřít"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("&Storno"));
    return dialog;
}

QFileDialog* MainWindow::saveEquationDialog()
{
    if (!saveEquationDialog_)
        saveEquationDialog_ = makeFileDialog(QStringLiteral("UlozitRovnici"), QStringLiteral("Uložit rovnici jako"),
                                             true, {RtfFilesFilter(), AllFilesFilter()});
    return saveEquationDialog_;
}

QFileDialog* MainWindow::openFormulasDialog()
{
    if (!openFormulasDialog_)
        openFormulasDialog_ = makeFileDialog(QStringLiteral("Otevrit"), QStringLiteral("Načíst vzorce"), false,
                                             {TextFilesFilter(), AllFilesFilter()});
    return openFormulasDialog_;
}

QFileDialog* MainWindow::saveResultsDialog()
{
    if (!saveResultsDialog_)
        saveResultsDialog_ = makeFileDialog(QStringLiteral("UlozitVysledky"),
                                            QStringLiteral("Uložit mezivýsledky jako"), true,
                                            {TextFilesFilter(), AllFilesFilter()});
    return saveResultsDialog_;
}

QFileDialog* MainWindow::saveFormulasDialog()
{
    if (!saveFormulasDialog_)
        saveFormulasDialog_ = makeFileDialog(QStringLiteral("UlozitSlouceniny"), QStringLiteral("Uložit vzorce"), true,
                                             {TextFilesFilter(), AllFilesFilter()});
    return saveFormulasDialog_;
}

QFileDialog* MainWindow::exportPdfDialog()
{
    if (!exportPdfDialog_)
        exportPdfDialog_ = makeFileDialog(QStringLiteral("ExportovatPDF"), QStringLiteral("Exportovat rovnici do PDF"),
                                          true, {PdfFilesFilter(), AllFilesFilter()});
    return exportPdfDialog_;
}

QFileDialog* MainWindow::exportLatexDialog()
{
    if (!exportLatexDialog_)
        exportLatexDialog_ =
            makeFileDialog(QStringLiteral("ExportovatLaTeX"), QStringLiteral("Exportovat rovnici do LaTeXu"), true,
                           {LatexFilesFilter(), AllFilesFilter()});
    return exportLatexDialog_;
}

QFileDialog* MainWindow::exportHtmlDialog()
{
    if (!exportHtmlDialog_)
        exportHtmlDialog_ =
            makeFileDialog(QStringLiteral("ExportovatHTML"), QStringLiteral("Exportovat rovnici do HTML"), true,
                           {HtmlFilesFilter(), AllFilesFilter()});
    return exportHtmlDialog_;
}

QString MainWindow::chooseFile(QFileDialog& dialog, const QString& extension, bool forSaving,
                               const QString& suggestedName)
{
    ArrowWhileAsking arrow(busyDepth_, progress_);
    if (!suggestedName.isEmpty()) dialog.selectFile(suggestedName);
    for (;;) {
        QString path;
        if (fileDialogRunner) {
            path = fileDialogRunner(dialog);
        } else if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            path = dialog.selectedFiles().constFirst();
        }
        if (path.isEmpty()) return {};
        if (!forSaving) return FileToOpen(path, extension);
        path = FileToSave(path, extension);
        if (QFileInfo::exists(path) && !confirmOverwrite(path)) continue;
        return path;
    }
}

bool MainWindow::confirmOverwrite(const QString& path)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Potvrzení"),
                    QStringLiteral("Soubor %1 již existuje.\nChcete jej nahradit?").arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("PrepsatDotaz"));
    box.setDefaultButton(QMessageBox::No);
    UseCzechButtons(box);
    return box.exec() == QMessageBox::Yes;
}

// ---- Commands ----

void MainWindow::newFormulas()
{
    if (AskSaveEquation() == SaveAnswer::Cancel) return;
    for (int k = 0; k < kMaxCompounds; ++k) SetFieldText(k, std::string());
    session_.dataChecked = false;
    compoundEdits_[0]->setFocus();
}

void MainWindow::openFormulas()
{
    if (AskSaveEquation() == SaveAnswer::Cancel) return;
    const QString path = chooseFile(*openFormulasDialog(), QStringLiteral("TXT"), false);
    if (path.isEmpty()) return;
    loadFormulas(path);
}

void MainWindow::openRecentFormulas(const QString& path)
{
    if (AskSaveEquation() == SaveAnswer::Cancel) return;
    try {
        loadFormulas(path);
    } catch (const FileError&) {
        // A list that cannot be read any more leaves the menu.
        recentFiles_.removeAll(path);
        updateRecentFileActions();
        writeSettings();
        throw;
    }
}

void MainWindow::loadFormulas(const QString& path)
{
    const CompoundList list = LoadCompoundList(ToLocalPath(path));
    for (int k = 0; k < kMaxCompounds; ++k) SetFieldText(k, list.fields[std::size_t(k)]);
    session_.dataChecked = false;
    compoundEdits_[0]->setFocus();
    rememberRecentFile(path);
    if (list.linesNotLoaded > 0) {
        // The form has 20 fields; formulas beyond them must not vanish unnoticed.
        QMessageBox box(QMessageBox::Information, ApplicationTitle(),
                        QString::fromStdString(LinesNotLoadedMessage(list.linesNotLoaded)), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("NenacteneRadky"));
        UseCzechButtons(box);
        box.exec();
    }
}

void MainWindow::saveFormulas()
{
    const QString path = chooseFile(*saveFormulasDialog(), QStringLiteral("TXT"), true);
    if (path.isEmpty()) return;
    std::array<std::string, 20> fields;
    for (int k = 0; k < kMaxCompounds; ++k) fields[std::size_t(k)] = FieldText(k);
    SaveCompoundList(ToLocalPath(path), fields);
    rememberRecentFile(path);
}

void MainWindow::rememberRecentFile(const QString& path)
{
    recentFiles_ = WithRecentFile(recentFiles_, QFileInfo(path).absoluteFilePath(), kRecentFileCount);
    updateRecentFileActions();
    writeSettings();
}

void MainWindow::updateRecentFileActions()
{
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* action = recentFileActions_[std::size_t(i)];
        const bool used = i < recentFiles_.size();
        action->setVisible(used);
        if (!used) continue;
        const QString& path = recentFiles_[i];
        // "&1 methanol.txt": a digit to choose it by, the full path in the tip.
        QString name = FileNamePart(path);
        name.replace(u'&', QStringLiteral("&&"));
        action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        action->setData(path);
        action->setStatusTip(path);
        action->setToolTip(path);
    }
    recentFilesSeparator_->setVisible(!recentFiles_.isEmpty());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    bool mayClose = false;
    RunGuarded(this, [&] { mayClose = AskSaveEquation() != SaveAnswer::Cancel; });
    if (mayClose) {
        writeSettings();
        // The help window goes with the program.
        helpWindow_->close();
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::checkData()
{
    if (!CheckData(*this, session_)) return;
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), QStringLiteral("Sloučeniny jsou v pořádku"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("DataVPoradku"));
    UseCzechButtons(box);
    box.exec();
}

void MainWindow::compute()
{
    if (!session_.dataChecked && !CheckData(*this, session_)) return;
    WorkProgress progress(this, QStringLiteral("Probíhá výpočet…"), progressDelayMs_);
    const ProgressInUse inUse(progress_, progress);
    RunComputation(*this, session_);
}

bool MainWindow::KeepRunning() { return !progress_ || progress_->step(); }

void MainWindow::showSettings()
{
    settingsDialog_->setDegree(session_.polynomialDegree);
    settingsDialog_->setExtendedNotation(session_.notation == FormulaNotation::Extended);
    if (settingsDialog_->exec() != QDialog::Accepted) return;
    session_.polynomialDegree = settingsDialog_->degree();
    const FormulaNotation notation =
        settingsDialog_->extendedNotation() ? FormulaNotation::Extended : FormulaNotation::Classic;
    if (notation != session_.notation) {
        // The same texts may read differently (or not at all) under the other notation.
        session_.notation = notation;
        session_.dataChecked = false;
        writeSettings();
    }
}

// What persists between starts: the formula notation, the window's size and
// place, and the last compound lists. The polynomial degree starts at 2 every
// time.
void MainWindow::readSettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("MainWindow"));
    const bool extended = settings.value(QStringLiteral("extendedNotation"), false).toBool();
    session_.notation = extended ? FormulaNotation::Extended : FormulaNotation::Classic;
    const QByteArray geometry = settings.value(QStringLiteral("geometry")).toByteArray();
    if (!geometry.isEmpty()) restoreGeometry(geometry);
    recentFiles_ = settings.value(QStringLiteral("recentFiles")).toStringList().mid(0, kRecentFileCount);
    settings.endGroup();
    updateRecentFileActions();
}

void MainWindow::writeSettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("MainWindow"));
    settings.setValue(QStringLiteral("extendedNotation"), session_.notation == FormulaNotation::Extended);
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("recentFiles"), recentFiles_);
    settings.endGroup();
}

void MainWindow::showEquation()
{
    showEquationAction_->setChecked(true);
    showResultsAction_->setChecked(false);
    resultsView_->setVisible(false);
    equationView_->setVisible(true);
}

void MainWindow::showResults()
{
    showEquationAction_->setChecked(false);
    showResultsAction_->setChecked(true);
    equationView_->setVisible(false);
    resultsView_->setVisible(true);
}

void MainWindow::showAbout() { aboutDialog_->exec(); }

void MainWindow::showHelp() { helpWindow_->showBeside(*this); }

void MainWindow::markDataUnchecked() { session_.dataChecked = false; }

}  // namespace zv::gui
