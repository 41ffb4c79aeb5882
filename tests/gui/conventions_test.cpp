// What a user of a desktop program expects of the main window: the standard
// keys, mnemonics on the dialog buttons, the cursor where the next typing
// belongs, Qt's own texts in Czech, the recent compound lists and the window's
// place remembered between starts, a help window beside the main window, and
// file dialogs in Czech that leave nothing behind.
#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTreeView>

#include "app/application_setup.h"
#include "gui_test_support.h"

using namespace zv::gui;
using namespace zv::gui::testing;

// Each slot builds its own Session; Restart is used where settings must survive a new window.
// Tests drive the window through named actions and dialogs, answering modal boxes through
// Driver().expect. File dialogs are answered from s.fileAnswers unless the runner is cleared.
class ConventionsTest : public QObject {
    Q_OBJECT

private slots:
    void standardKeysRunTheirCommands_data();
    void standardKeysRunTheirCommands();
    void dialogButtonsAnswerToTheirMnemonics();
    void questionAndFileDialogButtonsHaveMnemonics();
    void faultyFormulaGetsTheCursor_data();
    void faultyFormulaGetsTheCursor();
    void newAndLoadedFormulasStartInFieldOne();
    void qtOwnTextsAreCzech();
    void fileDialogColumnsAreCzechAndFitTheirContent();
    void closedFileDialogLeavesNoCompletionBehind();
    void recentListsAndThePlaceOutliveTheWindow();
    void recentListThatIsGoneLeavesTheMenu();
    void helpWindowStandsBesideAndLetsTheMainWindowWork();
};

// Each row pairs an action's object name with the key sequence it must carry and answer to.
void ConventionsTest::standardKeysRunTheirCommands_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("help") << QStringLiteral("Npovda1") << QKeySequence(Qt::Key_F1);
    QTest::newRow("new formulas") << QStringLiteral("Novvzorce1") << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("load formulas") << QStringLiteral("Open1") << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("save equation") << QStringLiteral("Save1") << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("save equation as") << QStringLiteral("SaveAs1") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QTest::newRow("compute") << QStringLiteral("Provstvpoet1") << QKeySequence(Qt::Key_F9);
    QTest::newRow("exit") << QStringLiteral("Exit1") << QKeySequence(Qt::CTRL | Qt::Key_Q);
}

void ConventionsTest::standardKeysRunTheirCommands()
{
    QFETCH(QString, action);
    QFETCH(QKeySequence, keys);
    Session s;
    MainWindow& w = s.Window();
    // The menu shows the key beside the command.
    QCOMPARE(Action(w, action).shortcut(), keys);

    // Shortcuts reach the window only while it is the active window, hence ShowActive before any
    // key is sent.
    ShowActive(w);
    QSignalSpy triggered(&Action(w, action), &QAction::triggered);
    // The save commands are given an equation to save, so that they open a file dialog.
    if (action.startsWith(QStringLiteral("Save"))) w.PublishEquation({zv::StyledRun{"J=0"}});  // something to save
    // With no formulas, compute stops at once with the "no compounds" box, which must be answered.
    if (action == QStringLiteral("Provstvpoet1"))  // nothing typed yet
        s.Driver().expect(QStringLiteral("no compounds"), ModalDriver::named(QStringLiteral("Chyba")),
                          ModalDriver::clickStandard(QMessageBox::Ok));
    QTest::keySequence(&w, keys);
    // Exactly one trigger: the key must not fire the action twice, nor fail to reach it.
    QCOMPARE(triggered.count(), 1);
    ZV_VERIFY_SCRIPT(s);
    if (action == QStringLiteral("Exit1")) QVERIFY(!w.isVisible());
    if (action == QStringLiteral("Npovda1")) QVERIFY(Dialog(w, "NapovedaST").isVisible());
    if (action == QStringLiteral("Open1") || action.startsWith(QStringLiteral("Save")))
        QCOMPARE(s.fileDialogs.size(), 1);  // cancelled by the script
}

void ConventionsTest::dialogButtonsAnswerToTheirMnemonics()
{
    Session s;
    MainWindow& w = s.Window();
    // Alt and the underlined letter press the button, in every dialog.
    const auto press = [](QWidget* dialog, Qt::Key key) { QTest::keyClick(dialog, key, Qt::AltModifier); };
    struct Case {
        const char* dialog;
        const char* button;
        const char* caption;
        Qt::Key key;
    };
    // Each entry names a dialog, a button, the caption with its "&" mnemonic, and the key that
    // must press it.
    const Case cases[] = {
        {"StMatice", "Button1", "&Načíst", Qt::Key_N},       {"StMatice", "Button3", "&Automaticky", Qt::Key_A},
        {"StMatice", "Button4", "&Pokračovat", Qt::Key_P},   {"VyberVektoru", "Storno", "&Automaticky", Qt::Key_A},
        {"VyberVektoru", "Vyber", "&Pokračovat", Qt::Key_P}, {"Nastaveni", "OK", "&Změnit", Qt::Key_Z},
        {"Nastaveni", "Cancel", "&Storno", Qt::Key_S},       {"Oprogramu", "Button1", "&Zavřít", Qt::Key_Z},
    };
    for (const Case& c : cases) {
        QDialog& dialog = Dialog(w, QString::fromLatin1(c.dialog));
        QPushButton& button = Child<QPushButton>(dialog, QString::fromLatin1(c.button));
        QCOMPARE(button.text(), QString::fromUtf8(c.caption));
        // Shown on its own, not modally: only the click is watched, not the
        // work the button does inside a run.
        QObject::disconnect(&button, &QPushButton::clicked, nullptr, nullptr);
        QSignalSpy clicked(&button, &QPushButton::clicked);
        // The dialog must be active for the Alt mnemonic to reach its button.
        ShowActive(dialog);
        button.setEnabled(true);  // "Pokračovat" waits for a choice
        press(&dialog, c.key);
        QTRY_VERIFY2(clicked.count() == 1, c.caption);  // a mnemonic clicks after a short animation
        dialog.hide();
    }
}

void ConventionsTest::questionAndFileDialogButtonsHaveMnemonics()
{
    Session s;
    MainWindow& w = s.Window();
    // An unsaved equation, so that "Novvzorce1" asks whether to save it first.
    w.PublishEquation({{"J", zv::VerticalPosition::Baseline, true, false}});
    QStringList captions;
    s.Driver().expect(QStringLiteral("prompt"), ModalDriver::named(QStringLiteral("UlozitRovniciDotaz")),
                      [&](QWidget* box) {
                          for (QAbstractButton* button : qobject_cast<QMessageBox*>(box)->buttons())
                              captions << button->text();
                          // Cancel leaves the formulas and the equation as they were.
                          ModalDriver::clickStandard(QMessageBox::Cancel)(box);
                      });
    Trigger(w, "Novvzorce1");
    ZV_VERIFY_SCRIPT(s);
    // Sorted, so the test does not depend on the order the box lays out its buttons.
    captions.sort();
    QCOMPARE(captions, (QStringList{QStringLiteral("&Ano"), QStringLiteral("&Ne"), QStringLiteral("&Storno")}));

    // The dialogs are inspected without being run; their buttons exist once the dialogs are built.
    for (QFileDialog* dialog : {w.documents().saveEquationDialog(), w.documents().openFormulasDialog()}) {
        QStringList buttons;
        for (const QPushButton* button : dialog->findChildren<QPushButton*>()) buttons << button->text();
        QVERIFY2(buttons.contains(QStringLiteral("&Storno")), qPrintable(buttons.join(u'|')));
        QVERIFY2(buttons.contains(dialog == w.documents().saveEquationDialog() ? QStringLiteral("&Uložit")
                                                                               : QStringLiteral("&Otevřít")),
                 qPrintable(buttons.join(u'|')));
    }
}

void ConventionsTest::faultyFormulaGetsTheCursor_data()
{
    QTest::addColumn<QString>("command");
    // 20 is the last field, which checks that the cursor reaches the far end of the list.
    QTest::addColumn<int>("faulty");  // field number, 1 … 20
    QTest::newRow("check, field 2") << QStringLiteral("Kontroladat1") << 2;
    QTest::newRow("check, field 20") << QStringLiteral("Kontroladat1") << 20;
    QTest::newRow("compute, field 7") << QStringLiteral("Provstvpoet1") << 7;
}

void ConventionsTest::faultyFormulaGetsTheCursor()
{
    QFETCH(QString, command);
    QFETCH(int, faulty);
    Session s;
    MainWindow& w = s.Window();
    ShowActive(w);
    // A valid formula in field 1 makes the faulty field the one reported, also for field 2.
    CompoundField(w, 1).setText(QStringLiteral("H2O"));
    // A leading digit is refused (see the "faulty formula" row of the computation test).
    CompoundField(w, faulty).setText(QStringLiteral("2H"));
    // The cursor stands elsewhere when the command starts.
    QLineEdit& elsewhere = CompoundField(w, faulty == 2 ? 3 : 2);
    elsewhere.setFocus();
    s.Driver().expect(QStringLiteral("message"), ModalDriver::named(QStringLiteral("Chyba")),
                      ModalDriver::clickStandard(QMessageBox::Ok));
    Trigger(w, command);
    ZV_VERIFY_SCRIPT(s);
    // The window's focus: where typing goes once the window is active again.
    QCOMPARE(w.focusWidget(), &CompoundField(w, faulty));
    // The whole faulty text is selected, which is why typing below replaces it instead of
    // inserting into it.
    QCOMPARE(CompoundField(w, faulty).selectedText(), QStringLiteral("2H"));
    // Typing replaces the faulty formula.
    QTest::keyClicks(w.focusWidget(), QStringLiteral("H2"));
    QCOMPARE(CompoundField(w, faulty).text(), QStringLiteral("H2"));
}

void ConventionsTest::newAndLoadedFormulasStartInFieldOne()
{
    Session s;
    MainWindow& w = s.Window();
    ShowActive(w);
    const QString list = s.Path(QStringLiteral("list.txt"));
    // Three formulas with CRLF endings; after Open, field 1 must hold the first of them.
    WriteBytes(list, "N2\r\nH2\r\nNH3\r\n");
    // The same check for both commands: focus is moved away to field 9, then the command must
    // bring it back to field 1.
    for (const char* command : {"Novvzorce1", "Open1"}) {
        CompoundField(w, 9).setFocus();
        QCOMPARE(w.focusWidget(), &CompoundField(w, 9));
        // Queued as the file dialog's answer; New needs no file.
        if (QByteArray(command) == "Open1") s.fileAnswers << list;
        Trigger(w, command);
        QCOMPARE(w.focusWidget(), &CompoundField(w, 1));
    }
    QCOMPARE(CompoundField(w, 1).text(), QStringLiteral("N2"));
}

void ConventionsTest::qtOwnTextsAreCzech()
{
    // Must succeed before the checks, since the standard button texts come from Qt's installed
    // translation.
    QVERIFY(InstallQtCzechTexts());
    QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    QCOMPARE(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("Uložit"));
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Zrušit"));
    QCOMPARE(buttons.button(QDialogButtonBox::Close)->text(), QStringLiteral("Zavřít"));
    // The context menu of a compound field too.
    Session s;
    QLineEdit& field = CompoundField(s.Window(), 1);
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList captions;
    // The part after a tab holds the shortcut text and is cut off before comparing captions.
    for (QAction* action : menu->actions()) captions << action->text().section(u'\t', 0, 0);
    QVERIFY2(captions.contains(QStringLiteral("Vybrat vše")), qPrintable(captions.join(u'|')));
}

void ConventionsTest::fileDialogColumnsAreCzechAndFitTheirContent()
{
    UseCzechLocale();
    Session s;
    QVERIFY(QDir(s.dir.path()).mkdir(QStringLiteral("slozka")));
    // 4 + 4 + 5 = 13 bytes, shown as "13 B".
    WriteBytes(s.Path(QStringLiteral("voda.txt")), "H2\r\nO2\r\nH2O\r\n");
    // 2500 bytes shown as "2,5 kB": a decimal comma and units of 1000, since 2500/1024 would round
    // to 2,4.
    WriteBytes(s.Path(QStringLiteral("velky.txt")), QByteArray(2500, 'H'));
    QFileDialog& dialog = *s.Window().documents().openFormulasDialog();
    dialog.setDirectory(s.dir.path());
    dialog.selectNameFilter(QStringLiteral("Všechny soubory (*.*)"));
    QAbstractProxyModel* shown = dialog.proxyModel();
    QVERIFY(shown);
    auto* files = qobject_cast<QFileSystemModel*>(shown->sourceModel());
    QVERIFY(files);
    // Reads the size, type and date columns (1 to 3) of a file, mapped through the dialog's proxy
    // model.
    const auto row = [&](const QString& name) {
        QStringList cells;
        const QModelIndex source = files->index(s.Path(name));
        for (int column = 1; column <= 3; ++column)
            cells << shown->mapFromSource(source.siblingAtColumn(column)).data().toString();
        return cells;
    };
    // The file system model fills in the folder asynchronously, so the first read is retried until
    // it arrives.
    QTRY_COMPARE(row(QStringLiteral("voda.txt")).value(0), QStringLiteral("13 B"));
    QCOMPARE(row(QStringLiteral("velky.txt")).value(0), QStringLiteral("2,5 kB"));
    QCOMPARE(row(QStringLiteral("slozka")).value(1), QStringLiteral("Složka"));
    const QDateTime modified = QFileInfo(s.Path(QStringLiteral("voda.txt"))).lastModified();
    QCOMPARE(row(QStringLiteral("voda.txt")).value(2),
             QLocale(QLocale::Czech).toString(modified, QLocale::ShortFormat));
    // Czech dates: no English month in them.
    QVERIFY(!row(QStringLiteral("voda.txt")).value(2).contains(QRegularExpression(QStringLiteral("[A-Za-z]"))));
    // The details keep the width of what they show.
    const QHeaderView* header = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))->header();
    for (int column = 1; column <= 3; ++column)
        QCOMPARE(header->sectionResizeMode(column), QHeaderView::ResizeToContents);
}

// The name field's completion list is a window of its own; it must not stay
// over the main window once the dialog has closed.
void ConventionsTest::closedFileDialogLeavesNoCompletionBehind()
{
    Session s;
    MainWindow& w = s.Window();
    ShowActive(w);
    WriteBytes(s.Path(QStringLiteral("voda.txt")), "H2\r\nO2\r\nH2O\r\n");
    // Without a runner the command shows the real QFileDialog modally, and the script answers it.
    w.documents().fileDialogRunner = nullptr;  // the real dialog
    bool completionShown = false;
    s.Driver().expect(
        QStringLiteral("open dialog"), ModalDriver::named(QStringLiteral("Otevrit")), [&](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            dialog->setDirectory(s.dir.path());
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QApplication::setActiveWindow(dialog);
            name->setFocus();
            // Typed once the folder is read, as a user types.
            auto* files = dialog->findChild<QFileSystemModel*>();
            // Typing before the folder is read would find nothing to complete, so the test waits
            // for rows to appear.
            QTRY_VERIFY(files->rowCount(files->index(s.dir.path())) > 0);
            // A partial name, so that the completer has a match to offer and opens its popup.
            QTest::keyClicks(name, s.Path(QStringLiteral("voda.tx")));
            QTRY_VERIFY(name->completer() && name->completer()->popup() && name->completer()->popup()->isVisible());
            completionShown = true;
            // The full name is set before Return, so the dialog accepts an existing file.
            name->setText(s.Path(QStringLiteral("voda.txt")));
            QTest::keyClick(name, Qt::Key_Return);
        });
    Trigger(w, "Open1");
    ZV_VERIFY_SCRIPT(s);
    QVERIFY(completionShown);
    // Third field, third line of the file.
    QCOMPARE(s.Fields().value(2), QStringLiteral("H2O"));
    // Lets pending hide events be processed before top-level windows are searched for a popup that
    // is still showing.
    QApplication::processEvents();
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!(window->isVisible() && window->windowType() == Qt::Popup),
                 qPrintable(window->metaObject()->className()));
}

void ConventionsTest::recentListsAndThePlaceOutliveTheWindow()
{
    Session s;
    MainWindow* w = &s.Window();
    QVERIFY(RecentEntries(*w).isEmpty());
    // With no history the recent-lists entry is hidden.
    QVERIFY(Action(*w, "Nedavny1").isVisible() == false);
    // Six lists, loaded and saved: the last five are kept, the latest first.
    for (int i = 1; i <= 6; ++i) {
        const QString name = QStringLiteral("seznam%1.txt").arg(i);
        // Odd numbers are loaded from a written file; even numbers are typed and saved with
        // "Uloitvzorce1". Both must enter the recent list.
        const bool load = i % 2 == 1;
        if (load) WriteBytes(s.Path(name), QByteArray("H") + QByteArray::number(i) + "\r\n");
        else s.Fill({QStringLiteral("H%1").arg(i)});
        s.fileAnswers << s.Path(name);
        Trigger(*w, load ? "Open1" : "Uloitvzorce1");
    }
    ZV_VERIFY_SCRIPT(s);
    // Six uses keep five: seznam1, the oldest, has dropped off.
    QCOMPARE(RecentEntries(*w), (QStringList{QStringLiteral("&1 seznam6.txt"), QStringLiteral("&2 seznam5.txt"),
                                             QStringLiteral("&3 seznam4.txt"), QStringLiteral("&4 seznam3.txt"),
                                             QStringLiteral("&5 seznam2.txt")}));
    // Using one again moves it to the front.
    Trigger(*w, "Nedavny4");
    QCOMPARE(s.Fields().value(0), QStringLiteral("H3"));
    QCOMPARE(RecentEntries(*w).value(0), QStringLiteral("&1 seznam3.txt"));
    // The entry's data holds the full path; its text shows only the file name.
    QCOMPARE(Action(*w, "Nedavny1").data().toString(), s.Path(QStringLiteral("seznam3.txt")));

    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Offsets above the minimum size, so the restored size is not simply clamped to the minimum.
    w->resize(w->minimumWidth() + 123, w->minimumHeight() + 45);
    w->move(70, 40);
    const QSize size = w->size();
    const QPoint place = w->pos();

    // A new window on the same settings. The list, size and position must come back, while the
    // degree falls back to 2.
    s.Restart();
    w = &s.Window();
    QCOMPARE(RecentEntries(*w).size(), 5);
    QCOMPARE(RecentEntries(*w).value(0), QStringLiteral("&1 seznam3.txt"));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->size(), size);
    QCOMPARE(w->pos(), place);
    QCOMPARE(w->session().polynomialDegree, 2);
    // The entry works in the new window.
    Trigger(*w, "Nedavny2");
    QCOMPARE(s.Fields().value(0), QStringLiteral("H6"));
    ZV_VERIFY_SCRIPT(s);
}

void ConventionsTest::recentListThatIsGoneLeavesTheMenu()
{
    Session s;
    MainWindow& w = s.Window();
    // Loaded in order, so the menu lists b.txt first and a.txt second.
    for (const char* name : {"a.txt", "b.txt"}) {
        WriteBytes(s.Path(QString::fromLatin1(name)), "H2\r\n");
        s.fileAnswers << s.Path(QString::fromLatin1(name));
        Trigger(w, "Open1");
    }
    QFile::remove(s.Path(QStringLiteral("a.txt")));
    SeenBox box;
    s.Driver().expect(QStringLiteral("open error"), ModalDriver::named(QStringLiteral("UnhandledError")),
                      Record(box, ModalDriver::clickStandard(QMessageBox::Ok)));
    // The second entry now points at the removed a.txt. The failed open must report it and drop
    // the entry.
    Trigger(w, "Nedavny2");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(
        box.text,
        QStringLiteral("Soubor %1 nelze otevřít: soubor nebo složka neexistuje.").arg(s.Path(QStringLiteral("a.txt"))));
    QCOMPARE(RecentEntries(w), QStringList{QStringLiteral("&1 b.txt")});
    // A recent list replaces an unsaved equation only after the question.
    w.PublishEquation({{"J", zv::VerticalPosition::Baseline, true, false}});
    s.Driver().expect(QStringLiteral("prompt"), ModalDriver::named(QStringLiteral("UlozitRovniciDotaz")),
                      ModalDriver::clickStandard(QMessageBox::Cancel));
    // Fields cleared, so that a load can be told from no load.
    s.Fill({});
    // b.txt holds "H2". The empty first field proves Cancel at the question stopped the load.
    Trigger(w, "Nedavny1");
    ZV_VERIFY_SCRIPT(s);
    QVERIFY(s.Fields().value(0).isEmpty());
}

void ConventionsTest::helpWindowStandsBesideAndLetsTheMainWindowWork()
{
    Session s;
    MainWindow& w = s.Window();
    // Near the top-left corner, leaving room on the screen's right for the help window.
    w.move(20, 20);
    ShowActive(w);
    QDialog& help = Dialog(w, "NapovedaST");
    QCOMPARE(help.windowTitle(), QStringLiteral("Nápověda"));
    Trigger(w, "Npovda1");
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QVERIFY(!help.isModal());
    // Being non-modal, the help window must not block the main window.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Resizable, and a page reads comfortably: some 40 characters a line and
    // 25 lines at the least, even beside the main window on a small screen.
    QVERIFY(help.minimumSize() != help.maximumSize());
    const QTextEdit& text = Child<QTextEdit>(help, QStringLiteral("Helpik"));
    QVERIFY(text.viewport()->width() >= 40 * text.fontMetrics().averageCharWidth());
    QVERIFY(text.viewport()->height() >= 25 * text.fontMetrics().lineSpacing());
    // Beside the main window, not over it, where the screen has room.
    const QRect screen = w.screen()->availableGeometry();
    // Only checked when the help window fits to the right of the main window on the available
    // screen area.
    if (w.frameGeometry().right() + help.width() < screen.right())
        QVERIFY(!help.frameGeometry().intersects(w.frameGeometry()));
    // The main window still takes commands while the help is open.
    CompoundField(w, 1).setText(QStringLiteral("H2"));
    s.Driver().expect(QStringLiteral("confirmation"), ModalDriver::named(QStringLiteral("DataVPoradku")),
                      ModalDriver::clickStandard(QMessageBox::Ok));
    Trigger(w, "Kontroladat1");
    ZV_VERIFY_SCRIPT(s);
    QVERIFY(help.isVisible());
    // F1 again brings the same window forward, where the user left it.
    help.move(help.pos() + QPoint(5, 5));
    const QPoint place = help.pos();
    Trigger(w, "Npovda1");
    QCOMPARE(help.pos(), place);
    // F1 reuses the one help dialog instead of creating another.
    QCOMPARE(w.findChildren<QDialog*>(QStringLiteral("NapovedaST")).size(), 1);
    // Ending the program closes it too: no window is left to keep the program running.
    Trigger(w, "Exit1");
    QVERIFY(!w.isVisible());
    // The help window closes with the main window, leaving no visible window behind.
    QVERIFY(!help.isVisible());
}

QTEST_MAIN(ConventionsTest)
#include "conventions_test.moc"
