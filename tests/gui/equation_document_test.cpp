// The equation as a document of its own in the window: the legend in the
// view, copying as rich and Unicode text or as LaTeX (the selection or the
// whole equation), the PDF, LaTeX and HTML exports and printing.
#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

#include "../engine/scripted_host.h"
#include "engine/computation_driver.h"
#include "gui_test_support.h"
#include "rtf/html_writer.h"
#include "rtf/latex_text.h"
#include "rtf/rtf_styled.h"

using namespace zv::gui;
using namespace zv::gui::testing;

namespace {

// The water system at degree 3 straight through the engine, with its legend.
zv::StyledText WaterEquation()
{
    zv::testing::ScriptedHost host({"H2", "O2", "H2O"});
    zv::Session session;
    session.polynomialDegree = 3;
    zv::RunComputation(host, session);
    return host.equation.value_or(zv::StyledText{});
}

// Plain clipboard text of the whole water equation. Sub- and superscripts are Unicode characters,
// and no-break spaces sit around each legend "=" and between a coefficient and its species. The
// four lines are joined by \n with no trailing newline, unlike the view's plain text, which ends
// in an empty paragraph.
const QString kWaterText = QStringLiteral(
    "J = k₂₁₀(a₁²a₂ − L₁²a₃²)\nL₁ = K₁⁻⁰.²⁵\na₁\u00A0=\u00A0H₂, a₂\u00A0=\u00A0O₂, a₃\u00A0=\u00A0H₂O; stupeň polynomu "
    "p\u00A0=\u00A03\nK₁ je rovnovážná konstanta reakce 4\u00A0H₂ + 2\u00A0O₂ ⇌ 4\u00A0H₂O");

// Object names of the actions that need a published equation; equationCommandsWaitForAnEquation
// checks that each is disabled before PublishEquation and enabled after it.
const QStringList kEquationCommands = {
    QStringLiteral("ExportPDF"),        QStringLiteral("ExportLaTeX"),           QStringLiteral("ExportHTML"),
    QStringLiteral("KopirovatRovnici"), QStringLiteral("KopirovatRovniciLaTeX"), QStringLiteral("TiskRovnice")};

// Text of a PDF file by pdftotext, or a null string where it is not installed.
QString PdfText(const QString& path)
{
    // A null string, not an empty one, marks the missing tool, so callers test isNull and skip
    // only the text check while still checking the PDF header.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return {};
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // The "-" argument sends the text to standard output, which is read once the process ends or
    // the 60 s wait runs out.
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The offsets index view.toPlainText(), where subscripts are plain digits, as the callers find
// them with indexOf on that text.
void SelectBetween(EquationView& view, int from, int to) { view.setSelection(from, to); }

}  // namespace

// Qt Test runs each private slot as a test case; the _data slot supplies rows to the slot of the
// same name without the suffix.
class EquationDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void viewShowsTheLegendOfTheFieldsAfterTheExchange();
    void legendNeverBreaksBetweenANameAndItsValue();
    void equationCommandsWaitForAnEquation();
    void copyTakesTheWholeEquationOrTheSelection();
    void copyAsLatexFromTheMenuAndTheContextMenu();
    void exportsWriteTheirFormatWithTheUsualSuffix_data();
    void exportsWriteTheirFormatWithTheUsualSuffix();
    void exportAsksBeforeReplacingAndCanBeCancelled();
    void failedExportIsReported();
    void printingGoesThroughThePrintDialog();
    void exportsProposeTheEquationsNameInTheFolderLastUsed();
    void printDialogIsCzech();
};

void EquationDocumentTest::viewShowsTheLegendOfTheFieldsAfterTheExchange()
{
    Session s;
    MainWindow& w = s.Window();
    s.Fill({QStringLiteral("N2"), QStringLiteral("H2"), QStringLiteral("O2"), QStringLiteral("H2O")});
    // The degree is set on the window's session before the run, so the legend ends in "p = 3".
    w.session().polynomialDegree = 3;
    // The run exchanges the fields and restarts: the matrix dialog comes twice,
    // then "Automaticky" answers every class.
    for (int i = 0; i < 2; ++i)
        s.Driver().expect(QStringLiteral("matrix %1").arg(i + 1), ModalDriver::named(QStringLiteral("StMatice")),
                          ModalDriver::clickButton(QStringLiteral("Button3")));
    s.Driver().expect(QStringLiteral("class 1"), ModalDriver::named(QStringLiteral("VyberVektoru")),
                      ModalDriver::clickButton(QStringLiteral("Storno")));
    Trigger(w, "Provstvpoet1");
    ZV_VERIFY_SCRIPT(s);
    // The exchange moves H2 ahead of N2, so the legend numbers H2 as a1 and N2 as a2.
    QCOMPARE(s.Fields().mid(0, 4),
             (QStringList{QStringLiteral("H2"), QStringLiteral("N2"), QStringLiteral("O2"), QStringLiteral("H2O")}));
    const QStringList lines = EquationViewOf(w).toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 5);  // J, L1, the legend, its reaction line and the closing empty paragraph
    QCOMPARE(lines[2], QStringLiteral("a1\u00A0=\u00A0H2, a2\u00A0=\u00A0N2, a3\u00A0=\u00A0O2, a4\u00A0=\u00A0H2O; "
                                      "stupeň polynomu p\u00A0=\u00A03"));
    // With N2 in the system, the reaction line still names only H2, O2 and H2O, with coefficients
    // 8, 4, 8 against the 4, 2, 4 of the three-species run.
    QCOMPARE(lines[3], QStringLiteral("K1 je rovnovážná konstanta reakce 8\u00A0H2 + 4\u00A0O2 ⇌ 8\u00A0H2O"));
    QCOMPARE(lines[4], QString());
}

void EquationDocumentTest::legendNeverBreaksBetweenANameAndItsValue()
{
    // The view (whose line breaking printing and the PDF share) at every width
    // from one where "a₃ = H2O;" just fits to one where the legend needs two lines.
    EquationView view;
    view.setRuns(WaterEquation());
    // The view must be shown and exposed so that lineCount and lineText reflect a real layout at
    // each width.
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    int breaks = 0;
    // 96 widths in steps of 4 pixels, from 120 to 500 inclusive.
    for (int width = 120; width <= 500; width += 4) {
        view.resize(width, 300);
        for (int i = 0; i + 1 < view.lineCount(); ++i) {
            QString before = view.lineText(i);
            while (before.endsWith(u' ')) before.chop(1);  // where a line may break
            const QString after = view.lineText(i + 1);
            // A break right after or before "=" or a no-break space would split a name from its
            // value; the message shows both lines and the width.
            QVERIFY2(!before.endsWith(u'=') && !before.endsWith(QChar::Nbsp) && !after.startsWith(u'=') &&
                         !after.startsWith(QChar::Nbsp),
                     qPrintable(QStringLiteral("%1 | %2 at %3").arg(before, after).arg(width)));
            // Counts only the breaks that touch the legend, so the final check proves the loop
            // exercised it.
            if (before.contains(QStringLiteral("a1")) || after.contains(QStringLiteral("polynomu"))) ++breaks;
        }
    }
    QVERIFY(breaks > 20);  // the widths did make the legend break
}

void EquationDocumentTest::equationCommandsWaitForAnEquation()
{
    Session s;
    MainWindow& w = s.Window();
    // Before any equation exists, every command must be disabled; the message names the action
    // that is not.
    for (const QString& name : kEquationCommands) QVERIFY2(!Action(w, name).isEnabled(), qPrintable(name));
    w.PublishEquation(WaterEquation());
    for (const QString& name : kEquationCommands) QVERIFY2(Action(w, name).isEnabled(), qPrintable(name));
}

void EquationDocumentTest::copyTakesTheWholeEquationOrTheSelection()
{
    Session s;
    MainWindow& w = s.Window();
    // The window is shown and exposed so that the key click reaches the focused view.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const zv::StyledText equation = WaterEquation();
    w.PublishEquation(equation);
    EquationView& view = EquationViewOf(w);

    // Nothing selected: Ctrl+C in the view and the menu item take everything.
    QApplication::clipboard()->clear();
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), kWaterText);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data->hasHtml());
    // The clipboard HTML is exactly what the HTML export writes, with the same title, so pasting
    // and exporting agree byte for byte.
    QCOMPARE(data->html(), QString::fromStdString(zv::WriteHtml(equation, zv::kEquationDocumentTitle)));
    QVERIFY(data->html().contains(QStringLiteral("<b>J=k</b><sub>210</sub>(<i>a</i><sub>1</sub><sup>2</sup>")));
    QApplication::clipboard()->clear();
    Trigger(w, "KopirovatRovnici");
    QCOMPARE(QApplication::clipboard()->text(), kWaterText);

    // A selection: from the L of the coefficient line to the middle of the legend.
    const QString plain = view.toPlainText();
    // For example, from "L1=" up to ", a3", the copy holds the L line and the legend through "a₂ =
    // O₂", with digits turned back into Unicode sub- and superscripts.
    const int from = plain.indexOf(QStringLiteral("L1="));
    SelectBetween(view, from, plain.indexOf(QStringLiteral(", a3")));
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("L₁ = K₁⁻⁰.²⁵\na₁\u00A0=\u00A0H₂, a₂\u00A0=\u00A0O₂"));
    QVERIFY(QApplication::clipboard()->mimeData()->html().contains(
        QStringLiteral("<p><i>L</i><sub>1</sub>=<i>K</i><sub>1</sub><sup>-0.25</sup></p>")));
    // A selection inside a superscript keeps it raised.
    SelectBetween(view, plain.indexOf(QStringLiteral("-0.25")) + 1, plain.indexOf(QStringLiteral("-0.25")) + 5);
    Trigger(w, "KopirovatRovnici");
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("⁰.²⁵"));
}

void EquationDocumentTest::copyAsLatexFromTheMenuAndTheContextMenu()
{
    Session s;
    MainWindow& w = s.Window();
    const zv::StyledText equation = WaterEquation();
    w.PublishEquation(equation);
    EquationView& view = EquationViewOf(w);

    // The view hands over a new menu; unique_ptr deletes it at the end of the test.
    std::unique_ptr<QMenu> menu(view.createContextMenu());
    QStringList items;
    // Each item reads "objectName text shortcut", and a separator reads "-"; the LaTeX entry has
    // no shortcut, so its string ends in a space.
    for (QAction* action : menu->actions())
        items << (action->isSeparator()
                      ? QStringLiteral("-")
                      : action->objectName() + u' ' + action->text() + u' ' + action->shortcut().toString());
    QCOMPARE(items, (QStringList{QStringLiteral("KopirovatVyber &Kopírovat Ctrl+C"),
                                 QStringLiteral("KopirovatVyberLaTeX Kopírovat jako &LaTeX "), QStringLiteral("-"),
                                 QStringLiteral("VybratVse Vybrat &vše Ctrl+A")}));
    // With an equation present and nothing selected, each entry is enabled, since copying then
    // takes the whole equation.
    for (QAction* action : menu->actions()) QVERIFY(action->isEnabled());

    QApplication::clipboard()->clear();
    // The context-menu action is found on the view by object name and triggered directly,
    // bypassing the menu.
    Child<QAction>(view, QStringLiteral("KopirovatVyberLaTeX")).trigger();
    // Display math, one line in \[ … \] each, that pastes into a document body as it is.
    QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(zv::LatexDisplayMath(equation)));
    QVERIFY(QApplication::clipboard()->text().startsWith(
        QStringLiteral("\\[ \\mathbf{J} = \\mathbf{k}_{210}\\left(a_{1}^{2}a_{2} - L_{1}^{2}a_{3}^{2}\\right) \\]\n"
                       "\\[ L_{1} = K_{1}^{-0.25} \\]\n")));

    // The menu item copies the selection too: here the equation's first factor.
    const QString plain = view.toPlainText();
    // The selection runs from "(" to just before "-", so the parenthesis comes out plain rather
    // than as a \left( pair.
    SelectBetween(view, plain.indexOf(u'('), plain.indexOf(u'-'));
    Trigger(w, "KopirovatRovniciLaTeX");
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("\\[ (a_{1}^{2}a_{2} \\]"));

    // An empty view offers nothing to copy and leaves the clipboard alone.
    Session empty;
    std::unique_ptr<QMenu> emptyMenu(EquationViewOf(empty.Window()).createContextMenu());
    // The first entry, plain copy, is disabled in the empty view.
    QVERIFY(!emptyMenu->actions().first()->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // Copying from the empty view must not overwrite the text placed just before.
    EquationViewOf(empty.Window()).copyAsText();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
}

// Each row gives the action to trigger, the object name of its file dialog and the suffix the
// written file must get.
void EquationDocumentTest::exportsWriteTheirFormatWithTheUsualSuffix_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("PDF") << QStringLiteral("ExportPDF") << QStringLiteral("ExportovatPDF") << QStringLiteral(".pdf");
    QTest::newRow("LaTeX") << QStringLiteral("ExportLaTeX") << QStringLiteral("ExportovatLaTeX")
                           << QStringLiteral(".tex");
    QTest::newRow("HTML") << QStringLiteral("ExportHTML") << QStringLiteral("ExportovatHTML")
                          << QStringLiteral(".html");
}

void EquationDocumentTest::exportsWriteTheirFormatWithTheUsualSuffix()
{
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    QFETCH(QString, suffix);
    Session s;
    MainWindow& w = s.Window();
    const zv::StyledText equation = WaterEquation();
    w.PublishEquation(equation);
    // The answered path has no suffix; the export must add the row's suffix itself, as the read
    // below expects.
    s.fileAnswers << s.Path(QStringLiteral("rovnice"));
    Trigger(w, action);
    // Exactly one file dialog, identified by its object name, was opened.
    QCOMPARE(s.fileDialogs, QStringList{dialog});
    QFileDialog& fileDialog = Child<QFileDialog>(w, dialog);
    QCOMPARE(fileDialog.acceptMode(), QFileDialog::AcceptSave);
    // The format's own filter comes first and "all files" comes last.
    QVERIFY(fileDialog.nameFilters().first().contains(u'*' + suffix));
    QCOMPARE(fileDialog.nameFilters().last(), QStringLiteral("Všechny soubory (*.*)"));

    const QByteArray bytes = ReadBytes(s.Path(QStringLiteral("rovnice") + suffix));
    // LaTeX and HTML are compared byte for byte with the library writers. The PDF gets only a
    // header check, plus a text check when pdftotext is installed.
    if (suffix == QStringLiteral(".tex")) {
        QCOMPARE(bytes, QByteArray::fromStdString(zv::LatexDocument(equation)));
    } else if (suffix == QStringLiteral(".html")) {
        QCOMPARE(bytes, QByteArray::fromStdString(zv::WriteHtml(equation, zv::kEquationDocumentTitle)));
    } else {
        QVERIFY(bytes.startsWith("%PDF-"));
        const QString text = PdfText(s.Path(QStringLiteral("rovnice.pdf")));
        if (!text.isNull()) {
            QVERIFY2(text.contains(QStringLiteral("J=k210(a12a2-L12a32)\nL1=K1-0.25\n"
                                                  "a1 = H2, a2 = O2, a3 = H2O; stupeň polynomu p = 3\n")),
                     qPrintable(text));
        }
    }
    // An export is no save: the equation still counts as unsaved.
    QVERIFY(EquationViewOf(w).isModified());
    // The equation's file name stays the unnamed default.
    QCOMPARE(w.documents().equationFileName(), QStringLiteral("Bez názvu.rtf"));
}

void EquationDocumentTest::exportAsksBeforeReplacingAndCanBeCancelled()
{
    Session s;
    MainWindow& w = s.Window();
    w.PublishEquation(WaterEquation());
    const QString path = s.Path(QStringLiteral("rovnice.html"));
    // The marker content shows afterwards whether the file was replaced.
    WriteBytes(path, "old");
    s.fileAnswers << path << QString();  // "Ne" to the question brings the dialog back; then Storno
    SeenBox question;
    s.Driver().expect(QStringLiteral("overwrite"), ModalDriver::named(QStringLiteral("PrepsatDotaz")),
                      Record(question, ModalDriver::clickStandard(QMessageBox::No)));
    Trigger(w, "ExportHTML");
    ZV_VERIFY_SCRIPT(s);
    QVERIFY(question.text.contains(QStringLiteral("rovnice.html")));
    QCOMPARE(s.fileDialogs, (QStringList{QStringLiteral("ExportovatHTML"), QStringLiteral("ExportovatHTML")}));
    // After "Ne" and then Storno, the old file is untouched.
    QCOMPARE(ReadBytes(path), QByteArray("old"));

    // The second round answers Yes, so the HTML replaces the marker.
    s.fileAnswers << path;
    s.Driver().expect(QStringLiteral("overwrite"), ModalDriver::named(QStringLiteral("PrepsatDotaz")),
                      ModalDriver::clickStandard(QMessageBox::Yes));
    Trigger(w, "ExportHTML");
    ZV_VERIFY_SCRIPT(s);
    QVERIFY(ReadBytes(path).startsWith("<!DOCTYPE html>"));
}

void EquationDocumentTest::failedExportIsReported()
{
    Session s;
    MainWindow& w = s.Window();
    w.PublishEquation(WaterEquation());
    // The folder does not exist, so writing must fail.
    const QString unreachable = s.Path(QStringLiteral("no-such-folder/rovnice.pdf"));
    s.fileAnswers << unreachable;
    SeenBox failure;
    s.Driver().expect(QStringLiteral("write error"), ModalDriver::named(QStringLiteral("UnhandledError")),
                      Record(failure, ModalDriver::clickStandard(QMessageBox::Ok)));
    Trigger(w, "ExportPDF");
    ZV_VERIFY_SCRIPT(s);
    // The message names the full path and the cause.
    QCOMPARE(failure.text, QStringLiteral("Soubor %1 nelze uložit: soubor nebo složka neexistuje.").arg(unreachable));
    // No file, not even a partial one, is left in the session folder.
    QVERIFY(QDir(s.dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

void EquationDocumentTest::printingGoesThroughThePrintDialog()
{
    Session s;
    MainWindow& w = s.Window();
    w.PublishEquation(WaterEquation());
    const QString printed = s.Path(QStringLiteral("printed.pdf"));
    int dialogs = 0;
    // The runner replaces the print dialog; its return value stands for the user's answer. It
    // routes the printer to a PDF file so the output can be inspected.
    w.documents().printDialogRunner = [&](QPrinter& printer) {
        ++dialogs;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return dialogs > 1;  // the first time the user cancels
    };
    // A cancelled dialog makes printEquation return false and write nothing.
    QVERIFY(!w.documents().printEquation());
    QVERIFY(!QFileInfo::exists(printed));
    QVERIFY(w.documents().printEquation());
    QCOMPARE(dialogs, 2);
    QVERIFY(ReadBytes(printed).startsWith("%PDF-"));
    const QString text = PdfText(printed);
    // The legend text is checked only when pdftotext is available.
    if (!text.isNull()) QVERIFY2(text.contains(QStringLiteral("stupeň polynomu p = 3")), qPrintable(text));
}

void EquationDocumentTest::exportsProposeTheEquationsNameInTheFolderLastUsed()
{
    Session s;
    MainWindow& w = s.Window();
    QVERIFY(QDir(s.dir.path()).mkpath(QStringLiteral("rovnice")));
    QVERIFY(QDir(s.dir.path()).mkpath(QStringLiteral("seznamy")));
    QString printProposal;
    // The runner records the proposed output file and cancels, so nothing is printed.
    w.documents().printDialogRunner = [&](QPrinter& printer) {
        printProposal = printer.outputFileName();
        return false;
    };
    w.PublishEquation(WaterEquation());

    // Not saved yet: the unnamed document's name, where the dialog already is.
    s.fileAnswers << QString();
    Trigger(w, "ExportPDF");
    QCOMPARE(QFileInfo(s.suggestions.value(0)).fileName(), QStringLiteral("Bez názvu.pdf"));

    // Saved: its name, in its folder, with each export's extension.
    s.fileAnswers << s.Path(QStringLiteral("rovnice/voda"));
    // Saving the equation as rovnice/voda gives the export proposals both its name and its folder.
    Trigger(w, "SaveAs1");
    s.fileAnswers << QString();
    Trigger(w, "ExportLaTeX");
    // Suggestion 1 came from the save dialog, so the LaTeX export's proposal is index 2.
    QCOMPARE(s.suggestions.value(2), s.Path(QStringLiteral("rovnice/voda.tex")));
    Trigger(w, "TiskRovnice");
    QCOMPARE(printProposal, s.Path(QStringLiteral("rovnice/voda.pdf")));

    // The folder follows the user to wherever a file was chosen last.
    s.Fill({QStringLiteral("H2")});
    // The list is saved to seznamy/vodik.txt (suggestion 3); the empty answer then cancels the
    // HTML export (suggestion 4).
    s.fileAnswers << s.Path(QStringLiteral("seznamy/vodik.txt")) << QString();
    Trigger(w, "Uloitvzorce1");
    Trigger(w, "ExportHTML");
    // The folder is now seznamy, but the name still comes from the equation.
    QCOMPARE(s.suggestions.value(4), s.Path(QStringLiteral("seznamy/voda.html")));
    Trigger(w, "TiskRovnice");
    QCOMPARE(printProposal, s.Path(QStringLiteral("seznamy/voda.pdf")));
    // Accepting the proposal writes there.
    s.fileAnswers << SuggestedName();
    Trigger(w, "ExportPDF");
    QVERIFY(ReadBytes(s.Path(QStringLiteral("seznamy/voda.pdf"))).startsWith("%PDF-"));
    // A list loaded from the recent ones counts as a folder used.
    s.fileAnswers << s.Path(QStringLiteral("rovnice/jina.tex"));
    Trigger(w, "ExportLaTeX");
    // Loading the recent list, whose first field is H2 as saved above, moves the folder back to
    // seznamy, as the next print proposal shows.
    Trigger(w, "Nedavny1");  // the equation is saved: nothing to ask
    QCOMPARE(s.Fields().value(0), QStringLiteral("H2"));
    Trigger(w, "TiskRovnice");
    QCOMPARE(printProposal, s.Path(QStringLiteral("seznamy/voda.pdf")));
    // Every scripted dialog expectation must have been met.
    ZV_VERIFY_SCRIPT(s);
}

// Qt's print dialog, in Czech down to the word its translation lacks.
void EquationDocumentTest::printDialogIsCzech()
{
    Session s;
    MainWindow& w = s.Window();
    w.PublishEquation(WaterEquation());
    // Clearing the runner makes printing open the real Qt dialog.
    w.documents().printDialogRunner = nullptr;  // the real dialog
    QString pages;
    s.Driver().expect(QStringLiteral("print dialog"), ModalDriver::named(QStringLiteral("DialogTisku")),
                      [&](QWidget* dialog) {
                          if (auto* button = dialog->findChild<QAbstractButton*>(QStringLiteral("pagesRadioButton")))
                              pages = button->text();
                          qobject_cast<QDialog*>(dialog)->reject();
                      });
    Trigger(w, "TiskRovnice");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(pages, QStringLiteral("Stránky"));
}

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(EquationDocumentTest)
#include "equation_document_test.moc"
