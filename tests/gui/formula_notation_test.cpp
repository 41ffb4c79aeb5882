// The formula notation switch of the settings dialog: its caption, that it is
// remembered for the next start, that switching makes the formulas be checked
// again, and an ionic computation through the window.
#include <QCheckBox>
#include <QPushButton>

#include "engine/computation_driver.h"
#include "gui_test_support.h"

using namespace zv::gui;
using namespace zv::gui::testing;

namespace {

// Opens the settings, sets the notation box and leaves with "Změnit" or "Storno".
void SetNotation(Session& s, bool extended, const QString& button, bool* shownChecked = nullptr)
{
    // The answer is registered before the trigger because the settings dialog runs modally inside
    // Trigger; the driver calls the lambda while the dialog is open, so w, extended, button and
    // shownChecked are captured for that later call.
    MainWindow& w = s.Window();
    s.Driver().expect(QStringLiteral("settings"), ModalDriver::named(QStringLiteral("Nastaveni")), [&w, extended, button,
                                                                                                       shownChecked](QWidget*) {
        // The box is found afresh by object name inside the dialog. shownChecked gets its state as
        // the dialog opened, before setChecked changes it, so callers can see which notation the
        // dialog showed.
        auto& box = Child<QCheckBox>(Dialog(w, "Nastaveni"), "RozsirenyZapis");
        if (shownChecked) *shownChecked = box.isChecked();
        box.setChecked(extended);
        // Only the chosen button closes the dialog. "OK" accepts and "Cancel" rejects, and the
        // tests use the two to show that only acceptance stores the notation.
        Child<QPushButton>(Dialog(w, "Nastaveni"), button).click();
    });
    // Running the settings command opens the dialog, and with it the scripted answer above; each
    // caller still checks the script with ZV_VERIFY_SCRIPT.
    Trigger(w, "Nastaven1");
}

// H+ refused by the classic notation, with the way to the extended one.
const QString kRefusedIon = QStringLiteral(
    "Sloučenina č. 2 je chybná (Neplatný znak)\nIonty, závorky a hydráty: zapněte Rozšířený zápis vzorců v Nastavení.");

}  // namespace

// Each slot starts from a fresh Session whose settings file lies in its own temporary folder, so a
// notation stored by one slot does not reach another.
class FormulaNotationTest : public QObject {
    Q_OBJECT

private slots:
    void switchIsOffAtFirstAndRememberedForTheNextStart();
    void stornoKeepsTheNotation();
    void switchingMakesTheFormulasBeCheckedAgain();
    void ionicComputationShowsTheChargeRow();
    void loadingIonsOffersTheExtendedNotation();
};

void FormulaNotationTest::switchIsOffAtFirstAndRememberedForTheNextStart()
{
    Session s;
    MainWindow& w = s.Window();
    QCOMPARE(Child<QCheckBox>(Dialog(w, "Nastaveni"), "RozsirenyZapis").text(),
             QStringLiteral("Rozšířený zápis vzorců (závorky, hydráty, náboje)"));
    // With nothing stored yet, the window starts with the classic notation.
    QVERIFY(w.session().notation == zv::FormulaNotation::Classic);

    // It starts as true so that the false read below proves the box was read and shown unchecked.
    bool shownChecked = true;
    SetNotation(s, true, QStringLiteral("OK"), &shownChecked);
    ZV_VERIFY_SCRIPT(s);
    QVERIFY(!shownChecked);
    QVERIFY(w.session().notation == zv::FormulaNotation::Extended);
    // Switching the notation leaves the polynomial degree at its starting value of 2.
    QCOMPARE(w.session().polynomialDegree, 2);
    // The key is written as soon as the dialog is accepted, before any restart.
    QCOMPARE(StoredSetting(QStringLiteral("MainWindow/extendedNotation")).toBool(), true);

    // The next start reads the notation back and shows it; the degree starts at 2 again.
    MainWindow next(QStringLiteral(ZV_HELP_FILE));
    // The second window is built while the first still lives and reads the settings file the
    // session pointed it to.
    QVERIFY(next.session().notation == zv::FormulaNotation::Extended);
    QCOMPARE(next.session().polynomialDegree, 2);

    // This time the box must show as checked, since the extended notation is in force.
    SetNotation(s, false, QStringLiteral("OK"), &shownChecked);
    ZV_VERIFY_SCRIPT(s);
    QVERIFY(shownChecked);
    QCOMPARE(StoredSetting(QStringLiteral("MainWindow/extendedNotation")).toBool(), false);
    // A third window shows that the classic choice is read back from the stored false value.
    MainWindow third(QStringLiteral(ZV_HELP_FILE));
    QVERIFY(third.session().notation == zv::FormulaNotation::Classic);
}

void FormulaNotationTest::stornoKeepsTheNotation()
{
    Session s;
    MainWindow& w = s.Window();
    SetNotation(s, true, QStringLiteral("Cancel"));
    ZV_VERIFY_SCRIPT(s);
    QVERIFY(w.session().notation == zv::FormulaNotation::Classic);
    // An invalid QVariant means the key was never written: cancelling does not store even the
    // unchanged value.
    QVERIFY(!StoredSetting(QStringLiteral("MainWindow/extendedNotation")).isValid());
}

void FormulaNotationTest::switchingMakesTheFormulasBeCheckedAgain()
{
    Session s;
    MainWindow& w = s.Window();
    // H+ and OH- are ions. H+ sits in field 2, the first one the classic notation refuses, which
    // matches "č. 2" in kRefusedIon.
    s.Fill({QStringLiteral("H2O"), QStringLiteral("H+"), QStringLiteral("OH-")});

    SeenBox refused;
    s.Driver().expect(QStringLiteral("error"), ModalDriver::named(QStringLiteral("Chyba")),
                      Record(refused, ModalDriver::clickStandard(QMessageBox::Ok)));
    Trigger(w, "Kontroladat1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(refused.text, kRefusedIon);

    // After switching, the same three fields pass the check, which answers with the DataVPoradku
    // confirmation.
    SetNotation(s, true, QStringLiteral("OK"));
    s.Driver().expect(QStringLiteral("confirmation"), ModalDriver::named(QStringLiteral("DataVPoradku")),
                      ModalDriver::clickStandard(QMessageBox::Ok));
    Trigger(w, "Kontroladat1");
    ZV_VERIFY_SCRIPT(s);
    QVERIFY(w.session().dataChecked);

    // Back to the classic notation: the checked state no longer holds.
    SetNotation(s, false, QStringLiteral("OK"));
    ZV_VERIFY_SCRIPT(s);
    // Switching back clears dataChecked, so the next computation checks again instead of trusting
    // the earlier result.
    QVERIFY(!w.session().dataChecked);
    s.Driver().expect(QStringLiteral("error on computing"), ModalDriver::named(QStringLiteral("Chyba")),
                      Record(refused, ModalDriver::clickStandard(QMessageBox::Ok)));
    // Here the computation itself meets the refusal, which shows it ran the check because the flag
    // was cleared.
    Trigger(w, "Provstvpoet1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(refused.text, kRefusedIon);

    // Confirming the dialog without a change keeps the check.
    SetNotation(s, true, QStringLiteral("OK"));
    s.Driver().expect(QStringLiteral("confirmation"), ModalDriver::named(QStringLiteral("DataVPoradku")),
                      ModalDriver::clickStandard(QMessageBox::Ok));
    Trigger(w, "Kontroladat1");
    // The dialog is accepted again with the notation unchanged; the flag must survive this, so
    // only a real change clears it.
    SetNotation(s, true, QStringLiteral("OK"));
    ZV_VERIFY_SCRIPT(s);
    QVERIFY(w.session().dataChecked);
}

void FormulaNotationTest::ionicComputationShowsTheChargeRow()
{
    Session s;
    MainWindow& w = s.Window();
    SetNotation(s, true, QStringLiteral("OK"));
    // Fe is the only element, so the matrix has Fe as row 1 and the charge as row 2, holding 3, -1
    // and 2 for the three compounds.
    s.Fill({QStringLiteral("Fe^3+"), QStringLiteral("e-"), QStringLiteral("Fe^2+")});
    s.Driver().expect(QStringLiteral("matrix"), ModalDriver::named(QStringLiteral("StMatice")),
                      ModalDriver::clickButton(QStringLiteral("Button3")));
    // The two dialogs are answered in the order they come: first the matrix dialog, then the
    // vector choice, which is left with Storno.
    s.Driver().expect(QStringLiteral("class 1, the rest automatic"), ModalDriver::named(QStringLiteral("VyberVektoru")),
                      ModalDriver::clickButton(QStringLiteral("Storno")));
    Trigger(w, "Provstvpoet1");
    ZV_VERIFY_SCRIPT(s);
    QVERIFY(EquationViewOf(w).isModified());
    std::vector<std::string> lines;
    ResultsViewOf(w).document()->ForEachLine([&](std::string_view l) { lines.emplace_back(l); });
    QVERIFY(std::find(lines.begin(), lines.end(), "2. náboj    3  -1  2") != lines.end());
    // The computation yields exactly one reaction.
    QCOMPARE(w.session().matrixReactionCount, 1);
}

void FormulaNotationTest::loadingIonsOffersTheExtendedNotation()
{
    Session s;
    MainWindow& w = s.Window();
    // Both lists use CRLF line ends. ionty.txt holds ions, and voda.txt holds only formulas the
    // classic notation reads.
    WriteBytes(s.Path(QStringLiteral("ionty.txt")), "H2O\r\nH+\r\nOH-\r\n");
    WriteBytes(s.Path(QStringLiteral("voda.txt")), "H2\r\nO2\r\nH2O\r\n");

    // "Ne" keeps the classic notation; the fields hold the list all the same.
    SeenBox asked;
    s.Driver().expect(QStringLiteral("question"), ModalDriver::named(QStringLiteral("ZapnoutRozsirenyZapis")),
                      Record(asked, ModalDriver::clickStandard(QMessageBox::No)));
    // Each file dialog takes the first queued answer, so one entry is pushed before each Open1.
    s.fileAnswers << s.Path(QStringLiteral("ionty.txt"));
    Trigger(w, "Open1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(asked.text, QStringLiteral("Seznam obsahuje ionty, závorky nebo hydráty, které čte jen rozšířený zápis "
                                        "vzorců. Zapnout Rozšířený zápis vzorců?"));
    // The question offers exactly Yes and No.
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(w.session().notation == zv::FormulaNotation::Classic);
    QCOMPARE(s.Fields().mid(0, 3), (QStringList{QStringLiteral("H2O"), QStringLiteral("H+"), QStringLiteral("OH-")}));

    // "Ano" switches it on and remembers it for the next start.
    s.Driver().expect(QStringLiteral("question"), ModalDriver::named(QStringLiteral("ZapnoutRozsirenyZapis")),
                      ModalDriver::clickStandard(QMessageBox::Yes));
    s.fileAnswers << s.Path(QStringLiteral("ionty.txt"));
    Trigger(w, "Open1");
    ZV_VERIFY_SCRIPT(s);
    QVERIFY(w.session().notation == zv::FormulaNotation::Extended);
    // Turning the notation on through the question clears dataChecked, as the settings dialog
    // does.
    QVERIFY(!w.session().dataChecked);
    QCOMPARE(StoredSetting(QStringLiteral("MainWindow/extendedNotation")).toBool(), true);

    // With the extended notation on, and for a list the classic notation reads, nothing is asked.
    s.fileAnswers << s.Path(QStringLiteral("ionty.txt"));
    // No question is scripted here: the notation is already extended, so any box would show up as
    // an unexpected window.
    Trigger(w, "Open1");
    SetNotation(s, false, QStringLiteral("OK"));
    s.fileAnswers << s.Path(QStringLiteral("voda.txt"));
    // voda.txt has no ions, so the classic notation set just above loads it without asking.
    Trigger(w, "Open1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(s.Fields().value(0), QStringLiteral("H2"));
}

QTEST_MAIN(FormulaNotationTest)
#include "formula_notation_test.moc"
