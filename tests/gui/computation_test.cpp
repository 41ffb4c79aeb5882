// Whole computations through the window: both dialogs answered as a user
// would, the typed matrix, the re-ordering restart, the messages that stop a
// run, and the views and cursor afterwards. The window's answers must give
// the same equation as the same answers given straight to the engine.
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "../engine/scripted_host.h"
#include "dialogs/custom_matrix_dialog.h"
#include "dialogs/vector_exclusion_dialog.h"
#include "engine/computation_driver.h"
#include "gui_test_support.h"

using namespace zv::gui;
using namespace zv::gui::testing;

namespace {

QStringList Water() { return {QStringLiteral("H2"), QStringLiteral("O2"), QStringLiteral("H2O")}; }

// Collects each line of the results view's document as a std::string, in order. A view with no
// document, as before any run, gives an empty vector rather than a crash.
std::vector<std::string> ResultLines(const MainWindow& w)
{
    std::vector<std::string> lines;
    if (ResultsViewOf(w).document()) ResultsViewOf(w).document()->ForEachLine([&](std::string_view l) { lines.emplace_back(l); });
    return lines;
}

// The row printed under "Dovazavmetrická matice:" for the first compound.
std::string FirstMatrixRow(const MainWindow& w)
{
    const std::vector<std::string> lines = ResultLines(w);
    auto title = std::find(lines.begin(), lines.end(), "Dovazavmetrická matice:");
    return title == lines.end() || title + 1 == lines.end() ? std::string("<none>") : *(title + 1);
}

// The same run straight through the engine.
zv::StyledText EngineEquation(const QStringList& formulas, int degree, std::deque<int> exclusions)
{
    // Each formula becomes one host field, in the order given. The exclusions are queued on the
    // ScriptedHost as the answers to the vector dialogs, one per class as the GUI tests click
    // them. The "Automaticky" answer is paired with -1.
    std::vector<std::string> fields;
    for (const QString& f : formulas) fields.push_back(f.toStdString());
    // Only the degree is carried over into a fresh zv::Session. The result therefore depends on
    // the formulas, the degree and the exclusions alone, which is what the window must reproduce.
    zv::testing::ScriptedHost host(fields);
    host.exclusions = std::move(exclusions);
    zv::Session session;
    session.polynomialDegree = degree;
    zv::RunComputation(host, session);
    // A host that never received an equation yields an empty StyledText. A comparison with a real
    // equation then fails instead of throwing from value().
    return host.equation.value_or(zv::StyledText{});
}

// Water computed with the offered matrix kept ("Automaticky"); the caller
// checks the script.
void ComputeWater(Session& s)
{
    s.Fill(Water());
    // Button3 is the dialog's "&Automaticky" button (see the mnemonics test). The offered matrix
    // is kept, and the degree stays at the session default.
    s.Driver().expect(QStringLiteral("matrix"), ModalDriver::named(QStringLiteral("StMatice")),
                      ModalDriver::clickButton(QStringLiteral("Button3")));
    Trigger(s.Window(), "Provstvpoet1");
}

}  // namespace

// Each slot builds its own Session. The modal dialogs of a run are answered in the order scripted
// with Driver().expect. ZV_VERIFY_SCRIPT is relied on to fail when a scripted dialog did not
// appear or an extra one did.
class ComputationTest : public QObject {
    Q_OBJECT

private slots:
    void choosingAVectorInEveryClass();
    void automatickyInTheFirstClassAnswersTheRest();
    void typedMatrixIsUsed();
    void rejectedMatrixCanBeReloadedAndAccepted();
    void keyCompoundsAreMovedToTheFrontAndTheRunRestarts();
    void restartDoesNotAskAgainAboutTheUnsavedEquation();
    void cancelAtThePromptKeepsTheEarlierResults();
    void numericalFailureKeepsTheWindowAndItsData();
    void runStopsWithItsMessage_data();
    void runStopsWithItsMessage();
};

void ComputationTest::choosingAVectorInEveryClass()
{
    Session s;
    MainWindow& w = s.Window();
    s.Fill(Water());
    // With degree 4 the run asks one vector question per class, so four "VyberVektoru" dialogs are
    // scripted below.
    w.session().polynomialDegree = 4;  // four classes of two
    std::vector<QStringList> offered;
    QStringList firstMonomials;
    QStringList whereInTheRun;
    // Starts true, but it cannot pass unnoticed: if the matrix handler never ran, ZV_VERIFY_SCRIPT
    // fails first.
    bool arrowWhileAsking = true;
    s.Driver().expect(QStringLiteral("matrix"), ModalDriver::named(QStringLiteral("StMatice")), [&](QWidget* dialog) {
        arrowWhileAsking = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::ArrowCursor;
        ModalDriver::clickButton(QStringLiteral("Button3"))(dialog);
    });
    // One scripted step per class. Each handler looks the dialog up again through Dialog(w, ...)
    // instead of using its argument, so the window's own dialog object is the one inspected.
    for (int c = 0; c < 4; ++c)
        s.Driver().expect(QStringLiteral("class %1").arg(c + 1), ModalDriver::named(QStringLiteral("VyberVektoru")),
                          [&](QWidget*) {
                              QStringList items;
                              // itemText reads the vector column. The monomials come from column 1
                              // of the same model further down.
                              for (int i = 0; i < Child<QComboBox>(Dialog(w, "VyberVektoru"), "Vektory").count(); ++i)
                                  items << Child<QComboBox>(Dialog(w, "VyberVektoru"), "Vektory").itemText(i);
                              offered.push_back(items);
                              const QAbstractItemView* list =
                                  Child<QComboBox>(Dialog(w, "VyberVektoru"), "Vektory").view();
                              // Only the first class's monomials are kept. They are compared
                              // against the two vectors of offered[0].
                              if (firstMonomials.isEmpty())
                                  for (int i = 0; i < list->model()->rowCount(); ++i)
                                      firstMonomials << list->model()->index(i, 1).data().toString();
                              whereInTheRun << Child<QLabel>(Dialog(w, "VyberVektoru"), "Trida").text();
                              // Index 1 picks the second vector in every class. That is why the
                              // engine run below gets exclusions {1, 1, 1, 1}.
                              Child<QComboBox>(Dialog(w, "VyberVektoru"), "Vektory").setCurrentIndex(1);
                              Child<QPushButton>(Dialog(w, "VyberVektoru"), "Vyber").click();
                          });
    Trigger(w, "Provstvpoet1");
    ZV_VERIFY_SCRIPT(s);
    QVERIFY(arrowWhileAsking);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(offered.size(), std::size_t(4));
    // Each vector holds exponents over the fields H2, O2, H2O: " 0 0 2" is [H2O]² and " 2 1 0" is
    // [H2]²·[O2], matching the monomials checked next.
    QCOMPARE(offered[0], (QStringList{QStringLiteral(" 0 0 2"), QStringLiteral(" 2 1 0")}));
    // Beside each vector, its monomial in the formulas of the fields.
    QCOMPARE(firstMonomials, (QStringList{QStringLiteral("[H2O]²"), QStringLiteral("[H2]²·[O2]")}));
    QCOMPARE(whereInTheRun, (QStringList{QStringLiteral("Třída 1 z 4"), QStringLiteral("Třída 2 z 4"),
                                         QStringLiteral("Třída 3 z 4"), QStringLiteral("Třída 4 z 4")}));
    QCOMPARE(EquationViewOf(w).runs(), EngineEquation(Water(), 4, {1, 1, 1, 1}));
    // A freshly computed equation counts as unsaved until the user saves it.
    QVERIFY(EquationViewOf(w).isModified());
    QVERIFY(EquationViewOf(w).toPlainText().startsWith(QStringLiteral("J=k")));
    const std::vector<std::string> lines = ResultLines(w);
    QVERIFY(std::find(lines.begin(), lines.end(), "Výsledná rovnice:") != lines.end());
    // The view's own line count must agree with the lines the document enumerates.
    QCOMPARE(ResultsViewOf(w).lineCount(), qint64(lines.size()));
    // The view stays as it was: results are one menu command away.
    QVERIFY(!Action(w, "Zobrazitmezivsledky1").isChecked());
}

void ComputationTest::automatickyInTheFirstClassAnswersTheRest()
{
    Session s;
    MainWindow& w = s.Window();
    s.Fill(Water());
    w.session().polynomialDegree = 4;
    s.Driver().expect(QStringLiteral("matrix"), ModalDriver::named(QStringLiteral("StMatice")),
                      ModalDriver::clickButton(QStringLiteral("Button3")));
    // The "Storno" button carries the caption "&Automaticky". Answering it in the first class must
    // end all further vector questions.
    s.Driver().expect(QStringLiteral("class 1"), ModalDriver::named(QStringLiteral("VyberVektoru")), [&](QWidget* d) {
        // The selection made before "Automaticky" is not passed on as a choice: the engine
        // comparison uses the single answer -1.
        Child<QComboBox>(Dialog(w, "VyberVektoru"), "Vektory").setCurrentIndex(0);
        ModalDriver::clickButton(QStringLiteral("Storno"))(d);
    });
    Trigger(w, "Provstvpoet1");
    ZV_VERIFY_SCRIPT(s);  // no second vector dialog came
    QCOMPARE(EquationViewOf(w).runs(), EngineEquation(Water(), 4, {-1}));
    QVERIFY(EquationViewOf(w).toPlainText().startsWith(QStringLiteral("J=")));
}

void ComputationTest::typedMatrixIsUsed()
{
    Session s;
    MainWindow& w = s.Window();
    s.Fill(Water());
    QString offered;
    // The dialog shows the offered matrix in "Matice". The user's text replaces it, and Button4
    // ("&Pokračovat") accepts it.
    s.Driver().expect(QStringLiteral("matrix"), ModalDriver::named(QStringLiteral("StMatice")), [&](QWidget* d) {
        offered = Child<QPlainTextEdit>(Dialog(w, "StMatice"), "Matice").toPlainText();
        // 2·H2 + 1·O2 − 2·H2O balances: H gives 4 − 4 = 0 and O gives 2 − 2 = 0. The dialog
        // therefore accepts it without an error box.
        Child<QPlainTextEdit>(Dialog(w, "StMatice"), "Matice").setPlainText(QStringLiteral("2 1 -2\n"));
        ModalDriver::clickButton(QStringLiteral("Button4"))(d);
    });
    Trigger(w, "Provstvpoet1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(offered, QStringLiteral("  -4   -2    4 "));
    // The first compound's row shows the typed 2, not the offered −4, proving the typed matrix
    // reached the computation.
    QCOMPARE(FirstMatrixRow(w), std::string("       2"));
    QVERIFY(w.session().customMatrixAccepted);
}

void ComputationTest::rejectedMatrixCanBeReloadedAndAccepted()
{
    Session s;
    MainWindow& w = s.Window();
    s.Fill(Water());
    SeenBox rejection;
    s.Driver().expect(QStringLiteral("matrix"), ModalDriver::named(QStringLiteral("StMatice")), [&](QWidget* d) {
        // 2·H2 + 1·O2 − 1·H2O leaves H at 4 − 2 = 2. This does not balance, so the "Chyba" box
        // below is expected.
        Child<QPlainTextEdit>(Dialog(w, "StMatice"), "Matice").setPlainText(QStringLiteral("2 1 -1"));
        ModalDriver::clickButton(QStringLiteral("Button4"))(d);
    });
    s.Driver().expect(QStringLiteral("rejection"), ModalDriver::named(QStringLiteral("Chyba")),
                      Record(rejection, ModalDriver::clickStandard(QMessageBox::Ok)));
    // After the error box the same matrix dialog is still up, with the user's text intact. Both
    // clicks belong to one scripted step because the dialog never closed in between.
    s.Driver().expect(QStringLiteral("matrix still open"), ModalDriver::named(QStringLiteral("StMatice")), [&](QWidget* d) {
        QCOMPARE(Child<QPlainTextEdit>(Dialog(w, "StMatice"), "Matice").toPlainText(), QStringLiteral("2 1 -1"));
        ModalDriver::clickButton(QStringLiteral("Button1"))(d);  // "Načíst"
        ModalDriver::clickButton(QStringLiteral("Button4"))(d);  // the automatic text passes
    });
    Trigger(w, "Provstvpoet1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(rejection.text, QStringLiteral("Toto není správná dovazavmetrická matice"));
    // The automatic text reloaded by "Načíst" starts with −4, as in typedMatrixIsUsed, and that is
    // the row printed.
    QCOMPARE(FirstMatrixRow(w), std::string("      -4"));
    QVERIFY(EquationViewOf(w).isModified());
}

void ComputationTest::keyCompoundsAreMovedToTheFrontAndTheRunRestarts()
{
    Session s;
    MainWindow& w = s.Window();
    // Empty fields between the formulas must keep their places when the run re-orders the
    // compounds.
    s.Fill({QStringLiteral("N2"), QString(), QStringLiteral("H2"), QString(), QStringLiteral("O2"), QStringLiteral("H2O")});
    int matrixDialogs = 0;
    // Two matrix dialogs: one for the first attempt, and one for the restart with the new order.
    for (int i = 0; i < 2; ++i)
        s.Driver().expect(QStringLiteral("matrix %1").arg(i + 1), ModalDriver::named(QStringLiteral("StMatice")),
                          [&](QWidget* d) {
                              ++matrixDialogs;
                              ModalDriver::clickButton(QStringLiteral("Button3"))(d);
                          });
    Trigger(w, "Provstvpoet1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(matrixDialogs, 2);
    // H2 and N2 swap between fields 1 and 3. The blanks stay in fields 2 and 4, and O2 and H2O
    // stay put.
    QCOMPARE(s.Fields().mid(0, 6), (QStringList{QStringLiteral("H2"), QString(), QStringLiteral("N2"), QString(),
                                                QStringLiteral("O2"), QStringLiteral("H2O")}));
    const std::vector<std::string> lines = ResultLines(w);
    // The results list compounds by field number, so the empty fields 2 and 4 are skipped in the
    // numbering.
    QCOMPARE(std::vector<std::string>(lines.begin(), lines.begin() + 5),
             (std::vector<std::string>{"Původní sloučeniny:", " 1. H2", " 3. N2", " 5. O2", " 6. H2O"}));
    QVERIFY(w.session().dataChecked);  // the restart checked the new order
    QVERIFY(EquationViewOf(w).isModified());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// The restart after re-ordering belongs to the same command: one question.
void ComputationTest::restartDoesNotAskAgainAboutTheUnsavedEquation()
{
    Session s;
    MainWindow& w = s.Window();
    s.Fill({QStringLiteral("N2"), QStringLiteral("H2"), QStringLiteral("O2"), QStringLiteral("H2O")});
    // An unpublished-looking equation in the view. This makes the next compute ask the save
    // question exactly once.
    w.PublishEquation({{"J", zv::VerticalPosition::Baseline, true, false}});
    s.Driver().expect(QStringLiteral("prompt"),
                      ModalDriver::messageBoxWithText(QStringLiteral("Výstupní rovnice bude změněna, chcete ji uložit?")),
                      ModalDriver::clickStandard(QMessageBox::No));
    // A second save question during the restart would be an unscripted box, and ZV_VERIFY_SCRIPT
    // would fail.
    for (int i = 0; i < 2; ++i)
        s.Driver().expect(QStringLiteral("matrix %1").arg(i + 1), ModalDriver::named(QStringLiteral("StMatice")),
                          ModalDriver::clickButton(QStringLiteral("Button3")));
    Trigger(w, "Provstvpoet1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(s.Fields().mid(0, 2), (QStringList{QStringLiteral("H2"), QStringLiteral("N2")}));
    // The final equation equals an engine run on the already re-ordered fields at the default
    // degree 2.
    QCOMPARE(EquationViewOf(w).runs(), EngineEquation({QStringLiteral("H2"), QStringLiteral("N2"), QStringLiteral("O2"),
                                                QStringLiteral("H2O")}, 2, {}));
}

void ComputationTest::cancelAtThePromptKeepsTheEarlierResults()
{
    Session s;
    MainWindow& w = s.Window();
    ComputeWater(s);
    ZV_VERIFY_SCRIPT(s);
    const zv::StyledText equation = EquationViewOf(w).runs();
    // The document pointer itself is kept, so the check below proves the results were not even
    // replaced by an equal copy.
    const auto results = ResultsViewOf(w).document();

    // New formulas are filled in, but Cancel at the save question must abandon the run before they
    // are used.
    s.Fill({QStringLiteral("CO"), QStringLiteral("CO2"), QStringLiteral("H2"), QStringLiteral("CH3OH"), QStringLiteral("H2O")});
    s.Driver().expect(QStringLiteral("prompt"),
                      ModalDriver::messageBoxWithText(QStringLiteral("Výstupní rovnice bude změněna, chcete ji uložit?")),
                      ModalDriver::clickStandard(QMessageBox::Cancel));
    Trigger(w, "Provstvpoet1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(EquationViewOf(w).runs(), equation);
    QCOMPARE(ResultsViewOf(w).document(), results);
    // The earlier equation is still unsaved, so it stays marked modified.
    QVERIFY(EquationViewOf(w).isModified());
}

// A typed matrix of subnormal numbers balances exactly, but the inverse of its
// key block (−1e323) is no double: the run stops with a box naming the
// failure, and the window keeps its fields, equation and results.
void ComputationTest::numericalFailureKeepsTheWindowAndItsData()
{
    Session s;
    MainWindow& w = s.Window();
    // Shown so that isVisible() below can tell whether the failure closed the window.
    w.show();
    ComputeWater(s);
    ZV_VERIFY_SCRIPT(s);
    const zv::StyledText equation = EquationViewOf(w).runs();
    const auto results = ResultsViewOf(w).document();
    // The results document's number is recorded, to tell a kept document from a freshly created
    // one.
    const int resultsNumber = w.documents().resultsNumber();
    const QStringList fields = s.Fields();

    SeenBox failure;
    s.Driver().expect(
        QStringLiteral("prompt"),
        ModalDriver::messageBoxWithText(QStringLiteral("Výstupní rovnice bude změněna, chcete ji uložit?")),
        ModalDriver::clickStandard(QMessageBox::No));
    s.Driver().expect(QStringLiteral("matrix"), ModalDriver::named(QStringLiteral("StMatice")), [&](QWidget* d) {
        // Checked per element: H gives 2·(−1e-323) + 2·(1e-323) = 0, and O gives 2·(−5e-324) +
        // 1e-323 = 0, with 1e-323 being exactly twice 5e-324 among subnormals.
        Child<QPlainTextEdit>(Dialog(w, "StMatice"), "Matice").setPlainText(QStringLiteral("-1e-323 -5e-324 1e-323"));
        ModalDriver::clickButton(QStringLiteral("Button4"))(d);
    });
    s.Driver().expect(QStringLiteral("failure"), ModalDriver::named(QStringLiteral("Chyba")),
                      Record(failure, ModalDriver::clickStandard(QMessageBox::Ok)));
    Trigger(w, "Provstvpoet1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(
        failure.text,
        QStringLiteral("Výpočet skončil numerickou chybou: prvky inverzní matice jsou mimo rozsah čísel v plovoucí "
                       "čárce (inverse matrix out of the range of doubles).\nVzorce, dosavadní rovnice i "
                       "mezivýsledky zůstaly beze změny."));
    QVERIFY(w.isVisible());
    QCOMPARE(s.Fields(), fields);
    QCOMPARE(EquationViewOf(w).runs(), equation);
    QVERIFY(EquationViewOf(w).isModified());
    QCOMPARE(ResultsViewOf(w).document(), results);
    QCOMPARE(w.documents().resultsNumber(), resultsNumber);  // the same document, not a new one to save
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    // The window goes on computing.
    s.Driver().expect(
        QStringLiteral("prompt again"),
        ModalDriver::messageBoxWithText(QStringLiteral("Výstupní rovnice bude změněna, chcete ji uložit?")),
        ModalDriver::clickStandard(QMessageBox::No));
    // The automatic matrix again at the same degree reproduces the first equation exactly.
    s.Driver().expect(QStringLiteral("matrix again"), ModalDriver::named(QStringLiteral("StMatice")),
                      ModalDriver::clickButton(QStringLiteral("Button3")));
    Trigger(w, "Provstvpoet1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(EquationViewOf(w).runs(), equation);
    // A successful run replaces the results document, unlike the failed one.
    QVERIFY(ResultsViewOf(w).document() != results);
}

// Each row sets up a run that must stop at a "Chyba" box before any equation or results are
// produced.
void ComputationTest::runStopsWithItsMessage_data()
{
    QTest::addColumn<QStringList>("formulas");
    QTest::addColumn<int>("degree");
    QTest::addColumn<QString>("message");
    QTest::newRow("no compounds") << QStringList() << 2 << QStringLiteral("Zadejte prosím sloučeniny");
    // With only H2 and O2 there is no combination that balances, so no matrix can be offered.
    QTest::newRow("no reaction") << QStringList{QStringLiteral("H2"), QStringLiteral("O2")} << 2
                                 << QStringLiteral("Nelze najít dovazavmetrickou matici, výpočet nemůže proběhnout");
    QTest::newRow("negative degree") << Water() << -1 << QStringLiteral("Stupeň polynomu nesmí být záporný");
    // A refused degree comes with the largest one these compounds allow.
    QTest::newRow("too many monomials") << Water() << 2147483647
                                        << QStringLiteral(
                                               "Příliš mnoho rovnic a vysoký stupeň polynomu\n"
                                               "Pro 3 sloučeniny je nejvyšší možný stupeň 56.");
    QStringList twenty;
    // Twenty distinct compounds H1 … H20, one per field, reaching the last field.
    for (int k = 1; k <= 20; ++k) twenty << QStringLiteral("H%1").arg(k);
    QTest::newRow("too many monomials, twenty compounds")
        << twenty << 5
        << QStringLiteral("Příliš mnoho rovnic a vysoký stupeň polynomu\nPro 20 sloučenin je nejvyšší možný stupeň 4.");
    // A formula starting with a digit is refused. The message names its field number.
    QTest::newRow("faulty formula") << QStringList{QStringLiteral("H2"), QStringLiteral("2O")} << 2
                                    << QStringLiteral("Sloučenina č. 2 je chybná (Číslo na začátku sloučeniny)");
    // "H0" parses but has no atoms. It is reported by field number 4, after three valid formulas.
    QTest::newRow("compound without atoms")
        << QStringList{QStringLiteral("H2"), QStringLiteral("O2"), QStringLiteral("H2O"), QStringLiteral("H0")} << 2
        << QStringLiteral("Sloučenina č. 4 je chybná (Sloučenina bez atomů)");
}

void ComputationTest::runStopsWithItsMessage()
{
    QFETCH(QStringList, formulas);
    QFETCH(int, degree);
    QFETCH(QString, message);
    Session s;
    MainWindow& w = s.Window();
    s.Fill(formulas);
    // Set after Fill and before the command, so the run reads this degree.
    w.session().polynomialDegree = degree;
    SeenBox box;
    s.Driver().expect(QStringLiteral("message"), ModalDriver::named(QStringLiteral("Chyba")),
                      Record(box, ModalDriver::clickStandard(QMessageBox::Ok)));
    Trigger(w, "Provstvpoet1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(box.text, message);
    QCOMPARE(box.caption, QStringLiteral("Chyba"));
    // A stopped run must leave the equation unmodified and the results empty, and must restore the
    // cursor.
    QVERIFY(!EquationViewOf(w).isModified());
    QCOMPARE(ResultsViewOf(w).lineCount(), qint64(0));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

QTEST_MAIN(ComputationTest)
#include "computation_test.moc"
