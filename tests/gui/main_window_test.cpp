// The main window as the user meets it: names and captions, the grid, the
// title, the views, the checked-data rules, the settings, the help document
// and the general error handler.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>

#include "app/general_error.h"
#include "engine/computation_driver.h"
#include "gui_support/design_units.h"
#include "dialogs/help_window.h"
#include "dialogs/settings_dialog.h"
#include "gui_test_support.h"

using namespace zv::gui;
using namespace zv::gui::testing;

// Each slot builds its own Session, except one that builds a bare window and driver, so the
// settings and scripted answers of one test stay out of the next.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void menuHasEveryCommandWithItsCaption();
    void compoundGridHasFourColumnsOfFiveInTabOrder();
    void windowStartsWithTitleViewsAndSize();
    void firstStartOpensAtAComfortableSizeCentred();
    void viewCommandsShowOneViewAtATime();
    void checkCommandConfirmsAndSetsTheFlag();
    void everyFieldChangeMakesTheComputationCheckAgain();
    void computationSkipsTheCheckWhileTheFieldsAreUnchanged();
    void faultyFormulaStopsTheComputationWithItsMessage();
    void settingsTakeWholeNumbersOnly_data();
    void settingsTakeWholeNumbersOnly();
    void settingsCancelKeepsTheDegree();
    void helpDocumentIsLoadedFromItsFile();
    void missingHelpDocumentIsReportedAndStartGoesOn();
    void errorEscapingACommandIsShownAndTheProgramGoesOn();
    void finalPeriodRule_data();
    void finalPeriodRule();
    void aboutBoxShowsTitleAndTeam();
    void closingWithoutEquationAsksNothing();
};

void MainWindowTest::menuHasEveryCommandWithItsCaption()
{
    Session s;
    MainWindow& w = s.Window();
    QCOMPARE(w.objectName(), QStringLiteral("Aplikace"));
    QVERIFY(w.findChild<QMenuBar*>(QStringLiteral("HlavniMenu")) == w.menuBar());

    // Each entry holds a menu's object name, then its title followed by pairs of action object
    // name and caption in menu order; captions.mid(1) is that pair list.
    const QList<QPair<QString, QStringList>> menus = {
        {QStringLiteral("File1"),
         {QStringLiteral("&Soubor"),
          QStringLiteral("Novvzorce1"),
          QStringLiteral("Nové &vzorce"),
          QStringLiteral("Open1"),
          QStringLiteral("&Načíst vzorce..."),
          QStringLiteral("Uloitvzorce1"),
          QStringLiteral("Ul&ožit vzorce"),
          QStringLiteral("Save1"),
          QStringLiteral("&Uložit rovnici"),
          QStringLiteral("SaveAs1"),
          QStringLiteral("Uložit  rovnici j&ako..."),
          QStringLiteral("ExportPDF"),
          QStringLiteral("Exportovat rovnici do &PDF..."),
          QStringLiteral("ExportLaTeX"),
          QStringLiteral("Exportovat rovnici do &LaTeXu..."),
          QStringLiteral("ExportHTML"),
          QStringLiteral("Exportovat rovnici do &HTML..."),
          QStringLiteral("KopirovatRovnici"),
          QStringLiteral("Kopírovat &rovnici"),
          QStringLiteral("KopirovatRovniciLaTeX"),
          QStringLiteral("Kopírovat rovnici jako La&TeX"),
          QStringLiteral("TiskRovnice"),
          QStringLiteral("T&isk rovnice..."),
          QStringLiteral("Uloitmezivsledky1"),
          QStringLiteral("Uložit &mezivýsledky"),
          QStringLiteral("Uloitmezivsledkyjako1"),
          QStringLiteral("Uložit m&ezivýsledky jako..."),
          QStringLiteral("Exit1"),
          QStringLiteral("&Konec")}},
        {QStringLiteral("Vpoet1"),
         {QStringLiteral("&Výpočet"), QStringLiteral("Kontroladat1"), QStringLiteral("&Kontrola dat"),
          QStringLiteral("Provstvpoet1"), QStringLiteral("&Provést výpočet"), QStringLiteral("Nastaven1"),
          QStringLiteral("&Nastavení"), QStringLiteral("Zobrazitvsledek1"), QStringLiteral("Zobrazit &rovnici"),
          QStringLiteral("Zobrazitmezivsledky1"), QStringLiteral("Zobrazit &mezivýsledky")}},
        {QStringLiteral("N1"),
         {QStringLiteral("&Nápověda"), QStringLiteral("Oprogramu1"), QStringLiteral("O &programu"),
          QStringLiteral("Npovda1"), QStringLiteral("&Nápověda")}},
    };
    // The menu bar's own actions give the menus in their shown order, and each is compared with
    // the table's position.
    QList<QMenu*> order;
    for (QAction* action : w.menuBar()->actions()) order << action->menu();
    QCOMPARE(order.size(), 3);
    for (int m = 0; m < menus.size(); ++m) {
        const auto& [name, captions] = menus[m];
        QMenu* menu = w.findChild<QMenu*>(name);
        QVERIFY2(menu, qPrintable(name));
        QCOMPARE(order[m], menu);
        QCOMPARE(menu->title(), captions[0]);
        QStringList items;
        // Separators and hidden actions are skipped, so only what the user sees forms the
        // name-caption pairs.
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && action->isVisible()) items << action->objectName() << action->text();
        QCOMPARE(items, captions.mid(1));
        // The keys shown beside the commands (each is tried in the conventions test).
        const QMap<QString, QKeySequence> keys = {
            {QStringLiteral("TiskRovnice"), QKeySequence(QKeySequence::Print)},
            {QStringLiteral("Novvzorce1"), QKeySequence(Qt::CTRL | Qt::Key_N)},
            {QStringLiteral("Open1"), QKeySequence(Qt::CTRL | Qt::Key_O)},
            {QStringLiteral("Save1"), QKeySequence(Qt::CTRL | Qt::Key_S)},
            {QStringLiteral("SaveAs1"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
            {QStringLiteral("Exit1"), QKeySequence(Qt::CTRL | Qt::Key_Q)},
            {QStringLiteral("Provstvpoet1"), QKeySequence(Qt::Key_F9)},
            {QStringLiteral("Npovda1"), QKeySequence(Qt::Key_F1)},
        };
        // QMap::value returns an empty QKeySequence for a name not listed, so every other command
        // must have no shortcut at all.
        for (QAction* action : menu->actions()) QCOMPARE(action->shortcut(), keys.value(action->objectName()));
    }
    // At start the equation view is the chosen one.
    QVERIFY(Action(w, "Zobrazitvsledek1").isChecked());
    QVERIFY(!Action(w, "Zobrazitmezivsledky1").isChecked());
}

void MainWindowTest::compoundGridHasFourColumnsOfFiveInTabOrder()
{
    Session s;
    MainWindow& w = s.Window();
    // The window must be shown and exposed before the layout gives the fields real geometry.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* group = w.findChild<QGroupBox*>(QStringLiteral("Slouceniny"));
    QVERIFY(group);
    QCOMPARE(group->title(), QStringLiteral("Sloučeniny"));
    QCOMPARE(w.findChild<QGroupBox*>(QStringLiteral("Vysledek"))->title(), QStringLiteral("Dovazavmetrická rovnice"));
    for (int k = 1; k <= 20; ++k) {
        auto* field = w.findChild<QLineEdit*>(QStringLiteral("Slouc%1").arg(k));
        auto* label = w.findChild<QLabel*>(QStringLiteral("Cislo%1").arg(k));
        QVERIFY(field && label);
        QCOMPARE(field, &CompoundField(w, k));
        QCOMPARE(label->text(), QStringLiteral("%1.").arg(k));
        QVERIFY(field->text().isEmpty());
        // The label stands just left of its field, on its line.
        QVERIFY(label->geometry().right() < field->geometry().left());
        // Label and field centres may differ by at most 2 pixels vertically.
        QVERIFY(qAbs(label->geometry().center().y() - field->geometry().center().y()) <= 2);
        QVERIFY(label->alignment() & Qt::AlignRight);
        // Column c holds fields 5c+1 … 5c+5 from top to bottom.
        const QLineEdit& first = CompoundField(w, (k - 1) / 5 * 5 + 1);
        // (k - 1) / 5 * 5 + 1 gives the top field of k's column; for k = 8 that is 7 / 5 * 5 + 1 =
        // 6. A top field has nothing above it, so it skips the checks below.
        if ((k - 1) % 5 == 0) continue;
        const QLineEdit& above = CompoundField(w, k - 1);
        QCOMPARE(field->x(), first.x());
        QVERIFY(field->y() > above.y());
        QCOMPARE(field->size(), first.size());
    }
    // Column c starts at field 5c+1 and is compared with the previous column's top field: for c =
    // 1 that is field 6 against field 1. All column tops lie on field 1's line.
    for (int c = 1; c < 4; ++c) {
        QVERIFY(CompoundField(w, 5 * c + 1).x() > CompoundField(w, 5 * c - 4).x());
        QCOMPARE(CompoundField(w, 5 * c + 1).y(), CompoundField(w, 1).y());
    }
    // Tab goes 1 → 2 → … → 20.
    CompoundField(w, 1).setFocus();
    // Widgets without Tab focus, such as the labels, are skipped along the focus chain. Only the
    // steps from 1 to 20 are checked, not what follows field 20.
    for (int k = 1; k < 20; ++k) {
        QWidget* next = CompoundField(w, k).nextInFocusChain();
        while (next && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
        QCOMPARE(next, static_cast<QWidget*>(&CompoundField(w, k + 1)));
    }
}

void MainWindowTest::windowStartsWithTitleViewsAndSize()
{
    Session s;
    MainWindow& w = s.Window();
    // An untitled document takes the name "Bez názvu.rtf" in the title and for both the equation
    // and the results file.
    QCOMPARE(w.windowTitle(), TitleFor(QStringLiteral("Bez názvu.rtf")));
    QCOMPARE(w.documents().equationFileName(), QStringLiteral("Bez názvu.rtf"));
    QCOMPARE(w.documents().resultsFileName(), QStringLiteral("Bez názvu.rtf"));
    // The window offers minimise and close but no maximise button.
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    // The minimum size must reach 540 by 380 design units, as converted by DesignUnits for this
    // window.
    QVERIFY(w.minimumWidth() >= DesignUnits(w, 540));
    QVERIFY(w.minimumHeight() >= DesignUnits(w, 380));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A request for 10 by 10 pixels is held at the minimum size.
    w.resize(10, 10);
    QVERIFY(w.width() >= w.minimumWidth() && w.height() >= w.minimumHeight());
    QVERIFY(EquationViewOf(w).isVisible());
    QVERIFY(!ResultsViewOf(w).isVisible());
    QVERIFY(EquationViewOf(w).toPlainText().isEmpty());
    QVERIFY(!EquationViewOf(w).isModified());
    QCOMPARE(ResultsViewOf(w).lineCount(), qint64(0));
    QCOMPARE(w.session().polynomialDegree, 2);
    QVERIFY(!w.session().dataChecked);
    // The five dialogs exist from the start, each once.
    for (const char* name : {"Oprogramu", "Nastaveni", "StMatice", "VyberVektoru", "NapovedaST"})
        QCOMPARE(w.findChildren<QDialog*>(QString::fromLatin1(name)).size(), 1);
}

// Without a remembered place the window takes about 60 % of the screen
// (never less than its minimum), centred. Run on the default small screen and
// on a large one (the second ctest entry of this suite).
void MainWindowTest::firstStartOpensAtAComfortableSizeCentred()
{
    Session s;
    MainWindow& w = s.Window();
    const QRect available = w.screen()->availableGeometry();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // This is 60 % of the available area; on 1920 by 1040 it comes to 1152 by 624.
    const QSize comfortable = available.size() * 0.6;
    // When 60 % would fall below the minimum, the window must open exactly at its minimum size
    // instead.
    if (comfortable.width() >= w.minimumWidth() && comfortable.height() >= w.minimumHeight()) {
        QVERIFY2(qAbs(w.width() - comfortable.width()) <= 2 && qAbs(w.height() - comfortable.height()) <= 2,
                 qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                .arg(w.width())
                                .arg(w.height())
                                .arg(available.width())
                                .arg(available.height())));
        // The equation pane has room for a real equation, not three lines.
        QVERIFY(EquationViewOf(w).height() >= 10 * EquationViewOf(w).fontMetrics().lineSpacing());
    } else {
        QCOMPARE(w.size(), w.minimumSize());
    }
    // The window's centre must lie within 40 pixels of the available area's centre on both axes.
    const QPoint offCentre = w.geometry().center() - available.center();
    QVERIFY2(qAbs(offCentre.x()) <= 40 && qAbs(offCentre.y()) <= 40,
             qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
}

void MainWindowTest::viewCommandsShowOneViewAtATime()
{
    Session s;
    MainWindow& w = s.Window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    struct Step {
        QAction* action;
        bool equationShown;
    };
    // Each command is triggered twice in a row: a second trigger keeps the same view, so the pair
    // acts as a choice rather than a toggle.
    const QList<Step> steps = {{&Action(w, "Zobrazitvsledek1"), true},  {&Action(w, "Zobrazitmezivsledky1"), false},
                               {&Action(w, "Zobrazitmezivsledky1"), false}, {&Action(w, "Zobrazitvsledek1"), true},
                               {&Action(w, "Zobrazitvsledek1"), true}};
    for (const Step& step : steps) {
        step.action->trigger();
        QCOMPARE(Action(w, "Zobrazitvsledek1").isChecked(), step.equationShown);
        QCOMPARE(Action(w, "Zobrazitmezivsledky1").isChecked(), !step.equationShown);
        QCOMPARE(EquationViewOf(w).isVisible(), step.equationShown);
        QCOMPARE(ResultsViewOf(w).isVisible(), !step.equationShown);
        // The caption names what the pane shows.
        QCOMPARE(Child<QGroupBox>(w, QStringLiteral("Vysledek")).title(),
                 step.equationShown ? QStringLiteral("Dovazavmetrická rovnice") : QStringLiteral("Mezivýsledky"));
    }
}

void MainWindowTest::checkCommandConfirmsAndSetsTheFlag()
{
    Session s;
    MainWindow& w = s.Window();
    s.Fill({QStringLiteral("H2"), QStringLiteral("O2"), QStringLiteral("H2O")});
    for (int round = 0; round < 2; ++round) {  // checks again when already checked
        SeenBox box;
        // This box is matched by its text rather than its object name.
        s.Driver().expect(QStringLiteral("confirmation"), ModalDriver::messageBoxWithText(QStringLiteral("Sloučeniny jsou v pořádku")),
                          Record(box, ModalDriver::clickStandard(round == 0 ? QMessageBox::Ok : QMessageBox::Cancel)));
        Trigger(w, "Kontroladat1");
        ZV_VERIFY_SCRIPT(s);
        QCOMPARE(box.caption, QStringLiteral("Zirivorividerad evarivo"));
        QCOMPARE(box.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QVERIFY(w.session().dataChecked);
        // Only the three filled fields are counted as compounds.
        QCOMPARE(w.session().compounds.compoundCount, 3);
    }

    // All fields empty still passes the check.
    s.Fill({});
    // Fill({}) empties all 20 fields, and the check passes with a count of 0.
    s.Driver().expect(QStringLiteral("confirmation"), ModalDriver::messageBoxWithText(QStringLiteral("Sloučeniny jsou v pořádku")),
                      ModalDriver::clickStandard(QMessageBox::Ok));
    Trigger(w, "Kontroladat1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(w.session().compounds.compoundCount, 0);
}

void MainWindowTest::everyFieldChangeMakesTheComputationCheckAgain()
{
    Session s;
    MainWindow& w = s.Window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    s.Fill({QStringLiteral("H2"), QStringLiteral("O2"), QStringLiteral("H2O")});
    // All 20 fields are edited, including the empty ones after the three formulas.
    for (int k = 0; k < 20; ++k) {
        // Called directly, CheckData sets the flag without any confirmation box; ZV_VERIFY_SCRIPT
        // at the end would report any window that came.
        QVERIFY(zv::CheckData(w, w.session()));
        QVERIFY(w.session().dataChecked);
        // Typing a character and deleting it again is a change.
        QLineEdit* field = &CompoundField(w, k + 1);
        field->setFocus();
        // end(false) puts the cursor at the end without selecting, so X is appended and Backspace
        // removes it, leaving the text as it was.
        field->end(false);
        QTest::keyClick(field, Qt::Key_X);
        QTest::keyClick(field, Qt::Key_Backspace);
        // The text is unchanged, yet the flag is cleared, so the window reacts to each edit rather
        // than comparing the final text.
        QVERIFY2(!w.session().dataChecked, qPrintable(field->objectName()));
    }
    // Setting a field to the text it holds is no change.
    QVERIFY(zv::CheckData(w, w.session()));
    // Index 0 is field 1, which already holds "H2", so this call keeps the flag.
    w.SetFieldText(0, "H2");
    QVERIFY(w.session().dataChecked);
    // Clearing the fields clears the flag too.
    Trigger(w, "Novvzorce1");
    ZV_VERIFY_SCRIPT(s);
    QVERIFY(!w.session().dataChecked);
}

void MainWindowTest::computationSkipsTheCheckWhileTheFieldsAreUnchanged()
{
    Session s;
    MainWindow& w = s.Window();
    s.Fill({QStringLiteral("H2"), QStringLiteral("O2"), QStringLiteral("H2O")});
    s.Driver().expect(QStringLiteral("confirmation"), ModalDriver::named(QStringLiteral("DataVPoradku")),
                      ModalDriver::clickStandard(QMessageBox::Ok));
    Trigger(w, "Kontroladat1");
    // A text the window was not told about: a check would refuse it.
    {
        // The blocker silences field 4's signals for this scope, so the window is not told and
        // dataChecked stays set.
        const QSignalBlocker quiet(CompoundField(w, 4));
        CompoundField(w, 4).setText(QStringLiteral("2H"));
    }
    s.Driver().expect(QStringLiteral("custom matrix dialog"), ModalDriver::named(QStringLiteral("StMatice")),
                      ModalDriver::clickButton(QStringLiteral("Button3")));
    // The computation goes straight to the matrix dialog with no error box about field 4, so it
    // did not check again; the modified equation view shows that it ran.
    Trigger(w, "Provstvpoet1");
    ZV_VERIFY_SCRIPT(s);
    QVERIFY(EquationViewOf(w).isModified());
}

void MainWindowTest::faultyFormulaStopsTheComputationWithItsMessage()
{
    Session s;
    MainWindow& w = s.Window();
    // Fields 2 to 4 are empty. Field 5 ("h2O") comes before field 6 ("2H"), so the message names
    // č. 5, the first faulty field in order.
    s.Fill({QStringLiteral("H2"), QString(), QString(), QString(), QStringLiteral("h2O"), QStringLiteral("2H")});
    // Both commands check first and stop at the same error box; neither sets the flag nor writes
    // an equation.
    for (QAction* command : {&Action(w, "Kontroladat1"), &Action(w, "Provstvpoet1")}) {
        SeenBox box;
        s.Driver().expect(QStringLiteral("error"), ModalDriver::named(QStringLiteral("Chyba")),
                          Record(box, ModalDriver::clickStandard(QMessageBox::Cancel)));
        command->trigger();
        ZV_VERIFY_SCRIPT(s);
        QCOMPARE(box.caption, QStringLiteral("Chyba"));
        QCOMPARE(box.text, QStringLiteral("Sloučenina č. 5 je chybná (Malé písmeno na začátku ve sloučenině)"));
        QCOMPARE(box.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QVERIFY(!w.session().dataChecked);
        QVERIFY(!EquationViewOf(w).isModified());
    }
}

void MainWindowTest::settingsTakeWholeNumbersOnly_data()
{
    QTest::addColumn<QString>("typed");   // keys typed into the emptied field
    QTest::addColumn<QString>("shown");   // what the field then holds
    QTest::addColumn<int>("degree");      // −1: "Změnit" cannot be pressed
    QTest::newRow("digit") << QStringLiteral("3") << QStringLiteral("3") << 3;
    QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("0") << 0;
    // The field takes digits only: a space, letter or minus sign is dropped as it is typed.
    QTest::newRow("blank refused") << QStringLiteral(" 4") << QStringLiteral("4") << 4;
    QTest::newRow("letter refused") << QStringLiteral("5x") << QStringLiteral("5") << 5;
    QTest::newRow("letters only") << QStringLiteral("abc") << QString() << -1;
    QTest::newRow("empty") << QString() << QString() << -1;
    QTest::newRow("no sign") << QStringLiteral("-1") << QStringLiteral("1") << 1;
    // 2147483647 is the largest int and is taken in full.
    QTest::newRow("ten digits") << QStringLiteral("2147483647") << QStringLiteral("2147483647") << 2147483647;
    // The eleventh digit is refused, so the first ten stay.
    QTest::newRow("no eleventh digit") << QStringLiteral("12345678901") << QStringLiteral("1234567890") << 1234567890;
}

void MainWindowTest::settingsTakeWholeNumbersOnly()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, degree);
    Session s;
    MainWindow& w = s.Window();
    // The dialog exists from the start, so its widgets can be found before it opens.
    QLineEdit& field = Child<QLineEdit>(Dialog(w, "Nastaveni"), "Polynom");
    QPushButton& change = Child<QPushButton>(Dialog(w, "Nastaveni"), "OK");
    QString first;
    QString held;
    bool canChange = false;
    // Inside the modal dialog: note the starting text, retype, then record what the field kept and
    // whether "Změnit" is enabled.
    s.Driver().expect(QStringLiteral("settings"), ModalDriver::named(QStringLiteral("Nastaveni")), [&](QWidget* dialog) {
        first = field.text();
        field.clear();
        QTest::keyClicks(&field, typed);
        held = field.text();
        canChange = change.isEnabled();
        QTest::keyClick(&field, Qt::Key_Return);  // "Změnit" is the default button
        // When "Změnit" is disabled, Return leaves the dialog open, so Cancel ends the modal run.
        if (dialog->isVisible()) Child<QPushButton>(*dialog, "Cancel").click();
    });
    Trigger(w, "Nastaven1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(first, QStringLiteral("2"));
    QCOMPARE(held, shown);
    QCOMPARE(canChange, degree >= 0);
    // Rows marked -1 keep the starting degree of 2.
    QCOMPARE(w.session().polynomialDegree, degree >= 0 ? degree : 2);
    // Ten digits show in full.
    const int frame = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // The field must fit ten digits, both frame borders and 4 pixels more.
    QVERIFY(field.width() >= field.fontMetrics().horizontalAdvance(QStringLiteral("2147483647")) + 2 * frame + 4);
}

void MainWindowTest::settingsCancelKeepsTheDegree()
{
    Session s;
    MainWindow& w = s.Window();
    QCOMPARE(Dialog(w, "Nastaveni").windowTitle(), QStringLiteral("Nastavení"));
    QCOMPARE(Child<QLabel>(Dialog(w, "Nastaveni"), "Label1").text(), QStringLiteral("Stupeň polynomu zirivorividerad evarivo"));
    QCOMPARE(Child<QPushButton>(Dialog(w, "Nastaveni"), "OK").text(), QStringLiteral("&Změnit"));
    QCOMPARE(Child<QPushButton>(Dialog(w, "Nastaveni"), "Cancel").text(), QStringLiteral("&Storno"));
    QVERIFY(Child<QPushButton>(Dialog(w, "Nastaveni"), "OK").isDefault());
    QString shown;
    s.Driver().expect(QStringLiteral("settings"), ModalDriver::named(QStringLiteral("Nastaveni")), [&](QWidget*) {
        Child<QLineEdit>(Dialog(w, "Nastaveni"), "Polynom").setText(QStringLiteral("7"));
        Child<QPushButton>(Dialog(w, "Nastaveni"), "Cancel").click();
    });
    // At the second opening the field shows 2 again, so the cancelled 7 was dropped; closing
    // through the window's own box also keeps the degree.
    s.Driver().expect(QStringLiteral("settings, closed by its box"), ModalDriver::named(QStringLiteral("Nastaveni")),
                      [&](QWidget* dialog) {
                          shown = Child<QLineEdit>(Dialog(w, "Nastaveni"), "Polynom").text();
                          Child<QLineEdit>(Dialog(w, "Nastaveni"), "Polynom").setText(QStringLiteral("9"));
                          dialog->close();
                      });
    Trigger(w, "Nastaven1");
    Trigger(w, "Nastaven1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(shown, QStringLiteral("2"));
    QCOMPARE(w.session().polynomialDegree, 2);
}

void MainWindowTest::helpDocumentIsLoadedFromItsFile()
{
    Session s;
    MainWindow& w = s.Window();
    QCOMPARE(Dialog(w, "NapovedaST").windowTitle(), QStringLiteral("Nápověda"));
    QVERIFY(Child<QTextEdit>(Dialog(w, "NapovedaST"), "Helpik").isReadOnly());
    const QString text = Child<QTextEdit>(Dialog(w, "NapovedaST"), "Helpik").toPlainText();
    QVERIFY(text.contains(QStringLiteral("Řešený příklad")));
    QVERIFY(text.contains(QStringLiteral("Sloučeniny jsou v pořádku")));
    // The worked example's result keeps its sub- and superscripts.
    QTextCursor found = Child<QTextEdit>(Dialog(w, "NapovedaST"), "Helpik").document()->find(QStringLiteral("210"));
    QVERIFY(!found.isNull());
    QCOMPARE(found.charFormat().verticalAlignment(), QTextCharFormat::AlignSubScript);
}

void MainWindowTest::missingHelpDocumentIsReportedAndStartGoesOn()
{
    // There is no Session here: a bare driver and a window whose help path lies in an empty
    // temporary folder.
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("STHelp.rtf"));
    ModalDriver driver(2000);
    SeenBox box;
    // The error box comes during the constructor, so it must be expected before MainWindow is
    // built.
    driver.expect(QStringLiteral("error"), ModalDriver::named(QStringLiteral("UnhandledError")),
                  Record(box, ModalDriver::clickStandard(QMessageBox::Ok)));
    MainWindow w(missing);
    QVERIFY2(driver.allDone(), qPrintable(driver.problems().join(u';')));
    QCOMPARE(box.text, QStringLiteral("Soubor %1 nelze otevřít: soubor nebo složka neexistuje.").arg(missing));
    QCOMPARE(box.caption, QStringLiteral("Zirivorividerad evarivo"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    // The box offers only OK.
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    // The window is still built, with an empty help document, and the help command still shows its
    // dialog.
    QVERIFY(Child<QTextEdit>(Dialog(w, "NapovedaST"), "Helpik").document()->isEmpty());
    Trigger(w, "Npovda1");
    QVERIFY(Dialog(w, "NapovedaST").isVisible());
    QVERIFY(driver.problems().isEmpty());
}

void MainWindowTest::errorEscapingACommandIsShownAndTheProgramGoesOn()
{
    Session s;
    MainWindow& w = s.Window();
    s.Fill({QStringLiteral("H2"), QStringLiteral("O2")});
    const QString missing = s.Path(QStringLiteral("nowhere/list.txt"));
    const QString typed = s.Path(QStringLiteral("nowhere/list"));
    // Two answers are queued, one per Open1: the full name with ".txt", then the same path without
    // an extension.
    s.fileAnswers = {missing, typed};
    SeenBox first;
    SeenBox second;
    s.Driver().expect(QStringLiteral("error"), ModalDriver::named(QStringLiteral("UnhandledError")),
                      Record(first, ModalDriver::clickStandard(QMessageBox::Ok)));
    s.Driver().expect(QStringLiteral("error"), ModalDriver::named(QStringLiteral("UnhandledError")),
                      Record(second, ModalDriver::clickStandard(QMessageBox::Ok)));
    Trigger(w, "Open1");
    Trigger(w, "Open1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(first.text, QStringLiteral("Soubor %1 nelze otevřít: soubor nebo složka neexistuje.").arg(missing));
    QCOMPARE(first.caption, QStringLiteral("Zirivorividerad evarivo"));
    QCOMPARE(first.icon, QMessageBox::Critical);
    // A name typed without extension means the ".TXT" file.
    QCOMPARE(second.text, QStringLiteral("Soubor %1.TXT nelze otevřít: soubor nebo složka neexistuje.").arg(typed));
    // Neither failed load touches the fields.
    QCOMPARE(s.Fields().mid(0, 3), (QStringList{QStringLiteral("H2"), QStringLiteral("O2"), QString()}));

    // The window goes on working.
    s.Driver().expect(QStringLiteral("confirmation"), ModalDriver::named(QStringLiteral("DataVPoradku")),
                      ModalDriver::clickStandard(QMessageBox::Ok));
    // After both errors the check command still works.
    Trigger(w, "Kontroladat1");
    ZV_VERIFY_SCRIPT(s);
}

void MainWindowTest::finalPeriodRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // A text ending in a letter gains a period.
    QTest::newRow("letter") << QStringLiteral("na disku není místo") << QStringLiteral("na disku není místo.");
    QTest::newRow("period") << QStringLiteral("Done.") << QStringLiteral("Done.");
    QTest::newRow("exclamation") << QStringLiteral("Stop!") << QStringLiteral("Stop!");
    QTest::newRow("parenthesis") << QStringLiteral("(x)") << QStringLiteral("(x)");
    QTest::newRow("hyphen") << QStringLiteral("a-") << QStringLiteral("a-");
    // A slash gets a period, unlike the hyphen, parenthesis, period and exclamation mark above.
    QTest::newRow("slash") << QStringLiteral("dir/") << QStringLiteral("dir/.");
    QTest::newRow("digit") << QStringLiteral("code 7") << QStringLiteral("code 7.");
    QTest::newRow("national letter") << QStringLiteral("soubor ž") << QStringLiteral("soubor ž.");
    // An empty text stays empty rather than becoming a lone period.
    QTest::newRow("empty") << QString() << QString();
}

void MainWindowTest::finalPeriodRule()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(WithFinalPeriod(text), shown);
}

void MainWindowTest::aboutBoxShowsTitleAndTeam()
{
    Session s;
    MainWindow& w = s.Window();
    bool seen = false;
    s.Driver().expect(QStringLiteral("about"), ModalDriver::named(QStringLiteral("Oprogramu")), [&](QWidget* dialog) {
        seen = true;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("O programu"));
        auto* title = dialog->findChild<QLabel*>(QStringLiteral("Label1"));
        auto* team = dialog->findChild<QLabel*>(QStringLiteral("Label2"));
        QVERIFY(title && team);
        QCOMPARE(title->text(), QStringLiteral("Výpočty dovazavmetrických rovnic"));
        QVERIFY(title->font().bold());
        QVERIFY(title->font().pointSizeF() > team->font().pointSizeF());
        QVERIFY(team->text().endsWith(QStringLiteral("2003")));
        // The dialog is closed from inside the callback by calling the button act directly.
        ModalDriver::clickButton(QStringLiteral("Button1"))(dialog);
    });
    Trigger(w, "Oprogramu1");
    ZV_VERIFY_SCRIPT(s);
    // The flag proves that the callback ran and its checks were made.
    QVERIFY(seen);
}

void MainWindowTest::closingWithoutEquationAsksNothing()
{
    // Each way uses a fresh session: the Exit1 command the first time, closing the window the
    // second.
    for (int way = 0; way < 2; ++way) {
        Session s;
        MainWindow& w = s.Window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (way == 0) Trigger(w, "Exit1");
        else w.close();
        QVERIFY(!w.isVisible());
        // With no equation, no save question comes; any modal window would fail the script.
        ZV_VERIFY_SCRIPT(s);
    }
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
