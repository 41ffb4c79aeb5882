// The settings "Reakce v nejmenších celých číslech" and "Exponenty konstant
// jako zlomky": off at first, remembered for the next start, and what a
// computation through the window then offers and shows.
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "gui_test_support.h"

using namespace zv::gui;
using namespace zv::gui::testing;

namespace {

// The two checkbox states, in the order the settings dialog shows them: the smallest-whole-numbers
// box, then the fractions box.
struct Switches {
    bool smallest;
    bool fractions;
};

// Opens the settings, sets both boxes and leaves with "Změnit" or "Storno";
// shown receives the boxes as the dialog came up.
void SetSwitches(Session& s, Switches wanted, const QString& button, Switches* shown = nullptr)
{
    MainWindow& w = s.Window();
    // Registered before the trigger on the last line so the handler is already waiting when the
    // modal "Nastaveni" dialog comes up.
    s.Driver().expect(QStringLiteral("settings"), ModalDriver::named(QStringLiteral("Nastaveni")),
                      [&w, wanted, button, shown](QWidget*) {
                          QDialog& dialog = Dialog(w, "Nastaveni");
                          auto& smallest = Child<QCheckBox>(dialog, "NejmensiCelaCisla");
                          auto& fractions = Child<QCheckBox>(dialog, "ExponentyZlomky");
                          // Read before the boxes are changed, so shown holds the state the dialog
                          // opened with, not the wanted one.
                          if (shown) *shown = {smallest.isChecked(), fractions.isChecked()};
                          smallest.setChecked(wanted.smallest);
                          fractions.setChecked(wanted.fractions);
                          // The button is found by object name; the tests pass "OK" and "Cancel".
                          Child<QPushButton>(dialog, button).click();
                      });
    Trigger(w, "Nastaven1");
}

}  // namespace

class ReactionFormsTest : public QObject {
    Q_OBJECT

private slots:
    void switchesAreOffAtFirstAndRememberedForTheNextStart();
    void stornoKeepsTheSwitches();
    void waterInSmallestWholeNumbersWithFractions();
};

void ReactionFormsTest::switchesAreOffAtFirstAndRememberedForTheNextStart()
{
    Session s;
    MainWindow& w = s.Window();
    // The dialog already exists as a child of the window, so its captions can be checked without
    // opening it.
    QCOMPARE(Child<QCheckBox>(Dialog(w, "Nastaveni"), "NejmensiCelaCisla").text(),
             QStringLiteral("Reakce v nejmenších celých číslech"));
    QCOMPARE(Child<QCheckBox>(Dialog(w, "Nastaveni"), "ExponentyZlomky").text(),
             QStringLiteral("Exponenty konstant jako zlomky"));
    QVERIFY(!w.session().smallestWholeNumbers && !w.session().exponentFractions);

    // Starts as true, true so the check below proves the handler wrote false into both fields.
    Switches shown{true, true};
    SetSwitches(s, {true, false}, QStringLiteral("OK"), &shown);
    ZV_VERIFY_SCRIPT(s);
    QVERIFY(!shown.smallest && !shown.fractions);
    QVERIFY(w.session().smallestWholeNumbers && !w.session().exponentFractions);
    // Accepting the dialog writes the setting at once, before any restart.
    QCOMPARE(StoredSetting(QStringLiteral("MainWindow/smallestWholeNumbers")).toBool(), true);

    // The restarted window has only the stored settings to go by, so the check below proves they
    // were remembered.
    s.Restart();
    QVERIFY(s.Window().session().smallestWholeNumbers && !s.Window().session().exponentFractions);
    SetSwitches(s, {false, true}, QStringLiteral("OK"), &shown);
    ZV_VERIFY_SCRIPT(s);
    QVERIFY(shown.smallest && !shown.fractions);  // the dialog shows what the window holds
    s.Restart();
    QVERIFY(!s.Window().session().smallestWholeNumbers && s.Window().session().exponentFractions);
}

void ReactionFormsTest::stornoKeepsTheSwitches()
{
    Session s;
    // Both boxes are ticked and then dropped with Cancel, which must change neither the session
    // nor the store.
    SetSwitches(s, {true, true}, QStringLiteral("Cancel"));
    ZV_VERIFY_SCRIPT(s);
    QVERIFY(!s.Window().session().smallestWholeNumbers && !s.Window().session().exponentFractions);
    // Not valid means no value was stored at all, not merely false.
    QVERIFY(!StoredSetting(QStringLiteral("MainWindow/smallestWholeNumbers")).isValid());
}

void ReactionFormsTest::waterInSmallestWholeNumbersWithFractions()
{
    Session s;
    MainWindow& w = s.Window();
    SetSwitches(s, {true, true}, QStringLiteral("OK"));
    s.Fill({QStringLiteral("H2"), QStringLiteral("O2"), QStringLiteral("H2O")});
    w.session().polynomialDegree = 3;
    QString offered;
    s.Driver().expect(QStringLiteral("matrix"), ModalDriver::named(QStringLiteral("StMatice")), [&](QWidget* dialog) {
        offered = Child<QPlainTextEdit>(*dialog, QStringLiteral("Matice")).toPlainText();
        Child<QPushButton>(*dialog, QStringLiteral("Button3")).click();
    });
    s.Driver().expect(QStringLiteral("class 1"), ModalDriver::named(QStringLiteral("VyberVektoru")),
                      ModalDriver::clickButton(QStringLiteral("Storno")));
    Trigger(w, "Provstvpoet1");
    ZV_VERIFY_SCRIPT(s);
    // Spaces are collapsed before comparing; in the order the compounds were filled in, H2 is -2,
    // O2 is -1 and H2O is 2, i.e. 2 H2 + O2 ⇌ 2 H2O.
    QCOMPARE(offered.split(u' ', Qt::SkipEmptyParts).join(u' '), QStringLiteral("-2 -1 2"));
    const QStringList lines = EquationViewOf(w).toPlainText().split(u'\n');
    // With fractions on, the exponent -1/2 is written as a fraction; value() gives an empty string
    // for a missing line, so a short view fails the comparison instead of crashing.
    QCOMPARE(lines.value(1), QStringLiteral("L1=K1−1/2"));
    QCOMPARE(lines.value(3), QStringLiteral("K1 je rovnovážná konstanta reakce 2\u00A0H2 + O2 ⇌ 2\u00A0H2O"));
    // The results keep their decimals: the memo of the matrix the run used.
    std::vector<std::string> memo;
    ResultsViewOf(w).document()->ForEachLine([&](std::string_view l) { memo.emplace_back(l); });
    // The same exponent -1/2 appears in the results as the decimal -0.5.
    QVERIFY(std::find(memo.begin(), memo.end(), "L1 = K1^-0.5") != memo.end());
}

QTEST_MAIN(ReactionFormsTest)
#include "reaction_forms_test.moc"
