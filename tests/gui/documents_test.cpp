// The documents of the main window: the unsaved-equation prompt on every
// guarded action, saving the equation and the results with their names and
// the title, the overwrite question, and compound list files.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QPushButton>

#include "gui_test_support.h"
#include "engine/computation_driver.h"
#include "rtf/rtf_writer.h"

using namespace zv::gui;
using namespace zv::gui::testing;

namespace {

// An equation as a list of styled runs: text, vertical position and two flags. index becomes the
// subscript after the first "a", so "1" and "2" give equations that differ in one run and write
// different RTF.
zv::StyledText SampleEquation(const std::string& index = "1")
{
    using zv::VerticalPosition;
    return {{"J=", VerticalPosition::Baseline, true, false}, {"k", VerticalPosition::Baseline, true, false},
            {"10", VerticalPosition::Subscript, false, false}, {"(", VerticalPosition::Baseline, false, false},
            {"a", VerticalPosition::Baseline, false, true},    {index, VerticalPosition::Subscript, false, false},
            {"-", VerticalPosition::Baseline, false, false},   {"L", VerticalPosition::Baseline, false, true},
            {"1", VerticalPosition::Subscript, false, false},  {"a", VerticalPosition::Baseline, false, true},
            {"2", VerticalPosition::Subscript, false, false},  {")", VerticalPosition::Baseline, false, false},
            {"\n", VerticalPosition::Baseline, false, false},  {"L", VerticalPosition::Baseline, false, true},
            {"1", VerticalPosition::Subscript, false, false},  {"=", VerticalPosition::Baseline, false, false},
            {"K", VerticalPosition::Baseline, false, true},    {"1", VerticalPosition::Subscript, false, false},
            {"-1", VerticalPosition::Superscript, false, false}};
}

// A results document of one line: something to save.
std::shared_ptr<zv::ResultsDocument> SampleResults()
{
    // One nonempty line is enough. An empty ResultsDocument leaves the results save commands
    // disabled, as saveCommandsWaitForSomethingToSave checks.
    auto doc = std::make_shared<zv::ResultsDocument>();
    doc->AddLine("Původní sloučeniny:");
    return doc;
}

// The exact question the tests look for with messageBoxWithText. Its wording and this text must
// change together.
QString PromptText() { return QStringLiteral("Výstupní rovnice bude změněna, chcete ji uložit?"); }

// Used both to fill the fields and as the fields expected after loading a CRLF list of the same
// three formulas.
QStringList Water() { return {QStringLiteral("H2"), QStringLiteral("O2"), QStringLiteral("H2O")}; }

}  // namespace

// Each slot builds its own Session, so the window, its files and the queued answers do not carry
// over between tests.
class DocumentsTest : public QObject {
    Q_OBJECT

private slots:
    void promptGuardsEveryAction_data();
    void promptGuardsEveryAction();
    void promptBoxLooksRight();
    void answerNoKeepsAskingUntilSaved();
    void saveCommandsWaitForSomethingToSave();
    void saveAndSaveAsFollowTheRememberedNameAndTitle();
    void newEquationDoesNotSilentlyReplaceTheLastOne_data();
    void newEquationDoesNotSilentlyReplaceTheLastOne();
    void cancelledOrFailedSaveAs();
    void titleMarksAnUnsavedEquation();
    void resultsAreSavedUnderTheirOwnName();
    void overwriteIsAskedBeforeReplacingAFile();
    void realFileDialogAppendsTheExtensionInCapitals();
    void compoundListIsSavedTrimmedWithoutGaps();
    void compoundListLoadsLineKIntoFieldK_data();
    void compoundListLoadsLineKIntoFieldK();
    void compoundListRoundTripClosesGaps();
    void typedNamesFindFilesWhateverTheCaseOfTheirExtension_data();
    void typedNamesFindFilesWhateverTheCaseOfTheirExtension();
    void textFilterListsFilesWhateverTheCaseOfTheirExtension();
};

// ---- The prompt ----

void DocumentsTest::promptGuardsEveryAction_data()
{
    // action is the guarded command, answer is how the prompt and the save after it go, and
    // proceeds says whether the command must go on.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("proceeds");
    const QStringList actions = {QStringLiteral("exit"), QStringLiteral("close"), QStringLiteral("new"),
                                 QStringLiteral("open"), QStringLiteral("compute")};
    // Only a save that succeeds, or No, lets the action go on. Cancel, a cancelled save dialog and
    // a failed write stop it.
    const QList<QPair<QString, bool>> answers = {
        {QStringLiteral("yes, named, replaced"), true}, {QStringLiteral("yes, unnamed, saved"), true},
        {QStringLiteral("yes, dialog cancelled"), false}, {QStringLiteral("yes, write failed"), false},
        {QStringLiteral("no"), true},               {QStringLiteral("cancel"), false}};
    // Five actions times six answers give thirty rows, named "action: answer".
    for (const QString& action : actions)
        for (const auto& [answer, proceeds] : answers)
            QTest::newRow(qPrintable(action + QStringLiteral(": ") + answer)) << action << answer << proceeds;
}

void DocumentsTest::promptGuardsEveryAction()
{
    QFETCH(QString, action);
    QFETCH(QString, answer);
    QFETCH(bool, proceeds);

    Session s;
    MainWindow& w = s.Window();
    // The window is shown so that exit and close can be judged by it becoming hidden.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    s.Fill(Water());
    const zv::StyledText equation = SampleEquation();
    // Publishing an equation marks the equation view modified, which is what arms the prompt.
    w.PublishEquation(equation);
    QVERIFY(EquationViewOf(w).isModified());

    const QString named = s.Path(QStringLiteral("named.rtf"));
    // rovnice has no extension; the save is expected to write rovnice.RTF.
    const QString chosen = s.Path(QStringLiteral("rovnice"));
    // The folder does not exist, so the write to this name fails and an error box is expected.
    const QString unreachable = s.Path(QStringLiteral("no-such-folder/eq.rtf"));
    const QString list = s.Path(QStringLiteral("list.txt"));
    // The list the open action loads when it goes on: three formulas on CRLF lines.
    WriteBytes(list, "N2\r\nH2\r\nNH3\r\n");

    SeenBox prompt;
    SeenBox failure;
    const bool yes = answer.startsWith(QStringLiteral("yes"));
    // A new equation is saved through the dialog, ready with the remembered
    // name; replacing the file there is asked about.
    if (answer == QStringLiteral("yes, named, replaced")) {
        WriteBytes(named, "an older equation");
        w.documents().setDocumentName(named);
        s.fileAnswers << SuggestedName();
    }
    // The remembered name points into the missing folder, so accepting the suggestion leads to a
    // failed write.
    if (answer == QStringLiteral("yes, write failed")) {
        w.documents().setDocumentName(unreachable);
        s.fileAnswers << SuggestedName();
    }
    if (answer == QStringLiteral("yes, unnamed, saved")) s.fileAnswers << chosen;
    // An empty answer is how a cancelled save dialog is given here.
    if (answer == QStringLiteral("yes, dialog cancelled")) s.fileAnswers << QString();
    const QMessageBox::StandardButton button = yes ? QMessageBox::Yes
                                               : answer == QStringLiteral("no") ? QMessageBox::No
                                                                                : QMessageBox::Cancel;
    s.Driver().expect(QStringLiteral("prompt"), ModalDriver::messageBoxWithText(PromptText()),
                      Record(prompt, ModalDriver::clickStandard(button)));
    // The overwrite question is expected only when the named file already exists.
    if (answer == QStringLiteral("yes, named, replaced"))
        s.Driver().expect(QStringLiteral("overwrite?"), ModalDriver::named(QStringLiteral("PrepsatDotaz")),
                          ModalDriver::clickStandard(QMessageBox::Yes));
    if (answer == QStringLiteral("yes, write failed"))
        s.Driver().expect(QStringLiteral("write error"), ModalDriver::named(QStringLiteral("UnhandledError")),
                          Record(failure, ModalDriver::clickStandard(QMessageBox::Ok)));

    bool proceeded = false;
    // How going on is judged depends on the action: exit and close hide the window, new empties
    // every field, open loads the list, and compute shows the custom matrix dialog.
    if (action == QStringLiteral("exit")) {
        Trigger(w, "Exit1");
        proceeded = !w.isVisible();
    } else if (action == QStringLiteral("close")) {
        w.close();
        proceeded = !w.isVisible();
    } else if (action == QStringLiteral("new")) {
        Trigger(w, "Novvzorce1");
        // All fields are joined, so any text left in any field counts as not proceeding.
        proceeded = s.Fields().join(QString()).isEmpty();
    } else if (action == QStringLiteral("open")) {
        s.fileAnswers << list;
        Trigger(w, "Open1");
        // Going on means the first three fields now hold the list's formulas.
        proceeded = s.Fields().mid(0, 3) == QStringList({QStringLiteral("N2"), QStringLiteral("H2"), QStringLiteral("NH3")});
        // The open dialog appears only when the action goes on; otherwise the prompt stopped it
        // first.
        QCOMPARE(s.fileDialogs.contains(QStringLiteral("Otevrit")), proceeded);
    } else {
        bool matrixShown = false;
        // The matrix dialog is expected only when the computation should go on. Automaticky closes
        // it and lets the computation keep the automatic matrix.
        if (proceeds)
            s.Driver().expect(QStringLiteral("custom matrix"), ModalDriver::named(QStringLiteral("StMatice")),
                              [&](QWidget* dialog) {
                                  matrixShown = true;
                                  ModalDriver::clickButton(QStringLiteral("Button3"))(dialog);
                              });
        // proceeded is set only inside the handler, so a computation stopped at the prompt leaves
        // it false.
        Trigger(w, "Provstvpoet1");
        proceeded = matrixShown;
    }
    ZV_VERIFY_SCRIPT(s);
    QVERIFY(prompt.seen);
    QCOMPARE(proceeded, proceeds);

    if (yes) {
        // A Yes answer goes through the UlozitRovnici dialog first. It is offered the remembered
        // name where one was set, and an empty suggestion otherwise.
        QCOMPARE(s.fileDialogs.value(0), QStringLiteral("UlozitRovnici"));
        QCOMPARE(s.suggestions.value(0), answer == QStringLiteral("yes, named, replaced") ? named
                                         : answer == QStringLiteral("yes, write failed") ? unreachable
                                                                                          : QString());
    }
    if (answer == QStringLiteral("yes, named, replaced")) {
        // The older file is replaced by the RTF of the published equation.
        QCOMPARE(ReadBytes(named), QByteArray::fromStdString(zv::WriteRtf(equation)));
    } else if (answer == QStringLiteral("yes, unnamed, saved")) {
        // A chosen name without extension is written with ".RTF" in capitals and remembered as the
        // equation's file name. A computation that went on afterwards puts "Nová rovnice" back in
        // the title.
        QCOMPARE(ReadBytes(chosen + QStringLiteral(".RTF")), QByteArray::fromStdString(zv::WriteRtf(equation)));
        QCOMPARE(w.documents().equationFileName(), chosen + QStringLiteral(".RTF"));
        // A computation that went on replaced the saved equation with a new one.
        QCOMPARE(w.windowTitle(), TitleFor(action == QStringLiteral("compute") ? QStringLiteral("Nová rovnice")
                                                                               : QStringLiteral("rovnice.RTF")));
    } else if (answer == QStringLiteral("yes, write failed")) {
        // The error text names the full path that could not be written.
        QCOMPARE(failure.text,
                 QStringLiteral("Soubor %1 nelze uložit: soubor nebo složka neexistuje.").arg(unreachable));
    }
    // Saved: the flag is clear unless a new computation set it again.
    const bool saved = answer == QStringLiteral("yes, named, replaced") || answer == QStringLiteral("yes, unnamed, saved");
    // After compute the flag depends on the newly published equation, so it is checked only for
    // the other actions.
    if (action != QStringLiteral("compute")) QCOMPARE(EquationViewOf(w).isModified(), !saved);
    // When the action stopped, the view still holds exactly the equation published before.
    if (!proceeds) QCOMPARE(EquationViewOf(w).runs(), equation);
}

void DocumentsTest::promptBoxLooksRight()
{
    Session s;
    MainWindow& w = s.Window();
    w.PublishEquation(SampleEquation());
    bool defaultIsYes = false;
    bool escapeIsCancel = false;
    SeenBox prompt;
    s.Driver().expect(QStringLiteral("prompt"), ModalDriver::messageBoxWithText(PromptText()), [&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        // Yes must be the default button and Cancel the escape button. Both are read while the box
        // is shown.
        defaultIsYes = box->defaultButton() == box->button(QMessageBox::Yes);
        escapeIsCancel = box->escapeButton() == box->button(QMessageBox::Cancel);
        // Escape is sent through Record, so prompt holds the box's icon and buttons for the checks
        // below.
        Record(prompt, [](QWidget* b) { QTest::keyClick(b, Qt::Key_Escape); })(widget);
    });
    Trigger(w, "Novvzorce1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(prompt.icon, QMessageBox::Question);
    QCOMPARE(prompt.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QVERIFY(defaultIsYes);
    QVERIFY(escapeIsCancel);
    // Escape counted as Cancel: New did not go on, and the equation stays modified.
    QVERIFY(EquationViewOf(w).isModified());  // Esc answered Cancel
}

void DocumentsTest::answerNoKeepsAskingUntilSaved()
{
    Session s;
    MainWindow& w = s.Window();
    w.PublishEquation(SampleEquation());
    w.documents().setDocumentName(s.Path(QStringLiteral("eq.rtf")));
    // No lets New go on but saves nothing, so the flag stays set and the second New asks again.
    s.Driver().expect(QStringLiteral("prompt 1"), ModalDriver::messageBoxWithText(PromptText()),
                      ModalDriver::clickStandard(QMessageBox::No));
    s.Driver().expect(QStringLiteral("prompt 2"), ModalDriver::messageBoxWithText(PromptText()),
                      ModalDriver::clickStandard(QMessageBox::No));
    Trigger(w, "Novvzorce1");
    Trigger(w, "Novvzorce1");
    ZV_VERIFY_SCRIPT(s);
    // Saving the results does not silence the prompt; saving the equation does.
    s.fileAnswers << s.Path(QStringLiteral("results.txt"));
    Trigger(w, "Uloitmezivsledkyjako1");
    QVERIFY(EquationViewOf(w).isModified());
    // Save1 goes through the dialog and is answered with its suggestion; a successful save clears
    // the flag.
    s.fileAnswers << SuggestedName();
    Trigger(w, "Save1");
    QVERIFY(!EquationViewOf(w).isModified());
    // No prompt is expected now, so a question here would show up when the script is verified.
    Trigger(w, "Novvzorce1");  // no question now
    ZV_VERIFY_SCRIPT(s);
}

// ---- Saving the equation ----

// Nothing computed, nothing to save: the save commands wait for an equation
// or for results, so that no empty document is written by mistake.
void DocumentsTest::saveCommandsWaitForSomethingToSave()
{
    // The four save actions are checked together, in the order equation saves then results saves.
    Session s;
    MainWindow& w = s.Window();
    const QStringList equationSaves = {QStringLiteral("Save1"), QStringLiteral("SaveAs1")};
    const QStringList resultsSaves = {QStringLiteral("Uloitmezivsledky1"), QStringLiteral("Uloitmezivsledkyjako1")};
    const auto enabled = [&w](const QStringList& names) {
        QList<bool> states;
        for (const QString& name : names) states << Action(w, name).isEnabled();
        return states;
    };
    // All four start disabled in a fresh window.
    QCOMPARE(enabled(equationSaves + resultsSaves), QList<bool>(4, false));
    ShowActive(w);
    // The Save shortcut is sent to the active window. With the action disabled it opens no dialog
    // and creates no file in the session folder.
    QTest::keySequence(&w, QKeySequence::Save);
    QVERIFY(s.fileDialogs.isEmpty());
    QVERIFY(QDir(s.dir.path()).entryList(QDir::Files).isEmpty());

    w.PublishEquation(SampleEquation());
    QCOMPARE(enabled(equationSaves), QList<bool>(2, true));
    QCOMPARE(enabled(resultsSaves), QList<bool>(2, false));
    // An empty results document is nothing to save either.
    w.ResultsChanged(std::make_shared<zv::ResultsDocument>());
    QCOMPARE(enabled(resultsSaves), QList<bool>(2, false));
    w.ResultsChanged(SampleResults());
    QCOMPARE(enabled(resultsSaves), QList<bool>(2, true));
}

void DocumentsTest::saveAndSaveAsFollowTheRememberedNameAndTitle()
{
    Session s;
    MainWindow& w = s.Window();
    const QString first = s.Path(QStringLiteral("prvni.rtf"));

    // The first save of an equation asks; saving it again is silent.
    w.PublishEquation(SampleEquation());
    // The first Save1 opens the dialog once and writes the RTF of the published equation.
    s.fileAnswers << first;
    Trigger(w, "Save1");
    QCOMPARE(s.fileDialogs, QStringList{QStringLiteral("UlozitRovnici")});
    QCOMPARE(ReadBytes(first), QByteArray::fromStdString(zv::WriteRtf(SampleEquation())));
    // The file is changed from outside. The second Save1 rewrites it without a dialog, which
    // proves the remembered name is reused.
    WriteBytes(first, "changed meanwhile");
    Trigger(w, "Save1");
    QCOMPARE(s.fileDialogs.size(), 1);
    QCOMPARE(ReadBytes(first), QByteArray::fromStdString(zv::WriteRtf(SampleEquation())));
    QCOMPARE(w.windowTitle(), TitleFor(QStringLiteral("prvni.rtf")));

    // "Uložit  rovnici jako..." always asks; a name without extension gets ".RTF".
    w.PublishEquation(SampleEquation("2"));
    // The second equation is saved through SaveAs1 with the name druha, which is written and
    // remembered as druha.RTF.
    s.fileAnswers << s.Path(QStringLiteral("druha"));
    Trigger(w, "SaveAs1");
    QCOMPARE(s.fileDialogs.size(), 2);
    QCOMPARE(w.documents().equationFileName(), s.Path(QStringLiteral("druha.RTF")));
    QCOMPARE(w.windowTitle(), TitleFor(QStringLiteral("druha.RTF")));
    QCOMPARE(ReadBytes(s.Path(QStringLiteral("druha.RTF"))), QByteArray::fromStdString(zv::WriteRtf(SampleEquation("2"))));

    // A ".txt" name keeps its extension and still gets RTF.
    s.fileAnswers << s.Path(QStringLiteral("rovnice.txt"));
    // The .txt name is kept as typed, but the content begins "{\rtf1", so it is still written as
    // RTF.
    Trigger(w, "SaveAs1");
    QVERIFY(ReadBytes(s.Path(QStringLiteral("rovnice.txt"))).startsWith("{\\rtf1"));
    QCOMPARE(w.windowTitle(), TitleFor(QStringLiteral("rovnice.txt")));
    // A name the user chose never counts as unnamed, even "Bez názvu.rtf":
    // saving the same equation there again asks nothing.
    s.fileAnswers << s.Path(QStringLiteral("Bez názvu.rtf"));
    // SaveAs1 opens the fourth dialog. Save1 straight after it opens none, although the chosen
    // name equals the default one.
    Trigger(w, "SaveAs1");
    Trigger(w, "Save1");
    QCOMPARE(s.fileDialogs.size(), 4);
    QCOMPARE(ReadBytes(s.Path(QStringLiteral("Bez názvu.rtf"))), QByteArray::fromStdString(zv::WriteRtf(SampleEquation("2"))));
    // The results' name never shows in the title.
    w.ResultsChanged(SampleResults());
    // The results are saved as mezi.txt, yet the title keeps naming the equation's file.
    s.fileAnswers << s.Path(QStringLiteral("mezi.txt"));
    Trigger(w, "Uloitmezivsledkyjako1");
    QCOMPARE(w.windowTitle(), TitleFor(QStringLiteral("Bez názvu.rtf")));
    ZV_VERIFY_SCRIPT(s);
}

// Saving a newly computed equation never replaces the file of another one
// without a question: the dialog comes ready with the remembered name.
void DocumentsTest::newEquationDoesNotSilentlyReplaceTheLastOne_data()
{
    // command is Save1, or New answered Yes at the prompt. overwriteAnswer is given to the
    // overwrite question for voda.RTF.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("overwriteAnswer");
    QTest::newRow("Uložit rovnici, replace") << QStringLiteral("Save1") << QStringLiteral("yes");
    QTest::newRow("Uložit rovnici, keep the old file") << QStringLiteral("Save1") << QStringLiteral("no");
    QTest::newRow("prompt Yes, replace") << QStringLiteral("Novvzorce1") << QStringLiteral("yes");
    QTest::newRow("prompt Yes, keep the old file") << QStringLiteral("Novvzorce1") << QStringLiteral("no");
}

void DocumentsTest::newEquationDoesNotSilentlyReplaceTheLastOne()
{
    QFETCH(QString, command);
    QFETCH(QString, overwriteAnswer);
    Session s;
    MainWindow& w = s.Window();
    const QString voda = s.Path(QStringLiteral("voda.RTF"));
    w.PublishEquation(SampleEquation("1"));
    // voda has no extension and is written as voda.RTF.
    s.fileAnswers << s.Path(QStringLiteral("voda"));
    Trigger(w, "SaveAs1");
    const QByteArray water = ReadBytes(voda);
    QCOMPARE(water, QByteArray::fromStdString(zv::WriteRtf(SampleEquation("1"))));

    // The next computation: the name stays for the next save, the title
    // tells that no file holds the new equation yet.
    w.PublishEquation(SampleEquation("2"));
    // A new equation puts "Nová rovnice" in the title but keeps voda.RTF as the name for the next
    // save.
    QCOMPARE(w.windowTitle(), TitleFor(QStringLiteral("Nová rovnice")));
    QCOMPARE(w.documents().equationFileName(), voda);
    const bool replace = overwriteAnswer == QStringLiteral("yes");
    if (command == QStringLiteral("Novvzorce1"))
        s.Driver().expect(QStringLiteral("prompt"), ModalDriver::messageBoxWithText(PromptText()),
                          ModalDriver::clickStandard(QMessageBox::Yes));
    // The first dialog is answered with its suggestion. After No the dialog comes a second time,
    // and the empty answer cancels it.
    s.fileAnswers << SuggestedName();
    if (!replace) s.fileAnswers << QString();  // the dialog comes again: cancelled
    s.Driver().expect(QStringLiteral("overwrite?"), ModalDriver::named(QStringLiteral("PrepsatDotaz")),
                      ModalDriver::clickStandard(replace ? QMessageBox::Yes : QMessageBox::No));
    Trigger(w, command);
    ZV_VERIFY_SCRIPT(s);
    // The dialog opened by the command is the second one here, and its suggestion is the
    // remembered voda.RTF.
    QCOMPARE(s.suggestions.value(1), voda);
    // No keeps the first equation's bytes, and Yes writes the second equation.
    QCOMPARE(ReadBytes(voda), replace ? QByteArray::fromStdString(zv::WriteRtf(SampleEquation("2"))) : water);
    // Keeping the old file leaves the new equation unsaved: it stays modified and the title keeps
    // "Nová rovnice".
    QCOMPARE(EquationViewOf(w).isModified(), !replace);
    QCOMPARE(w.windowTitle(), TitleFor(replace ? QStringLiteral("voda.RTF") : QStringLiteral("Nová rovnice")));

    // Saving the equation last written there again is silent.
    if (replace) {
        // Once replaced, voda.RTF holds the current equation, so Save1 writes it again without a
        // dialog. The dialog count stays at 2.
        WriteBytes(voda, "changed meanwhile");
        Trigger(w, "Save1");
        ZV_VERIFY_SCRIPT(s);
        QCOMPARE(s.fileDialogs.size(), 2);
        QCOMPARE(ReadBytes(voda), QByteArray::fromStdString(zv::WriteRtf(SampleEquation("2"))));
    }
}

void DocumentsTest::cancelledOrFailedSaveAs()
{
    Session s;
    MainWindow& w = s.Window();
    w.PublishEquation(SampleEquation());
    // A cancelled SaveAs1 changes neither the title nor the flag.
    s.fileAnswers << QString();
    Trigger(w, "SaveAs1");
    QCOMPARE(w.windowTitle(), TitleFor(QStringLiteral("Nová rovnice")));
    QVERIFY(EquationViewOf(w).isModified());

    // A failed write reports the error and renames nothing; the flag stays.
    const QString unreachable = s.Path(QStringLiteral("missing/eq.rtf"));
    // The missing folder makes the write fail.
    s.fileAnswers << unreachable;
    SeenBox failure;
    s.Driver().expect(QStringLiteral("write error"), ModalDriver::named(QStringLiteral("UnhandledError")),
                      Record(failure, ModalDriver::clickStandard(QMessageBox::Ok)));
    Trigger(w, "SaveAs1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(failure.text, QStringLiteral("Soubor %1 nelze uložit: soubor nebo složka neexistuje.").arg(unreachable));
    QCOMPARE(failure.caption, QStringLiteral("Zirivorividerad evarivo"));
    QCOMPARE(w.windowTitle(), TitleFor(QStringLiteral("Nová rovnice")));
    // The equation's name is still the default "Bez názvu.rtf", not the name that failed.
    QCOMPARE(w.documents().equationFileName(), QStringLiteral("Bez názvu.rtf"));
    QVERIFY(EquationViewOf(w).isModified());

    // The same for the results: their remembered name stays.
    w.ResultsChanged(SampleResults());
    // A failed results save also leaves the results' remembered name unchanged.
    s.fileAnswers << unreachable;
    s.Driver().expect(QStringLiteral("write error"), ModalDriver::named(QStringLiteral("UnhandledError")),
                      ModalDriver::clickStandard(QMessageBox::Ok));
    Trigger(w, "Uloitmezivsledkyjako1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(w.documents().resultsFileName(), QStringLiteral("Bez názvu.rtf"));
}

void DocumentsTest::titleMarksAnUnsavedEquation()
{
    Session s;
    MainWindow& w = s.Window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // What the title bar shows: Qt puts "*" in place of "[*]" while modified.
    const auto shown = [&w] { return w.windowHandle()->title(); };
    // A fresh window shows the default name without the mark.
    QCOMPARE(shown(), QStringLiteral("Bez názvu.rtf - Zirivorividerad evarivo"));
    w.PublishEquation(SampleEquation());
    QVERIFY(w.isWindowModified());
    QCOMPARE(shown(), QStringLiteral("Nová rovnice* - Zirivorividerad evarivo"));
    // Saving the results does not count; saving the equation does.
    w.ResultsChanged(SampleResults());
    // Two answers are queued in order: the first for the results save, the second for the equation
    // save.
    s.fileAnswers << s.Path(QStringLiteral("mezi.txt")) << s.Path(QStringLiteral("voda.rtf"));
    Trigger(w, "Uloitmezivsledkyjako1");
    QVERIFY(w.isWindowModified());
    Trigger(w, "Save1");
    QCOMPARE(shown(), QStringLiteral("voda.rtf - Zirivorividerad evarivo"));
    // A new equation sets the mark again and drops the saved file name from the title.
    w.PublishEquation(SampleEquation("2"));
    QCOMPARE(shown(), QStringLiteral("Nová rovnice* - Zirivorividerad evarivo"));
    ZV_VERIFY_SCRIPT(s);
}

// ---- Saving the results ----

void DocumentsTest::resultsAreSavedUnderTheirOwnName()
{
    Session s;
    MainWindow& w = s.Window();
    auto doc = std::make_shared<zv::ResultsDocument>();
    doc->AddLine("Původní sloučeniny:");
    // The empty third line is still written, as a bare line end, in the bytes checked below.
    doc->AddLine(" 1. H2");
    doc->AddLine("");
    w.ResultsChanged(doc);
    w.PublishEquation(SampleEquation());

    // The first save asks, although the default name ends in ".rtf".
    s.fileAnswers << s.Path(QStringLiteral("mezi"));
    // The first results save asks, and mezi gets ".TXT" in capitals. The name is stored apart from
    // the equation's name.
    Trigger(w, "Uloitmezivsledky1");
    QCOMPARE(s.fileDialogs, QStringList{QStringLiteral("UlozitVysledky")});
    QCOMPARE(w.documents().resultsFileName(), s.Path(QStringLiteral("mezi.TXT")));
    // The results file is written in a single-byte encoding with CRLF line ends. The literal is
    // split after each "\xe8" so that the following "e" is not read as another hex digit.
    const QByteArray expected("P\xf9vodn\xed slou\xe8" "eniny:\r\n 1. H2\r\n\r\n");
    QCOMPARE(ReadBytes(s.Path(QStringLiteral("mezi.TXT"))), expected);
    QVERIFY(!ResultsViewOf(w).isModified());
    // Saving the results touches neither the title nor the equation flag.
    QCOMPARE(w.windowTitle(), TitleFor(QStringLiteral("Nová rovnice")));
    QVERIFY(EquationViewOf(w).isModified());

    // Later saves of the same results reuse the name without a dialog.
    doc->AddLine("Počet sloučenin: 1");
    // The same document is announced again with a new line. Saving reuses mezi.TXT, and the file
    // now ends with that line.
    w.ResultsChanged(doc);
    Trigger(w, "Uloitmezivsledky1");
    QCOMPARE(s.fileDialogs.size(), 1);
    QVERIFY(ReadBytes(s.Path(QStringLiteral("mezi.TXT"))).endsWith("Po\xe8" "et slou\xe8" "enin: 1\r\n"));
    ZV_VERIFY_SCRIPT(s);

    // New results go through the dialog, ready with the remembered name, and
    // replacing the file is asked about; "No" keeps the old file.
    const QByteArray before = ReadBytes(s.Path(QStringLiteral("mezi.TXT")));
    // A different results document counts as new, so its save is asked again, with mezi.TXT as the
    // suggestion.
    auto next = std::make_shared<zv::ResultsDocument>();
    next->AddLine("Původní sloučeniny:");
    w.ResultsChanged(next);
    // The suggestion is taken, the overwrite question is answered No, and the repeated dialog is
    // cancelled, so the file keeps its earlier bytes.
    s.fileAnswers << SuggestedName() << QString();
    s.Driver().expect(QStringLiteral("overwrite?"), ModalDriver::named(QStringLiteral("PrepsatDotaz")),
                      ModalDriver::clickStandard(QMessageBox::No));
    Trigger(w, "Uloitmezivsledky1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(s.suggestions.value(1), s.Path(QStringLiteral("mezi.TXT")));
    QCOMPARE(ReadBytes(s.Path(QStringLiteral("mezi.TXT"))), before);
}

void DocumentsTest::overwriteIsAskedBeforeReplacingAFile()
{
    Session s;
    MainWindow& w = s.Window();
    const QString existing = s.Path(QStringLiteral("stary.TXT"));
    WriteBytes(existing, "old");
    s.Fill(Water());
    w.ResultsChanged(SampleResults());

    // No: the dialog comes again; cancelling it writes nothing.
    s.fileAnswers << s.Path(QStringLiteral("stary")) << QString();
    // The name stary without extension finds the existing stary.TXT, so the overwrite question
    // comes up.
    SeenBox question;
    s.Driver().expect(QStringLiteral("overwrite?"), ModalDriver::named(QStringLiteral("PrepsatDotaz")),
                      Record(question, ModalDriver::clickStandard(QMessageBox::No)));
    Trigger(w, "Uloitmezivsledkyjako1");
    ZV_VERIFY_SCRIPT(s);
    // The question names the full path of the file it would replace.
    QVERIFY(question.text.contains(existing));
    QCOMPARE(s.fileDialogs.size(), 2);
    QCOMPARE(ReadBytes(existing), QByteArray("old"));
    // Nothing was written, so the results keep the default name.
    QCOMPARE(w.documents().resultsFileName(), QStringLiteral("Bez názvu.rtf"));

    // Yes: replaced. The compound list dialog asks the same way.
    s.fileAnswers << existing;
    // The compound list save asks the same question before replacing the file. Yes writes the
    // three filled formulas on CRLF lines.
    s.Driver().expect(QStringLiteral("overwrite?"), ModalDriver::named(QStringLiteral("PrepsatDotaz")),
                      ModalDriver::clickStandard(QMessageBox::Yes));
    Trigger(w, "Uloitvzorce1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(ReadBytes(existing), QByteArray("H2\r\nO2\r\nH2O\r\n"));
}

void DocumentsTest::realFileDialogAppendsTheExtensionInCapitals()
{
    Session s;
    MainWindow& w = s.Window();
    w.documents().fileDialogRunner = nullptr;  // the real dialog
    w.PublishEquation(SampleEquation());
    QStringList filters;
    s.Driver().expect(QStringLiteral("file dialog"), ModalDriver::named(QStringLiteral("UlozitRovnici")),
                      [&](QWidget* widget) {
                          auto* dialog = qobject_cast<QFileDialog*>(widget);
                          filters = dialog->nameFilters();
                          // The directory is set in the handler while the dialog is shown, so the
                          // typed name lands in the session folder.
                          dialog->setDirectory(s.dir.path());
                          // fileNameEdit is the name edit inside Qt's own file dialog. If it
                          // cannot be found, the handler stops before typing.
                          auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                          QVERIFY(name);
                          name->setText(QStringLiteral("vysledek"));
                          QTest::keyClick(name, Qt::Key_Return);
                      });
    Trigger(w, "SaveAs1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(filters, (QStringList{QStringLiteral("Rich text formát (*.rtf)"), QStringLiteral("Všechny soubory (*.*)")}));
    // vysledek, typed without extension, is written as vysledek.RTF, and the title follows the new
    // name.
    QVERIFY(QFileInfo::exists(s.Path(QStringLiteral("vysledek.RTF"))));
    QCOMPARE(w.windowTitle(), TitleFor(QStringLiteral("vysledek.RTF")));

    // The other dialogs and their filters.
    const QStringList text = {QStringLiteral("Textové soubory (*.txt)"), QStringLiteral("Všechny soubory (*.*)")};
    // The formula and results dialogs share the text filter list. Only their accept mode differs.
    QCOMPARE(w.documents().openFormulasDialog()->nameFilters(), text);
    QCOMPARE(w.documents().saveResultsDialog()->nameFilters(), text);
    QCOMPARE(w.documents().saveFormulasDialog()->nameFilters(), text);
    QCOMPARE(w.documents().openFormulasDialog()->acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(w.documents().saveFormulasDialog()->acceptMode(), QFileDialog::AcceptSave);
}

// ---- Compound lists ----

void DocumentsTest::compoundListIsSavedTrimmedWithoutGaps()
{
    Session s;
    MainWindow& w = s.Window();
    // The fields hold two empty entries, a padded name, a name with an inner blank and a name with
    // a non-ASCII letter.
    s.Fill({QStringLiteral("H2O"), QString(), QStringLiteral("  NaCl "), QStringLiteral("Na Cl"), QString(),
            QStringLiteral("Čo")});
    // dataChecked is set first to show that saving the list leaves it alone.
    w.session().dataChecked = true;
    w.PublishEquation(SampleEquation());
    // A name without extension gets ".TXT"; no prompt is asked.
    s.fileAnswers << s.Path(QStringLiteral("seznam"));
    Trigger(w, "Uloitvzorce1");
    QCOMPARE(s.fileDialogs, QStringList{QStringLiteral("UlozitSlouceniny")});
    // Empty fields are dropped and each name is trimmed, with inner blanks kept. The non-ASCII
    // letter is written as one byte, and every line ends in CRLF.
    QCOMPARE(ReadBytes(s.Path(QStringLiteral("seznam.TXT"))), QByteArray("H2O\r\nNaCl\r\nNa Cl\r\n\xc8o\r\n"));
    QVERIFY(w.session().dataChecked);
    QCOMPARE(w.windowTitle(), TitleFor(QStringLiteral("Nová rovnice")));
    // Saving the list neither renames the equation nor clears its unsaved state.
    QCOMPARE(w.documents().equationFileName(), QStringLiteral("Bez názvu.rtf"));

    // Only blanks: an empty file.
    s.Fill({QStringLiteral("   "), QStringLiteral("\t")});
    // Fields of blanks only are trimmed away, so the file is created but empty.
    s.fileAnswers << s.Path(QStringLiteral("prazdny.txt"));
    Trigger(w, "Uloitvzorce1");
    QCOMPARE(ReadBytes(s.Path(QStringLiteral("prazdny.txt"))), QByteArray());
    // Cancelled: nothing written.
    s.fileAnswers << QString();
    Trigger(w, "Uloitvzorce1");
    // Only seznam.TXT and prazdny.txt exist; the cancelled save added none.
    QCOMPARE(QDir(s.dir.path()).entryList(QDir::Files).size(), 2);
    ZV_VERIFY_SCRIPT(s);
}

void DocumentsTest::compoundListLoadsLineKIntoFieldK_data()
{
    // linesNotLoaded counts lines past the twentieth that hold text; zero means no information
    // box.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("linesNotLoaded");  // named in an information box when above 0
    QTest::newRow("CR LF") << QByteArray("H2\r\nO2\r\nH2O\r\n") << Water() << 0;
    QTest::newRow("LF") << QByteArray("H2\nO2\nH2O\n") << Water() << 0;
    // CR alone, LF alone and CRLF all end a line.
    QTest::newRow("CR") << QByteArray("H2\rO2\rH2O\r") << Water() << 0;
    QTest::newRow("no final line end") << QByteArray("H2\r\nO2\r\nH2O") << Water() << 0;
    // An empty line still takes its field, so the formulas after it keep their positions.
    QTest::newRow("empty line keeps its place")
        << QByteArray("H2O\r\n\r\nNaCl\r\n") << QStringList{QStringLiteral("H2O"), QString(), QStringLiteral("NaCl")}
        << 0;
    QTest::newRow("trimmed, inner blank kept")
        << QByteArray(" \tNa Cl  \r\n") << QStringList{QStringLiteral("Na Cl")} << 0;
    // The explicit length keeps the embedded NUL in the array. Loading stops at the NUL, so H2O is
    // not loaded.
    QTest::newRow("cut at NUL") << QByteArray("H2\r\nO2\0H2O\r\n", 13) << QStringList{QStringLiteral("H2"), QStringLiteral("O2")}
                                << 0;
    QTest::newRow("Windows-1250") << QByteArray("\xc8o\r\n") << QStringList{QStringLiteral("Čo")} << 0;
    // A UTF-8 byte order mark is skipped, and the rest of the file is then read as UTF-8.
    QTest::newRow("UTF-8 mark") << QByteArray("\xef\xbb\xbfH2\r\nO2\r\nH2O\r\n") << Water() << 0;
    QTest::newRow("UTF-8 after the mark") << QByteArray("\xef\xbb\xbf\xc4\x8co\n") << QStringList{QStringLiteral("Čo")}
                                          << 0;
    QTest::newRow("empty file") << QByteArray() << QStringList() << 0;
    QByteArray many;
    QStringList first20;
    // C1 to C25 on CRLF lines. Only the first 20 fit the fields, so 5 lines are reported as not
    // loaded.
    for (int k = 1; k <= 25; ++k) {
        many += "C" + QByteArray::number(k) + "\r\n";
        if (k <= 20) first20 << QStringLiteral("C%1").arg(k);
    }
    QTest::newRow("25 lines") << many << first20 << 5;
    // twenty ends just before "C21": the lines C1 to C20, each with its CRLF.
    const QByteArray twenty = many.left(many.indexOf("C21"));
    // Blank lines after the twentieth are not counted, so no box appears.
    QTest::newRow("only blank lines after 20") << twenty + "\r\n \r\n\t" << first20 << 0;
    // An empty line and NH3 follow the twentieth line. Only NH3 counts, giving 1.
    QTest::newRow("blank and text after 20") << twenty + "\r\nNH3\r\n" << first20 << 1;
}

void DocumentsTest::compoundListLoadsLineKIntoFieldK()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    QFETCH(int, linesNotLoaded);
    Session s;
    MainWindow& w = s.Window();
    // The four fields are filled and checked first, so the test shows that loading replaces their
    // text and clears dataChecked.
    s.Fill({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z"), QStringLiteral("W")});
    QVERIFY(zv::CheckData(w, w.session()));
    const QString path = s.Path(QStringLiteral("list.txt"));
    WriteBytes(path, bytes);
    s.fileAnswers << path;
    SeenBox box;
    if (linesNotLoaded > 0)
        s.Driver().expect(QStringLiteral("lines not loaded"), ModalDriver::named(QStringLiteral("NenacteneRadky")),
                          Record(box, ModalDriver::clickStandard(QMessageBox::Ok)));
    Trigger(w, "Open1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(s.fileDialogs, QStringList{QStringLiteral("Otevrit")});
    while (fields.size() < 20) fields << QString();
    // The expected list is first padded with empty entries to the twenty fields, since fields the
    // file does not reach are left empty.
    QCOMPARE(s.Fields(), fields);
    QVERIFY(!w.session().dataChecked);
    if (linesNotLoaded > 0) {
        QCOMPARE(box.caption, QStringLiteral("Zirivorividerad evarivo"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.text, QStringLiteral("Načteno bylo prvních 20 řádků souboru. Další řádky se vzorci nebyly načteny "
                                          "(počet: %1).")
                               .arg(linesNotLoaded));
    }
}

void DocumentsTest::compoundListRoundTripClosesGaps()
{
    Session s;
    MainWindow& w = s.Window();
    s.Fill({QStringLiteral("H2O"), QString(), QStringLiteral("NaCl"), QString(), QString(), QStringLiteral("KOH")});
    // The same path is queued twice: once for the save, once for a later open.
    s.fileAnswers << s.Path(QStringLiteral("list.txt")) << s.Path(QStringLiteral("list.txt"));
    Trigger(w, "Uloitvzorce1");
    // Cancelling the open dialog leaves the fields alone.
    s.fileAnswers.insert(0, QString());
    // The empty answer inserted at the front serves this first Open1 as a cancelled dialog. The
    // second Open1 then takes the queued path.
    Trigger(w, "Open1");
    QCOMPARE(s.Fields().value(2), QStringLiteral("NaCl"));
    Trigger(w, "Open1");
    ZV_VERIFY_SCRIPT(s);
    QStringList expected = {QStringLiteral("H2O"), QStringLiteral("NaCl"), QStringLiteral("KOH")};
    while (expected.size() < 20) expected << QString();
    // Saving dropped the empty fields, so loading puts the three formulas into the first three
    // fields and leaves the rest empty.
    QCOMPARE(s.Fields(), expected);
    // Loading the same formulas again still makes the computation check them.
    QVERIFY(zv::CheckData(w, w.session()));
    // dataChecked is cleared even when the loaded formulas match those already checked.
    s.fileAnswers << s.Path(QStringLiteral("list.txt"));
    Trigger(w, "Open1");
    QVERIFY(!w.session().dataChecked);
}

// ---- Names typed on a case-sensitive file system ----

void DocumentsTest::typedNamesFindFilesWhateverTheCaseOfTheirExtension_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("used");  // "" = load fails
    // used is the file the command acts on; an empty value means loading fails with an error box.
    const QStringList lower = {QStringLiteral("methanol.txt")};
    // A name without extension is looked up with the text extension added.
    QTest::newRow("load, no extension") << lower << QStringLiteral("Open1") << QStringLiteral("methanol")
                                        << QStringLiteral("methanol.txt");
    QTest::newRow("load, other case") << lower << QStringLiteral("Open1") << QStringLiteral("methanol.TxT")
                                      << QStringLiteral("methanol.txt");
    // When both cases exist, the capital extension is the one loaded.
    QTest::newRow("load, capitals win when both exist")
        << QStringList{QStringLiteral("methanol.txt"), QStringLiteral("methanol.TXT")} << QStringLiteral("Open1")
        << QStringLiteral("methanol") << QStringLiteral("methanol.TXT");
    // A file named exactly as typed is preferred over one with the extension added.
    QTest::newRow("load, a file without extension")
        << QStringList{QStringLiteral("methanol"), QStringLiteral("methanol.txt")} << QStringLiteral("Open1")
        << QStringLiteral("methanol") << QStringLiteral("methanol");
    // Only the extension's case is searched. A name part that differs in case finds nothing, and
    // the load fails.
    QTest::newRow("load, the name part must match exactly")
        << QStringList{QStringLiteral("Methanol.txt")} << QStringLiteral("Open1") << QStringLiteral("methanol")
        << QString();
    QTest::newRow("save formulas, new") << QStringList() << QStringLiteral("Uloitvzorce1") << QStringLiteral("novy")
                                        << QStringLiteral("novy.TXT");
    // An existing lower-case file is reused rather than creating methanol.TXT beside it, so the
    // overwrite question names methanol.txt.
    QTest::newRow("save formulas, existing in lower case")
        << lower << QStringLiteral("Uloitvzorce1") << QStringLiteral("methanol") << QStringLiteral("methanol.txt");
    QTest::newRow("save equation, existing in lower case")
        << QStringList{QStringLiteral("voda.rtf")} << QStringLiteral("SaveAs1") << QStringLiteral("voda")
        << QStringLiteral("voda.rtf");
}

void DocumentsTest::typedNamesFindFilesWhateverTheCaseOfTheirExtension()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, command);
    QFETCH(QString, typed);
    QFETCH(QString, used);
    Session s;
    MainWindow& w = s.Window();
    // Each file holds its own name and a CRLF. A load then shows which file was read, and a save
    // shows the file changed.
    for (const QString& name : existing) WriteBytes(s.Path(name), name.toUtf8() + "\r\n");
    s.Fill({QStringLiteral("CO"), QStringLiteral("H2")});
    if (command == QStringLiteral("SaveAs1")) w.PublishEquation(SampleEquation());
    s.fileAnswers << s.Path(typed);
    SeenBox box;
    // A save into an existing file asks about replacing it; opening never does.
    const bool replaces = existing.contains(used) && command != QStringLiteral("Open1");
    if (replaces)
        s.Driver().expect(QStringLiteral("overwrite?"), ModalDriver::named(QStringLiteral("PrepsatDotaz")),
                          Record(box, ModalDriver::clickStandard(QMessageBox::Yes)));
    if (used.isEmpty())
        s.Driver().expect(QStringLiteral("open error"), ModalDriver::named(QStringLiteral("UnhandledError")),
                          Record(box, ModalDriver::clickStandard(QMessageBox::Ok)));
    Trigger(w, command);
    ZV_VERIFY_SCRIPT(s);

    if (used.isEmpty()) {
        // The error names the typed path with ".TXT" added.
        QCOMPARE(box.text, QStringLiteral("Soubor %1 nelze otevřít: soubor nebo složka neexistuje.")
                               .arg(s.Path(typed + QStringLiteral(".TXT"))));
    } else if (command == QStringLiteral("Open1")) {
        // The first field holds the content of the file that was read, which is that file's own
        // name.
        QCOMPARE(s.Fields().value(0), used);
    } else {
        if (replaces) QVERIFY(box.text.contains(s.Path(used)));
        // The file no longer holds its own name. Afterwards the folder still has as many files as
        // before, or exactly one after saving under a new name.
        QVERIFY(ReadBytes(s.Path(used)) != used.toUtf8() + "\r\n");
        // No second file beside it that differs only in case.
        QCOMPARE(QDir(s.dir.path()).entryList(QDir::Files).size(), qMax(1, int(existing.size())));
    }
}

void DocumentsTest::textFilterListsFilesWhateverTheCaseOfTheirExtension()
{
    Session s;
    for (const char* name : {"a.TXT", "b.txt", "c.Txt", "d.rtf"}) WriteBytes(s.Path(QString::fromLatin1(name)), "H2");
    QFileDialog& dialog = *s.Window().documents().openFormulasDialog();
    dialog.setDirectory(s.dir.path());
    // The first filter is the text one, which should list the three text files whatever the case
    // of their extension.
    dialog.selectNameFilter(dialog.nameFilters().constFirst());
    auto* model = dialog.findChild<QFileSystemModel*>();
    QVERIFY(model);
    const auto listed = [&] {
        QStringList names;
        const QModelIndex root = model->index(s.dir.path());
        for (int row = 0; row < model->rowCount(root); ++row) {
            const QModelIndex index = model->index(row, 0, root);
            // The model keeps filtered-out files, disabled, unless told to hide them.
            if (model->flags(index) & Qt::ItemIsEnabled) names << model->fileName(index);
        }
        names.sort();
        return names;
    };
    // QTRY_COMPARE retries because QFileSystemModel fills in the background. d.rtf stays in the
    // model but disabled, so it is not listed.
    QTRY_COMPARE(listed(), (QStringList{QStringLiteral("a.TXT"), QStringLiteral("b.txt"), QStringLiteral("c.Txt")}));
}

QTEST_MAIN(DocumentsTest)
#include "documents_test.moc"
