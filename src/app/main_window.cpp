/*
 * Builds the main window, with twenty compound fields in a grid above one output box that shows
 * either the equation view or the results view. Commands made by createCommand run under
 * RunGuarded, the general error handler. As the ComputationHost, the window supplies field texts,
 * questions and progress to RunComputation, and it receives the equation and results back through
 * PublishEquation and ResultsChanged. Both of those refresh which document actions are enabled.
 * DocumentFiles handles files, saving and the recent list. Session holds the notation, degree,
 * output forms and the dataChecked flag, which edits and notation changes clear.
 */
#include "app/main_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/document_files.h"
#include "app/equation_view.h"
#include "app/general_error.h"
#include "app/results_view.h"
#include "app/settings_store.h"
#include "app/window_geometry.h"
#include "app/work_progress.h"
#include "chem/data_check.h"
#include "dialogs/about_dialog.h"
#include "dialogs/custom_matrix_dialog.h"
#include "dialogs/help_window.h"
#include "dialogs/settings_dialog.h"
#include "dialogs/vector_exclusion_dialog.h"
#include "engine/computation_driver.h"
#include "engine/degree_limit.h"
#include "engine/numeric_failure_message.h"
#include "gui_support/design_units.h"
#include "gui_support/message_boxes.h"
#include "gui_support/text_conversions.h"
#include "io/compound_list_file.h"
#include "io/file_io.h"

namespace zv::gui {
namespace {

// The output pane's caption while it shows the equation.
QString EquationCaption() { return QStringLiteral("Dovazavmetrická rovnice"); }

}  // namespace

// Delegates with the help document from its default location.
MainWindow::MainWindow() : MainWindow(HelpWindow::defaultDocumentPath()) {}

// The order matters. DocumentFiles needs both views and the File menu built by the three create
// calls. readSettings comes last because it hands the saved recent list to documents_ and places
// the window. Because of CustomizeWindowHint, only the listed title, system menu, minimize and
// close hints appear, so there is no maximize button.
MainWindow::MainWindow(const QString& helpDocument, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("Aplikace"));
    createActions();
    createMenus();
    createControls();
    documents_ = new DocumentFiles(*this, *equationView_, *resultsView_, work_);
    documents_->insertRecentFileActions(*fileMenu_, recentFilesEnd_);
    connect(documents_, &DocumentFiles::recentFileChosen, this,
            [this](const QString& path) { RunGuarded(this, [&] { openRecentFormulas(path); }); });
    // Every change to the recent list is written to the settings at once, not only on close.
    connect(documents_, &DocumentFiles::recentFilesChanged, this, [this] { writeSettings(); });
    // updateDocumentActions then disables the equation and results actions until there is
    // something to save.
    resultsView_->setDocument(session_.results);
    updateDocumentActions();

    aboutDialog_ = new AboutDialog(this);
    settingsDialog_ = new SettingsDialog(this);
    customMatrixDialog_ = new CustomMatrixDialog(this);
    vectorExclusionDialog_ = new VectorExclusionDialog(this);
    helpWindow_ = new HelpWindow(this);
    // A help file that fails to load is reported through the guard, and the window is still
    // constructed.
    RunGuarded(this, [&] { helpWindow_->loadDocument(helpDocument); });
    readSettings();
}

MainWindow::~MainWindow() = default;

// The command is moved into the slot's capture and runs under RunGuarded, so an exception from it
// is handled there instead of escaping into Qt's event loop. The default empty shortcut leaves the
// action without a key.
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
    saveEquationAction_ = createCommand(
        "Save1", QStringLiteral("&Uložit rovnici"), [this] { documents_->saveEquation(); },
        QKeySequence(QKeySequence::Save));
    // Save As and Quit have no standard key on every desktop: these are the usual ones.
    saveEquationAsAction_ = createCommand(
        "SaveAs1", QStringLiteral("Uložit  rovnici j&ako..."), [this] { documents_->saveEquationAs(); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    saveResultsAction_ = createCommand("Uloitmezivsledky1", QStringLiteral("Uložit &mezivýsledky"),
                                       [this] { documents_->saveResults(); });
    saveResultsAsAction_ = createCommand("Uloitmezivsledkyjako1", QStringLiteral("Uložit m&ezivýsledky jako..."),
                                         [this] { documents_->saveResultsAs(); });
    exportPdfAction_ = createCommand("ExportPDF", QStringLiteral("Exportovat rovnici do &PDF..."),
                                     [this] { documents_->exportEquationPdf(); });
    exportLatexAction_ = createCommand("ExportLaTeX", QStringLiteral("Exportovat rovnici do &LaTeXu..."),
                                       [this] { documents_->exportEquationLatex(); });
    exportHtmlAction_ = createCommand("ExportHTML", QStringLiteral("Exportovat rovnici do &HTML..."),
                                      [this] { documents_->exportEquationHtml(); });
    copyEquationAction_ =
        createCommand("KopirovatRovnici", QStringLiteral("Kopírovat &rovnici"), [this] { documents_->copyEquation(); });
    copyEquationLatexAction_ = createCommand("KopirovatRovniciLaTeX", QStringLiteral("Kopírovat rovnici jako La&TeX"),
                                             [this] { documents_->copyEquationLatex(); });
    printEquationAction_ =
        createCommand("TiskRovnice", QStringLiteral("T&isk rovnice..."), [this] { documents_->printEquation(); });
    printEquationAction_->setShortcut(QKeySequence::Print);
    // The close event asks about an unsaved equation, however the window closes.
    exitAction_ = new QAction(QStringLiteral("&Konec"), this);
    exitAction_->setObjectName(QStringLiteral("Exit1"));
    exitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Exit only calls close(), so the unsaved-equation question and the settings write happen
    // once, in closeEvent, exactly as when the window's own close button is used.
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);

    checkDataAction_ = createCommand("Kontroladat1", QStringLiteral("&Kontrola dat"), [this] { checkData(); });
    computeAction_ = createCommand("Provstvpoet1", QStringLiteral("&Provést výpočet"), [this] { compute(); },
                                   QKeySequence(Qt::Key_F9));
    settingsAction_ = createCommand("Nastaven1", QStringLiteral("&Nastavení"), [this] { showSettings(); });
    showEquationAction_ =
        createCommand("Zobrazitvsledek1", QStringLiteral("Zobrazit &rovnici"), [this] { showEquation(); });
    // The two checkable actions work as a pair. showEquation and showResults set both check marks,
    // and the window starts on the equation, matching the results view that createControls hides.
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
    // The separator is kept so that DocumentFiles can insert the recent compound lists just above
    // Exit.
    recentFilesEnd_ = fileMenu_->addSeparator();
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
        // Example: k = 7 gives column 1 and row 2, so label "8." goes to grid column 2 and its
        // field to grid column 3.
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
        // Only the field columns stretch, so the number labels keep their natural width when the
        // window widens.
        grid->setColumnStretch(2 * column + 1, 1);
        compoundLabels_[std::size_t(k)] = label;
        compoundEdits_[std::size_t(k)] = field;
        // Any edit clears dataChecked, so the next compute validates the fields again.
        connect(field, &QLineEdit::textChanged, this, &MainWindow::markDataUnchecked);
    }
    // Tab moves through the fields in number order, down one column and then to the top of the
    // next.
    for (int k = 0; k + 1 < kMaxCompounds; ++k)
        setTabOrder(compoundEdits_[std::size_t(k)], compoundEdits_[std::size_t(k + 1)]);

    outputGroup_ = new QGroupBox(EquationCaption(), central);
    outputGroup_->setObjectName(QStringLiteral("Vysledek"));
    equationView_ = new EquationView(outputGroup_);
    resultsView_ = new ResultsView(outputGroup_);
    // Hidden at start to agree with showEquationAction_ being checked.
    resultsView_->setVisible(false);
    auto* views = new QVBoxLayout(outputGroup_);
    views->addWidget(equationView_);
    views->addWidget(resultsView_);

    auto* layout = new QVBoxLayout(central);
    layout->addWidget(compoundsGroup_);
    // The output box takes all the extra height, because the compounds group has a fixed vertical
    // size policy.
    layout->addWidget(outputGroup_, 1);

    // Each dimension takes the larger of the design size and the layout's hint. The starting size
    // is a little larger than the minimum but never below it.
    const QSize minimum = DesignSize(*this, 540, 380).expandedTo(minimumSizeHint());
    setMinimumSize(minimum);
    resize(DesignSize(*this, 548, 388).expandedTo(minimum));
}

// ---- ComputationHost ----

std::string MainWindow::FieldText(int index) const { return ToUtf8(compoundEdits_[std::size_t(index)]->text()); }

// Calls setText only when the text differs, so a run that writes back the same formula leaves that
// field's editing state alone.
void MainWindow::SetFieldText(int index, const std::string& text)
{
    const QString value = FromUtf8(text);
    QLineEdit* field = compoundEdits_[std::size_t(index)];
    if (field->text() != value) field->setText(value);
}

// The text box appears with ArrowWhileAsking held on work_, as every question asked during a run
// does.
void MainWindow::ShowError(const std::string& text)
{
    const ArrowWhileAsking arrow(work_);
    QString shown = FromUtf8(text);
    // A refused degree comes with the one that works for these compounds.
    if (text == kTooManyMonomialsMessage && session_.compounds.compoundCount > 0)
        shown += u'\n' + FromUtf8(LargestDegreeSentence(session_.compounds.compoundCount));
    ShowErrorBox(this, shown);
}

void MainWindow::FaultyFieldShown(int fieldIndex)
{
    // The user fixes the formula at once: typing replaces it.
    QLineEdit* field = compoundEdits_[std::size_t(fieldIndex)];
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

// Returns Ok without asking when the view holds no unsaved change. Otherwise it returns Yes only
// after a save that succeeded, No to discard, and Cancel for Cancel, Escape, or a save that failed
// or was abandoned.
SaveAnswer MainWindow::AskSaveEquation()
{
    if (!equationView_->isModified()) return SaveAnswer::Ok;
    int answer = QMessageBox::Cancel;
    {
        const ArrowWhileAsking arrow(work_);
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
        if (!documents_->saveEquation()) return SaveAnswer::Cancel;
        return SaveAnswer::Yes;
    }
    return answer == QMessageBox::No ? SaveAnswer::No : SaveAnswer::Cancel;
}

bool MainWindow::ShowCustomMatrixDialog(const CustomMatrixRequest& request)
{
    const ArrowWhileAsking arrow(work_);
    return customMatrixDialog_->run(request);
}

// The dialog also receives the texts of the filled fields. Its return value goes straight back to
// the run.
int MainWindow::ChooseExcludedVector(const std::vector<std::string>& items, int classNumber, int classCount)
{
    const ArrowWhileAsking arrow(work_);
    return vectorExclusionDialog_->choose(items, classNumber, classCount, FilledFieldTexts(*this));
}

void MainWindow::SetBusy(bool busy) { work_.setBusy(busy); }

// Only a single printable ASCII character other than space is passed on. A Czech locale gives ',',
// while an empty, longer or non-ASCII separator falls back to '.'.
char MainWindow::DecimalSeparator() const
{
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point[0].unicode() > 32 && point[0].unicode() < 128) return char(point[0].unicode());
    return '.';
}

// Only a different document counts as replaced. Passing the same pointer again just redraws the
// view and the actions.
void MainWindow::ResultsChanged(const std::shared_ptr<const ResultsDocument>& results)
{
    if (results != resultsView_->document()) documents_->resultsReplaced();
    resultsView_->setDocument(results);
    updateDocumentActions();
}

// DocumentFiles learns of the new equation only after the view holds it.
void MainWindow::PublishEquation(StyledText equation)
{
    equationView_->setRuns(std::move(equation));
    documents_->equationReplaced();
    updateDocumentActions();
}

void MainWindow::updateDocumentActions()
{
    const bool equation = equationView_->hasEquation();
    for (QAction* action : {saveEquationAction_, saveEquationAsAction_, exportPdfAction_, exportLatexAction_,
                            exportHtmlAction_, copyEquationAction_, copyEquationLatexAction_, printEquationAction_})
        action->setEnabled(equation);
    // The results actions need a document with at least one line. A null or empty document
    // disables them.
    const bool results = resultsView_->document() && resultsView_->document()->LineCount() > 0;
    for (QAction* action : {saveResultsAction_, saveResultsAsAction_}) action->setEnabled(results);
}

// ---- Commands ----

void MainWindow::newFormulas()
{
    // Cancel keeps the fields untouched. The flag is cleared explicitly because fields that were
    // already empty emit no textChanged.
    if (AskSaveEquation() == SaveAnswer::Cancel) return;
    for (int k = 0; k < kMaxCompounds; ++k) SetFieldText(k, std::string());
    session_.dataChecked = false;
    compoundEdits_[0]->setFocus();
}

void MainWindow::openFormulas()
{
    if (AskSaveEquation() == SaveAnswer::Cancel) return;
    const QString path = documents_->chooseFormulasToOpen();
    // An empty path means the file dialog was cancelled.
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
        documents_->forgetRecentFile(path);
        // Rethrown so the guard on the recentFileChosen connection reports the failure.
        throw;
    }
}

void MainWindow::loadFormulas(const QString& path)
{
    // Regular files only: a FIFO or device behind a remembered name must not block the window.
    const CompoundList list = LoadCompoundList(ToLocalPath(path), FileKinds::RegularOnly);
    // Fields the list leaves empty are cleared, so no text from the previous list remains.
    for (int k = 0; k < kMaxCompounds; ++k) SetFieldText(k, list.fields[std::size_t(k)]);
    session_.dataChecked = false;
    compoundEdits_[0]->setFocus();
    // Reached only after a load that did not throw, so an unreadable file never enters the recent
    // list.
    documents_->rememberRecentFile(path);
    // Offered only under the classic notation, and only when the loaded texts need the extended
    // one.
    if (session_.notation == FormulaNotation::Classic && OnlyExtendedNotationReads(*this)) offerExtendedNotation();
    if (list.linesNotLoaded > 0) {
        // The form has 20 fields; formulas beyond them must not vanish unnoticed.
        QMessageBox box(QMessageBox::Information, ApplicationTitle(),
                        QString::fromStdString(LinesNotLoadedMessage(list.linesNotLoaded)), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("NenacteneRadky"));
        UseCzechButtons(box);
        box.exec();
    }
}

void MainWindow::offerExtendedNotation()
{
    QMessageBox box(QMessageBox::Question, ApplicationTitle(),
                    QStringLiteral("Seznam obsahuje ionty, závorky nebo hydráty, které čte jen rozšířený zápis "
                                   "vzorců. Zapnout Rozšířený zápis vzorců?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("ZapnoutRozsirenyZapis"));
    box.setDefaultButton(QMessageBox::Yes);
    UseCzechButtons(box);
    // Yes goes through setNotation, which also clears dataChecked and saves the choice.
    if (box.exec() == QMessageBox::Yes) setNotation(FormulaNotation::Extended);
}

void MainWindow::setNotation(FormulaNotation notation)
{
    // Returning on an unchanged notation avoids a needless settings write and keeps a passed check
    // valid.
    if (notation == session_.notation) return;
    // The same texts may read differently (or not at all) under the other notation.
    session_.notation = notation;
    session_.dataChecked = false;
    writeSettings();
}

void MainWindow::saveFormulas()
{
    const QString path = documents_->chooseFormulasToSave();
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty()) return;
    std::array<std::string, 20> fields;
    for (int k = 0; k < kMaxCompounds; ++k) fields[std::size_t(k)] = FieldText(k);
    // A write that throws leaves the recent list unchanged, because rememberRecentFile comes after
    // it.
    SaveCompoundList(ToLocalPath(path), fields);
    documents_->rememberRecentFile(path);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    bool mayClose = false;
    // mayClose stays false when the question throws, so an error while saving keeps the window
    // open.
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
    // A failed check returns without this box. Only a pass is confirmed.
    if (!CheckData(*this, session_)) return;
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), QStringLiteral("Sloučeniny jsou v pořádku"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("DataVPoradku"));
    UseCzechButtons(box);
    box.exec();
}

void MainWindow::compute()
{
    // The check is skipped when the fields have passed since their last edit or notation change.
    if (!session_.dataChecked && !CheckData(*this, session_)) return;
    // Taken before the run so the results numbering can be restored if the run fails.
    const int resultsNumber = documents_->resultsNumber();
    try {
        // The progress dialog shows only after work_.progressDelayMs. Both guards are destroyed
        // before the catch runs. Errors other than NumericError pass on to RunGuarded.
        WorkProgress progress(this, QStringLiteral("Probíhá výpočet…"), work_.progressDelayMs);
        const ProgressInUse inUse(work_, progress);
        RunComputation(*this, session_);
    } catch (const NumericError& error) {
        // The run has handed the earlier results back; the window, the fields
        // and the equation are as they were.
        documents_->resultsRestored(resultsNumber);
        ShowErrorBox(this, FromUtf8(NumericFailureMessage(error)));
    }
}

// The run polls this. During compute, work_ has the progress dialog in use through ProgressInUse.
bool MainWindow::KeepRunning() { return work_.keepRunning(); }

void MainWindow::showSettings()
{
    // The dialog is filled from the session each time, so Cancel leaves every setting as it was.
    settingsDialog_->setDegree(session_.polynomialDegree);
    settingsDialog_->setExtendedNotation(session_.notation == FormulaNotation::Extended);
    settingsDialog_->setSmallestWholeNumbers(session_.smallestWholeNumbers);
    settingsDialog_->setExponentFractions(session_.exponentFractions);
    if (settingsDialog_->exec() != QDialog::Accepted) return;
    // The degree is kept only in the session and is never written to the settings.
    session_.polynomialDegree = settingsDialog_->degree();
    // The next run uses them; an equation already shown stays as it was made.
    const bool forms = settingsDialog_->smallestWholeNumbers() != session_.smallestWholeNumbers ||
                       settingsDialog_->exponentFractions() != session_.exponentFractions;
    session_.smallestWholeNumbers = settingsDialog_->smallestWholeNumbers();
    session_.exponentFractions = settingsDialog_->exponentFractions();
    // Written only when an output form changed. A changed notation is written by setNotation
    // itself, so changing both writes twice.
    if (forms) writeSettings();
    setNotation(settingsDialog_->extendedNotation() ? FormulaNotation::Extended : FormulaNotation::Classic);
}

// What persists between starts: the formula notation, the reactions in
// smallest whole numbers and the exponents as fractions, the window's size
// and place, and the last compound lists. The polynomial degree starts at 2
// every time.
void MainWindow::readSettings()
{
    // With no settings object, every value is an empty QVariant. That gives classic notation, both
    // forms off, the first-start placement and an empty recent list. This needs documents_ to
    // exist already.
    const std::unique_ptr<QSettings> settings = SettingsForReading();
    const auto value = [&settings](const QString& key) {
        return settings ? settings->value(QStringLiteral("MainWindow/") + key) : QVariant();
    };
    session_.notation =
        value(QStringLiteral("extendedNotation")).toBool() ? FormulaNotation::Extended : FormulaNotation::Classic;
    session_.smallestWholeNumbers = value(QStringLiteral("smallestWholeNumbers")).toBool();
    session_.exponentFractions = value(QStringLiteral("exponentFractions")).toBool();
    if (!RestoreGeometryOnScreen(*this, value(QStringLiteral("geometry")).toByteArray())) PlaceForFirstStart(*this);
    documents_->setRecentFiles(value(QStringLiteral("recentFiles")).toStringList());
}

void MainWindow::writeSettings()
{
    const std::unique_ptr<QSettings> settings = SettingsForWriting();
    // Without a writable settings object nothing is saved. The keys match the "MainWindow/" ones
    // that readSettings reads.
    if (!settings) return;
    settings->beginGroup(QStringLiteral("MainWindow"));
    settings->setValue(QStringLiteral("extendedNotation"), session_.notation == FormulaNotation::Extended);
    settings->setValue(QStringLiteral("smallestWholeNumbers"), session_.smallestWholeNumbers);
    settings->setValue(QStringLiteral("exponentFractions"), session_.exponentFractions);
    settings->setValue(QStringLiteral("geometry"), saveGeometry());
    settings->setValue(QStringLiteral("recentFiles"), documents_->recentFiles());
    settings->endGroup();
}

void MainWindow::showEquation()
{
    // Both check marks are set explicitly, because triggering the already checked action would
    // otherwise uncheck it.
    showEquationAction_->setChecked(true);
    showResultsAction_->setChecked(false);
    resultsView_->setVisible(false);
    equationView_->setVisible(true);
    outputGroup_->setTitle(EquationCaption());
}

void MainWindow::showResults()
{
    showEquationAction_->setChecked(false);
    showResultsAction_->setChecked(true);
    equationView_->setVisible(false);
    resultsView_->setVisible(true);
    outputGroup_->setTitle(QStringLiteral("Mezivýsledky"));
}

void MainWindow::showAbout() { aboutDialog_->exec(); }

void MainWindow::showHelp() { helpWindow_->showBeside(*this); }

// Connected to textChanged of every compound field.
void MainWindow::markDataUnchecked() { session_.dataChecked = false; }

}  // namespace zv::gui
