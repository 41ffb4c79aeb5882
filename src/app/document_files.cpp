/*
 * Links the equation view, the results view and the window's shared work state to files. Saves
 * write the equation as RTF through SaveFileAtomically, and the results through SaveResults with a
 * progress window that can stop the save. Exports hand the equation's runs to a function that
 * makes the file's contents. Every file dialog is made on first use, kept, and run through
 * chooseFile, which also sets lastFolder_; exportProposal and the recent list read that folder
 * too. Counters that go up with each new equation or results document, compared with the values
 * last written, decide whether a save is silent or asks for a name again.
 */
#include "app/document_files.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <optional>
#include <stdexcept>

#include "app/app_texts.h"
#include "app/equation_view.h"
#include "app/file_dialog_columns.h"
#include "app/file_names.h"
#include "app/recent_files.h"
#include "app/results_view.h"
#include "app/window_work.h"
#include "app/work_progress.h"
#include "gui_support/design_units.h"
#include "gui_support/message_boxes.h"
#include "gui_support/text_conversions.h"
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

// Qt's name filter form: a label, then the patterns in parentheses that decide which files the
// dialog lists.
QString TextFilesFilter() { return QStringLiteral("Textové soubory (*.txt)"); }
QString RtfFilesFilter() { return QStringLiteral("Rich text formát (*.rtf)"); }
QString AllFilesFilter() { return QStringLiteral("Všechny soubory (*.*)"); }
QString PdfFilesFilter() { return QStringLiteral("Dokument PDF (*.pdf)"); }
QString LatexFilesFilter() { return QStringLiteral("Dokument LaTeX (*.tex)"); }
QString HtmlFilesFilter() { return QStringLiteral("Stránka HTML (*.html *.htm)"); }

}  // namespace

// The window is the parent, so Qt deletes this object along with the window.
DocumentFiles::DocumentFiles(QMainWindow& window, EquationView& equationView, ResultsView& resultsView,
                             WindowWork& work)
    : QObject(&window), window_(window), equationView_(equationView), resultsView_(resultsView), work_(work)
{
    // Each of the kRecentFileCount (5) actions stays hidden until updateRecentFileActions gives it
    // a path.
    for (int i = 0; i < kRecentFileCount; ++i) {
        auto* action = new QAction(&window_);
        action->setObjectName(QStringLiteral("Nedavny%1").arg(i + 1));
        action->setVisible(false);
        // The path is read from the action's data when it is triggered, so it follows every later
        // update of the list.
        connect(action, &QAction::triggered, this,
                [this, action] { emit recentFileChosen(action->data().toString()); });
        recentFileActions_[std::size_t(i)] = action;
    }
    // Set directly rather than through setDocumentName, because only the equation's name goes in
    // the title.
    resultsFileName_ = UnnamedDocument();
    setDocumentName(UnnamedDocument());
}

// ---- Names ----

void DocumentFiles::setDocumentName(const QString& name)
{
    // The full path is kept for saving; the title shows only its file name part.
    equationFileName_ = name;
    showInTitle(FileNamePart(name));
}

void DocumentFiles::showInTitle(const QString& documentName)
{
    // "[*]": Qt's marker of an unsaved document, shown while the equation is.
    window_.setWindowTitle(documentName + QStringLiteral("[*] - ") + ApplicationTitle());
}

void DocumentFiles::equationReplaced()
{
    // Now equationNumberInFile_ differs from equationNumber_, so the next saveEquation asks
    // through the dialog even when a file name is remembered.
    ++equationNumber_;
    // No file holds this equation yet, whatever name a save will propose.
    showInTitle(NewEquationTitle());
    setEquationModified(true);
}

void DocumentFiles::setEquationModified(bool modified)
{
    // Keeps the view's flag and the window's "[*]" marker in step.
    equationView_.setModified(modified);
    window_.setWindowModified(modified);
}

// ---- Saving ----

void DocumentFiles::writeEquation(const QString& path)
{
    // If the write throws, the lines below are skipped, so the remembered name, the number and the
    // modified flag stay as they were.
    SaveFileAtomically(ToLocalPath(path), WriteRtf(equationView_.runs()));
    setDocumentName(path);
    equationNumberInFile_ = equationNumber_;
    setEquationModified(false);
}

bool DocumentFiles::writeResults(const QString& path)
{
    // A large results document takes seconds to write: show the hour-glass.
    const BusyWhile busy(work_);
    // With no document in the view, an empty results document is written, so the save still makes
    // a file.
    const std::shared_ptr<const ResultsDocument> doc =
        resultsView_.document() ? resultsView_.document() : std::make_shared<const ResultsDocument>();
    WorkProgress progress(&window_, QStringLiteral("Ukládají se mezivýsledky…"), work_.progressDelayMs);
    const ProgressInUse inUse(work_, progress);
    SaveCancellation cancel;
    SaveProgress saving;
    // A false step means the user stopped the work; the cancel request then makes SaveResults end
    // with SaveCancelled, which the catch below handles.
    saving.report = [&](std::int64_t lines) {
        if (!progress.step(lines, doc->LineCount())) cancel.Request();
    };
    saving.cancel = &cancel;
    try {
        zv::SaveResults(ToLocalPath(path), *doc, nullptr, saving);
    } catch (const SaveCancelled&) {
        return false;  // the old file is as it was; nothing to report
    }
    // Reached only after a complete write: only then is this file and this document's number
    // remembered.
    resultsFileName_ = path;
    resultsNumberInFile_ = resultsNumber_;
    resultsView_.setModified(false);
    return true;
}

bool DocumentFiles::saveEquation()
{
    // Three cases. With no name yet, the dialog opens with no suggestion. With a name but another
    // document (for example number 1 saved to a.rtf, and the view now shows number 2), the dialog
    // proposes a.rtf. Otherwise the file is written again without a dialog.
    if (equationFileName_ == UnnamedDocument()) return saveEquationAs();
    if (equationNumberInFile_ != equationNumber_) return saveEquationThroughDialog(equationFileName_);
    writeEquation(equationFileName_);
    return true;
}

// No suggestion: the kept dialog shows whatever it held at its last use.
bool DocumentFiles::saveEquationAs() { return saveEquationThroughDialog(QString()); }

bool DocumentFiles::saveEquationThroughDialog(const QString& suggestedName)
{
    // The "RTF" extension completes a typed name by the rules of FileToSave; an empty path is a
    // cancel.
    const QString path = chooseFile(*saveEquationDialog(), QStringLiteral("RTF"), true, suggestedName);
    if (path.isEmpty()) return false;
    writeEquation(path);
    return true;
}

bool DocumentFiles::saveResults()
{
    // Follows the same three cases as saveEquation, using the results document's name and number.
    if (resultsFileName_ == UnnamedDocument()) return saveResultsAs();
    if (resultsNumberInFile_ != resultsNumber_) return saveResultsThroughDialog(resultsFileName_);
    return writeResults(resultsFileName_);
}

bool DocumentFiles::saveResultsAs() { return saveResultsThroughDialog(QString()); }

bool DocumentFiles::saveResultsThroughDialog(const QString& suggestedName)
{
    const QString path = chooseFile(*saveResultsDialog(), QStringLiteral("TXT"), true, suggestedName);
    if (path.isEmpty()) return false;
    return writeResults(path);
}

// ---- Exporting, printing, copying ----

QString DocumentFiles::exportProposal(const QString& extension, const QString& fallbackFolder) const
{
    // The equation's name with the export's extension, in the folder last used.
    const QFileInfo equation(equationFileName_);
    // Example: no folder used yet and the equation saved as /home/x/a.rtf gives /home/x/a.pdf. An
    // unnamed equation gives "Bez názvu.pdf" in fallbackFolder.
    QString folder = lastFolder_;
    if (folder.isEmpty() && equationFileName_ != UnnamedDocument()) folder = equation.absolutePath();
    if (folder.isEmpty()) folder = fallbackFolder;
    return QDir(folder).filePath(equation.completeBaseName() + u'.' + extension);
}

bool DocumentFiles::exportEquation(QFileDialog& dialog, const QString& extension,
                                   const std::function<std::string(const StyledText&)>& contents)
{
    // The fallback folder is the directory the dialog is showing now.
    const QString path =
        chooseFile(dialog, extension, true, exportProposal(extension, dialog.directory().absolutePath()));
    if (path.isEmpty()) return false;
    try {
        // contents runs before the write starts, so a SaveCancelled it throws leaves the file
        // untouched. Other errors pass up to the caller as a failed write. An export never changes
        // the remembered name or the modified flag.
        SaveFileAtomically(ToLocalPath(path), contents(equationView_.runs()));
    } catch (const SaveCancelled&) {
        return false;  // stopped before anything was written: the old file is as it was
    }
    return true;
}

bool DocumentFiles::exportEquationPdf()
{
    // The lambda runs only after a path has been chosen, so the progress window follows the file
    // dialog.
    return exportEquation(*exportPdfDialog(), QStringLiteral("pdf"), [this](const StyledText& runs) {
        // A long equation takes seconds: its pages show their progress, with "Storno".
        const BusyWhile busy(work_);
        WorkProgress progress(&window_, QStringLiteral("Exportuje se rovnice do PDF…"), work_.progressDelayMs);
        const ProgressInUse inUse(work_, progress);
        std::optional<std::string> pdf =
            EquationPdf(runs, [&](int done, int total) { return progress.step(done, total); });
        // EquationPdf gives no result when a progress step returned false; the throw makes
        // exportEquation return false.
        if (!pdf) throw SaveCancelled();
        return std::move(*pdf);
    });
}

bool DocumentFiles::exportEquationLatex()
{
    return exportEquation(*exportLatexDialog(), QStringLiteral("tex"),
                          [](const StyledText& runs) { return LatexDocument(runs); });
}

bool DocumentFiles::exportEquationHtml()
{
    return exportEquation(*exportHtmlDialog(), QStringLiteral("html"),
                          [](const StyledText& runs) { return WriteHtml(runs, kEquationDocumentTitle); });
}

bool DocumentFiles::printEquation()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromUtf8(kEquationDocumentTitle));
    // Printing to a file proposes the equation's PDF; a printer stays the
    // choice where there is one.
    const QString printerName = printer.printerName();
    printer.setOutputFileName(exportProposal(QStringLiteral("pdf"), QDir::currentPath()));
    if (!printerName.isEmpty()) printer.setPrinterName(printerName);
    bool accepted = false;
    {
        const ArrowWhileAsking arrow(work_);
        // Tests answer through printDialogRunner; otherwise Qt's modal print dialog runs.
        if (printDialogRunner) {
            accepted = printDialogRunner(printer);
        } else {
            QPrintDialog dialog(&printer, &window_);
            dialog.setObjectName(QStringLiteral("DialogTisku"));
            dialog.setWindowTitle(QStringLiteral("Tisk rovnice"));
            // The one word of the dialog that Qt's Czech texts lack.
            if (auto* pages = dialog.findChild<QAbstractButton*>(QStringLiteral("pagesRadioButton")))
                pages->setText(QStringLiteral("Stránky"));
            accepted = dialog.exec() == QDialog::Accepted;
        }
    }
    if (!accepted) return false;
    // Only a print to a PDF file moves lastFolder_ to that file's folder.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        lastFolder_ = QFileInfo(printer.outputFileName()).absolutePath();
    const BusyWhile busy(work_);
    WorkProgress progress(&window_, QStringLiteral("Tiskne se rovnice…"), work_.progressDelayMs);
    const ProgressInUse inUse(work_, progress);
    const auto pagePrinted = [&](int done, int total) {
        if (progress.step(done, total)) return true;
        printer.abort();  // while the pages are open: those so far go nowhere
        return false;
    };
    // A false result is either the user's stop, which returns false, or a failure, which throws.
    if (PrintEquation(equationView_.runs(), printer, pagePrinted)) return true;
    if (!progress.cancelled()) throw std::runtime_error("Rovnici nelze vytisknout");
    return false;
}

void DocumentFiles::copyEquation() { equationView_.copyAsText(); }

void DocumentFiles::copyEquationLatex() { equationView_.copyAsLatex(); }

// ---- File dialogs ----

QFileDialog* DocumentFiles::makeFileDialog(const QString& name, const QString& title, bool forSaving,
                                           const QStringList& filters)
{
    // Parented to the window, the kept dialogs live as long as the window does.
    auto* dialog = new QFileDialog(&window_, title);
    dialog->setObjectName(name);
    // Our own dialog: the default extension and the overwrite question follow
    // the rules of this program on every desktop.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    // Qt's own overwrite question is turned off because chooseFile asks itself, about the name
    // after FileToSave has completed it, which can differ from the typed name.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog->setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets a name be typed that FileToOpen or FileToSave then completes, even one that
    // does not exist yet.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(filters);
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Složka:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Název souboru:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Typ souboru:"));
    dialog->setLabelText(QFileDialog::Accept, forSaving ? QStringLiteral("&Uložit") : QStringLiteral("&Otevřít"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("&Storno"));
    UseCzechFileColumns(*dialog);
    // The name field's completion list is a window of its own: it goes with the dialog.
    connect(dialog, &QDialog::finished, dialog, [dialog] {
        for (QCompleter* completer : dialog->findChildren<QCompleter*>())
            if (completer->popup()) completer->popup()->hide();
    });
    // Room for the names and the details beside them.
    dialog->resize(DesignSize(*dialog, 840, 500));
    return dialog;
}

QFileDialog* DocumentFiles::keptDialog(QFileDialog*& kept, const QString& name, const QString& title, bool forSaving,
                                       const QString& filter)
{
    // Made once, so the folder, filter and name the user left stay for the next use.
    if (!kept) kept = makeFileDialog(name, title, forSaving, {filter, AllFilesFilter()});
    return kept;
}

QFileDialog* DocumentFiles::saveEquationDialog()
{
    return keptDialog(saveEquationDialog_, QStringLiteral("UlozitRovnici"), QStringLiteral("Uložit rovnici jako"), true,
                      RtfFilesFilter());
}

QFileDialog* DocumentFiles::openFormulasDialog()
{
    return keptDialog(openFormulasDialog_, QStringLiteral("Otevrit"), QStringLiteral("Načíst vzorce"), false,
                      TextFilesFilter());
}

QFileDialog* DocumentFiles::saveResultsDialog()
{
    return keptDialog(saveResultsDialog_, QStringLiteral("UlozitVysledky"), QStringLiteral("Uložit mezivýsledky jako"),
                      true, TextFilesFilter());
}

QFileDialog* DocumentFiles::saveFormulasDialog()
{
    return keptDialog(saveFormulasDialog_, QStringLiteral("UlozitSlouceniny"), QStringLiteral("Uložit vzorce"), true,
                      TextFilesFilter());
}

QFileDialog* DocumentFiles::exportPdfDialog()
{
    return keptDialog(exportPdfDialog_, QStringLiteral("ExportovatPDF"), QStringLiteral("Exportovat rovnici do PDF"),
                      true, PdfFilesFilter());
}

QFileDialog* DocumentFiles::exportLatexDialog()
{
    return keptDialog(exportLatexDialog_, QStringLiteral("ExportovatLaTeX"),
                      QStringLiteral("Exportovat rovnici do LaTeXu"), true, LatexFilesFilter());
}

QFileDialog* DocumentFiles::exportHtmlDialog()
{
    return keptDialog(exportHtmlDialog_, QStringLiteral("ExportovatHTML"), QStringLiteral("Exportovat rovnici do HTML"),
                      true, HtmlFilesFilter());
}

QString DocumentFiles::chooseFormulasToOpen()
{
    return chooseFile(*openFormulasDialog(), QStringLiteral("TXT"), false);
}

QString DocumentFiles::chooseFormulasToSave() { return chooseFile(*saveFormulasDialog(), QStringLiteral("TXT"), true); }

QString DocumentFiles::chooseFile(QFileDialog& dialog, const QString& extension, bool forSaving,
                                  const QString& suggestedName)
{
    const ArrowWhileAsking arrow(work_);
    // The suggestion is set once, before the loop, so showing the dialog again after a declined
    // overwrite keeps what the user had.
    if (!suggestedName.isEmpty()) dialog.selectFile(suggestedName);
    for (;;) {
        QString path;
        if (fileDialogRunner) {
            path = fileDialogRunner(dialog);
        } else if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            path = dialog.selectedFiles().constFirst();
        }
        if (path.isEmpty()) return {};
        // The folder is remembered even when the overwrite question is declined afterwards.
        lastFolder_ = QFileInfo(path).absolutePath();
        if (!forSaving) return FileToOpen(path, extension);
        path = FileToSave(path, extension);
        // Declining the overwrite shows the dialog again. A test runner that keeps returning the
        // same path loops until it returns an empty path or the question is answered Yes.
        if (QFileInfo::exists(path) && !confirmOverwrite(path)) continue;
        return path;
    }
}

bool DocumentFiles::confirmOverwrite(const QString& path)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Potvrzení"),
                    QStringLiteral("Soubor %1 již existuje.\nChcete jej nahradit?").arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Yes | QMessageBox::No, &window_);
    box.setObjectName(QStringLiteral("PrepsatDotaz"));
    // With No as the default, pressing Enter does not replace the file.
    box.setDefaultButton(QMessageBox::No);
    UseCzechButtons(box);
    return box.exec() == QMessageBox::Yes;
}

// ---- Recent compound lists ----

void DocumentFiles::insertRecentFileActions(QMenu& menu, QAction* before)
{
    // The separator and then the actions all go before the item before, in that order.
    recentFilesSeparator_ = menu.insertSeparator(before);
    for (QAction* action : recentFileActions_) menu.insertAction(before, action);
    updateRecentFileActions();
}

void DocumentFiles::setRecentFiles(const QStringList& paths)
{
    // Only the first kRecentFileCount paths are kept; the rest are dropped.
    recentFiles_ = paths.mid(0, kRecentFileCount);
    updateRecentFileActions();
}

void DocumentFiles::rememberRecentFile(const QString& path)
{
    lastFolder_ = QFileInfo(path).absolutePath();
    // The path is stored absolute; WithRecentFile builds the new list, capped at kRecentFileCount.
    recentFiles_ = WithRecentFile(recentFiles_, QFileInfo(path).absoluteFilePath(), kRecentFileCount);
    updateRecentFileActions();
    emit recentFilesChanged();
}

void DocumentFiles::forgetRecentFile(const QString& path)
{
    // Only entries that match path exactly are removed; the paths from setRecentFiles are stored
    // as they were given.
    recentFiles_.removeAll(path);
    updateRecentFileActions();
    emit recentFilesChanged();
}

void DocumentFiles::updateRecentFileActions()
{
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* action = recentFileActions_[std::size_t(i)];
        const bool used = i < recentFiles_.size();
        action->setVisible(used);
        if (!used) continue;
        const QString& path = recentFiles_[i];
        // "&1 methanol.txt": a digit to choose it by, the full path in the tip.
        QString name = FileNamePart(path);
        // "&" is doubled so Qt does not read it as a mnemonic: "A&B.txt" becomes "&1 A&&B.txt",
        // which shows "1 A&B.txt" with the 1 underlined.
        name.replace(u'&', QStringLiteral("&&"));
        action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        action->setData(path);
        action->setStatusTip(path);
        action->setToolTip(path);
    }
    // The separator is null until insertRecentFileActions has run, and it is hidden while the list
    // is empty.
    if (recentFilesSeparator_) recentFilesSeparator_->setVisible(!recentFiles_.isEmpty());
}

}  // namespace zv::gui
