// The custom matrix dialog and the vector exclusion dialog on their own:
// what each button does, what stays open and what is handed back, and the
// monomials beside the vectors; where the help window looks for its document.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "dialogs/custom_matrix_dialog.h"
#include "dialogs/help_window.h"
#include "dialogs/monomial_text.h"
#include "dialogs/vector_exclusion_dialog.h"
#include "gui_test_support.h"

using namespace zv::gui;
using namespace zv::gui::testing;

namespace {

// A request like the run makes for H2, O2, H2O: validate accepts "2 1 -2"
// and the automatic text, and records every text it was given.
struct WaterRequest {
    QStringList validated;
    zv::CustomMatrixRequest request;

    WaterRequest()
    {
        // The caption and description are copied as given, and the matrix dialog test compares
        // them to the group title and the Popis label word for word.
        request.groupCaption = "Dovazavmetrickou matici můžete změnit za vlastní (velikost 1 x 3)";
        request.description = "Počet nezávislých reakcí: 1, počet chemických sloučenin: 3.";
        // One row of three cells, with its padding kept. The dialog's edit is compared against
        // this exact spacing, and validate accepts only this exact form of the automatic text.
        request.autoMatrixLines = {"  -4   -2    4 "};
        // The lambda captures this. A WaterRequest must therefore stay where it was built while
        // request is in use: a copy's validate would still append to the original's list.
        request.validate = [this](const std::string& text) {
            validated << QString::fromStdString(text);
            // Only two texts pass: "2 1 -2" and the automatic row, spaces included. "2 1 -1" and
            // "x" fail, which is what drives the rejection test.
            return text == "2 1 -2" || text == "  -4   -2    4 ";
        };
    }
};

// Builds the action for one showing of the matrix dialog: it puts text into the Matice edit, then
// presses the named button. The dialog is captured by reference, so it must outlive every showing
// that uses this action. The text is copied, and button must point to storage that lives as long,
// as a string literal does.
ModalDriver::Act Type(CustomMatrixDialog& dialog, const QString& text, const char* button)
{
    return [&dialog, text, button](QWidget* w) {
        Child<QPlainTextEdit>(dialog, "Matice").setPlainText(text);
        ModalDriver::clickButton(QString::fromLatin1(button))(w);
    };
}

}  // namespace

// Each slot builds its own driver and dialog, so no window or recorded state passes from one test
// to the next.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void matrixDialogShowsTheRequest();
    void matrixDialogAcceptsAValidText();
    void rejectedMatrixKeepsTheDialogOpenWithTheText();
    void automatickyAndTheCloseBoxKeepTheAutomaticMatrix();
    void matrixDialogGrowsToItsCaptionAndMatrix();
    void vectorDialogStartsWithoutSelection();
    void vectorDialogHandsBackTheChoice_data();
    void vectorDialogHandsBackTheChoice();
    void monomialTextNamesTheCompounds_data();
    void monomialTextNamesTheCompounds();
    void vectorDialogShowsEachMonomialAndFitsTheLongestVector();
    void helpDocumentIsFoundBesideTheProgramOrInstalled_data();
    void helpDocumentIsFoundBesideTheProgramOrInstalled();
};

void DialogsTest::matrixDialogShowsTheRequest()
{
    ModalDriver driver(2000);
    CustomMatrixDialog dialog;
    WaterRequest water;
    // These object names are how every test here finds the dialog, its buttons, the Skupina group,
    // the Popis label and the Matice edit. Renaming one breaks them all.
    QCOMPARE(dialog.objectName(), QStringLiteral("StMatice"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dovazavmatrická matice"));
    const QPushButton& reload = Child<QPushButton>(dialog, "Button1");
    const QPushButton& automatic = Child<QPushButton>(dialog, "Button3");
    const QPushButton& proceed = Child<QPushButton>(dialog, "Button4");
    QCOMPARE(reload.text(), QStringLiteral("&Načíst"));
    QCOMPARE(automatic.text(), QStringLiteral("&Automaticky"));
    QCOMPARE(proceed.text(), QStringLiteral("&Pokračovat"));
    QString caption, description, text;
    bool modal = false;
    // The handler only collects values while the dialog is shown. They are compared after run
    // returns, once the handler has ended the showing.
    driver.expect(QStringLiteral("matrix dialog"), ModalDriver::named(QStringLiteral("StMatice")), [&](QWidget* w) {
        modal = w->isModal();
        caption = Child<QGroupBox>(dialog, "Skupina").title();
        description = Child<QLabel>(dialog, "Popis").text();
        text = Child<QPlainTextEdit>(dialog, "Matice").toPlainText();
        // The buttons stand in one row, left to right.
        QVERIFY(reload.y() == automatic.y() && automatic.y() == proceed.y());
        QVERIFY(reload.x() < automatic.x() && automatic.x() < proceed.x());
        // Automaticky ends the showing without validating. run returns false and validated stays
        // empty, as the checks below require.
        ModalDriver::clickButton(QStringLiteral("Button3"))(w);
    });
    QVERIFY(!dialog.run(water.request));
    QVERIFY(driver.allDone() && driver.problems().isEmpty());
    QVERIFY(modal);
    QCOMPARE(caption, QStringLiteral("Dovazavmetrickou matici můžete změnit za vlastní (velikost 1 x 3)"));
    QCOMPARE(description, QStringLiteral("Počet nezávislých reakcí: 1, počet chemických sloučenin: 3."));
    // The edit starts with the request's automatic line, spaces kept as given.
    QCOMPARE(text, QStringLiteral("  -4   -2    4 "));
    QVERIFY(water.validated.isEmpty());
}

void DialogsTest::matrixDialogAcceptsAValidText()
{
    ModalDriver driver(2000);
    CustomMatrixDialog dialog;
    WaterRequest water;
    // Type enters "2 1 -2" and presses Pokračovat. validate accepts it, so run returns true after
    // exactly one validation.
    driver.expect(QStringLiteral("matrix dialog"), ModalDriver::named(QStringLiteral("StMatice")),
                  Type(dialog, QStringLiteral("2 1 -2"), "Button4"));
    QVERIFY(dialog.run(water.request));
    QCOMPARE(water.validated, QStringList{QStringLiteral("2 1 -2")});

    // The next showing starts from the new request, not from the last text.
    driver.expect(QStringLiteral("matrix dialog again"), ModalDriver::named(QStringLiteral("StMatice")),
                  ModalDriver::clickButton(QStringLiteral("Button4")));
    // Pressing Pokračovat without typing submits the automatic text. WaterRequest accepts it, so
    // run returns true again, and the last validated text shows the edit was reset from the
    // request.
    QVERIFY(dialog.run(water.request));
    QCOMPARE(water.validated.last(), QStringLiteral("  -4   -2    4 "));
    QVERIFY(driver.allDone() && driver.problems().isEmpty());
}

void DialogsTest::rejectedMatrixKeepsTheDialogOpenWithTheText()
{
    ModalDriver driver(2000);
    CustomMatrixDialog dialog;
    WaterRequest water;
    SeenBox rejection;
    QString textAfterRejection;
    QString textAfterReload;
    // The windows are expected in this order: the dialog with "2 1 -1", the Chyba box when that
    // fails, the dialog again where "x" is tried, a second Chyba box, and the dialog a third time
    // where "2 1 -2" passes.
    driver.expect(QStringLiteral("matrix dialog"), ModalDriver::named(QStringLiteral("StMatice")),
                  Type(dialog, QStringLiteral("2 1 -1"), "Button4"));
    driver.expect(QStringLiteral("rejection"), ModalDriver::named(QStringLiteral("Chyba")),
                  Record(rejection, ModalDriver::clickStandard(QMessageBox::Ok)));
    driver.expect(QStringLiteral("still open"), ModalDriver::named(QStringLiteral("StMatice")), [&](QWidget*) {
        textAfterRejection = Child<QPlainTextEdit>(dialog, "Matice").toPlainText();
        // Načíst puts the automatic matrix back into the edit. The text read right after it must
        // equal the request's line.
        Child<QPushButton>(dialog, "Button1").click();  // "Načíst"
        textAfterReload = Child<QPlainTextEdit>(dialog, "Matice").toPlainText();
        Child<QPlainTextEdit>(dialog, "Matice").setPlainText(QStringLiteral("x"));
        Child<QPushButton>(dialog, "Button4").click();
    });
    // Cancel on the error box also returns to the dialog rather than ending run. The next expected
    // window is the dialog, and run still returns true.
    driver.expect(QStringLiteral("second rejection"), ModalDriver::named(QStringLiteral("Chyba")),
                  ModalDriver::clickStandard(QMessageBox::Cancel));
    driver.expect(QStringLiteral("open again"), ModalDriver::named(QStringLiteral("StMatice")),
                  Type(dialog, QStringLiteral("2 1 -2"), "Button4"));
    QVERIFY(dialog.run(water.request));
    QVERIFY2(driver.allDone() && driver.problems().isEmpty(), qPrintable(driver.problems().join(u';')));
    QCOMPARE(rejection.text, QStringLiteral("Toto není správná dovazavmetrická matice"));
    QCOMPARE(rejection.caption, QStringLiteral("Chyba"));
    QCOMPARE(rejection.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(textAfterRejection, QStringLiteral("2 1 -1"));
    QCOMPARE(textAfterReload, QStringLiteral("  -4   -2    4 "));
    // Each submitted text was validated once, in order. Načíst itself triggers no validation.
    QCOMPARE(water.validated, (QStringList{QStringLiteral("2 1 -1"), QStringLiteral("x"), QStringLiteral("2 1 -2")}));
}

// Three ways of giving up follow: Automaticky, the close box and Escape. Each makes run return
// false, and none validates the typed text.
void DialogsTest::automatickyAndTheCloseBoxKeepTheAutomaticMatrix()
{
    ModalDriver driver(2000);
    CustomMatrixDialog dialog;
    WaterRequest water;
    // A typed text is not validated when the user gives up.
    driver.expect(QStringLiteral("matrix dialog"), ModalDriver::named(QStringLiteral("StMatice")),
                  Type(dialog, QStringLiteral("2 1 -2"), "Button3"));
    QVERIFY(!dialog.run(water.request));
    driver.expect(QStringLiteral("matrix dialog"), ModalDriver::named(QStringLiteral("StMatice")),
                  [&](QWidget* w) {
                      Child<QPlainTextEdit>(dialog, "Matice").setPlainText(QStringLiteral("2 1 -2"));
                      w->close();
                  });
    QVERIFY(!dialog.run(water.request));
    driver.expect(QStringLiteral("matrix dialog"), ModalDriver::named(QStringLiteral("StMatice")),
                  [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    QVERIFY(!dialog.run(water.request));
    QVERIFY(water.validated.isEmpty());
    QVERIFY(driver.allDone() && driver.problems().isEmpty());
}

// Twenty compounds, sixteen reactions: the caption is long and the matrix
// wide. Neither is clipped at the size the dialog opens with, as far as the
// screen allows, and the user can resize it.
void DialogsTest::matrixDialogGrowsToItsCaptionAndMatrix()
{
    ModalDriver driver(2000);
    CustomMatrixDialog dialog;
    const QRect screen = dialog.screen()->availableGeometry();
    QList<QSize> sizes;
    // The same dialog is shown twice, first with 20 compounds and 16 reactions, then with 12 and
    // 8, so that the two opening sizes can be compared.
    for (const int compounds : {20, 12}) {
        const int reactions = compounds - 4;
        zv::CustomMatrixRequest request;
        request.groupCaption = "Dovazavmetrickou matici můžete změnit za vlastní (velikost " + std::to_string(reactions) +
                               " x " + std::to_string(compounds) + ")";
        // The description stays the same in both showings; only the caption and the matrix change
        // size.
        request.description = "Počet nezávislých reakcí: 16, počet chemických sloučenin: 20.";
        const char* cells[] = {" -12 ", "   3 ", "   0 ", "   1 ", "  -2 "};
        for (int reaction = 0; reaction < reactions; ++reaction) {
            std::string line;
            // Each row walks the five cells, shifted by one per row. Row 0 starts " -12 ", row 1
            // starts "   3 ". Each cell is five characters, so a 20-compound row is 100 characters
            // and a 12-compound row is 60.
            for (int compound = 0; compound < compounds; ++compound) line += cells[(reaction + compound) % 5];
            request.autoMatrixLines.push_back(line);
        }
        // Nothing would validate, but only Automaticky is pressed, so validate is never called.
        request.validate = [](const std::string&) { return false; };
        driver.expect(QStringLiteral("matrix dialog"), ModalDriver::named(QStringLiteral("StMatice")), [&](QWidget* w) {
            const auto& group = Child<QGroupBox>(dialog, "Skupina");
            // The caption's width in the group box's font must stay under the box width, so the
            // title is not cut.
            QVERIFY(group.fontMetrics().horizontalAdvance(group.title()) < group.width());
            // The whole matrix shows, where the screen has room for it.
            const auto& matrix = Child<QPlainTextEdit>(dialog, "Matice");
            QVERIFY(dialog.width() <= screen.width() && dialog.height() <= screen.height());
            // The matrix must show whole only in a direction where the dialog stays under nine
            // tenths of the screen. A dialog held at the screen's limit may scroll. The
            // 60-character rows of the smaller matrix must fit across in any case.
            if (dialog.width() < screen.width() * 9 / 10) QCOMPARE(matrix.horizontalScrollBar()->maximum(), 0);
            if (dialog.height() < screen.height() * 9 / 10) QCOMPARE(matrix.verticalScrollBar()->maximum(), 0);
            if (compounds == 12) QCOMPARE(matrix.horizontalScrollBar()->maximum(), 0);
            sizes << dialog.size();
            // Resizable.
            QVERIFY(dialog.minimumSize() != dialog.maximumSize());
            const QSize before = dialog.size();
            // Shrinking is honoured down to the minimum size. For example, a 600x400 dialog with a
            // 580x380 minimum, asked for 560x360, ends at 580x380.
            dialog.resize(before - QSize(40, 40));
            QCOMPARE(dialog.size(), (before - QSize(40, 40)).expandedTo(dialog.minimumSize()));
            ModalDriver::clickButton(QStringLiteral("Button3"))(w);
        });
        QVERIFY(!dialog.run(request));
        QVERIFY2(driver.allDone() && driver.problems().isEmpty(), qPrintable(driver.problems().join(u';')));
    }
    // Each showing fits its own matrix: the smaller one gets the smaller dialog.
    QCOMPARE(sizes.size(), 2);
    // The smaller matrix must give a strictly smaller dialog in both directions. This shows the
    // size is computed for each showing, not kept from the first.
    QVERIFY(sizes[1].width() < sizes[0].width() && sizes[1].height() < sizes[0].height());
}

void DialogsTest::vectorDialogStartsWithoutSelection()
{
    ModalDriver driver(2000);
    VectorExclusionDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("VyberVektoru"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Vyloučení vektoru"));
    QCOMPARE(Child<QLabel>(dialog, "Label1").text(), QStringLiteral("Vyberte prosím vektor, který "));
    QCOMPARE(Child<QLabel>(dialog, "Label2").text(), QStringLiteral("bude vyloučen z matice VT"));
    QCOMPARE(Child<QPushButton>(dialog, "Storno").text(), QStringLiteral("&Automaticky"));
    QCOMPARE(Child<QPushButton>(dialog, "Vyber").text(), QStringLiteral("&Pokračovat"));
    // Pokračovat is disabled before any showing, not only once the list is filled.
    QVERIFY(!Child<QPushButton>(dialog, "Vyber").isEnabled());
    QVERIFY(Child<QComboBox>(dialog, "Vektory").isEditable());

    // Two showings of one dialog check that the class label follows the arguments and that the
    // selection and list are reset between classes.
    for (int showing = 0; showing < 2; ++showing) {
        driver.expect(QStringLiteral("vector dialog"), ModalDriver::named(QStringLiteral("VyberVektoru")), [&](QWidget*) {
            // Where the user is in a long run of these dialogs.
            QCOMPARE(Child<QLabel>(dialog, "Trida").text(), QStringLiteral("Třída %1 z 12").arg(showing + 1));
            // Nothing is selected at first: index -1 with the placeholder text in the editable
            // part, although the list holds both vectors.
            QCOMPARE(Child<QComboBox>(dialog, "Vektory").currentText(), QStringLiteral("-- vyberte vektor --"));
            QCOMPARE(Child<QComboBox>(dialog, "Vektory").currentIndex(), -1);
            QCOMPARE(Child<QComboBox>(dialog, "Vektory").count(), 2);
            QCOMPARE(Child<QComboBox>(dialog, "Vektory").itemText(0), QStringLiteral(" 0 0 2"));
            QVERIFY(!Child<QPushButton>(dialog, "Vyber").isEnabled());
            // "Pokračovat" without a choice does nothing.
            Child<QPushButton>(dialog, "Vyber").click();
            QVERIFY(dialog.isVisible());
            // Choosing enables it; typing into the edit part disables it again.
            Child<QComboBox>(dialog, "Vektory").setCurrentIndex(1);
            QVERIFY(Child<QPushButton>(dialog, "Vyber").isEnabled());
            // Typing "9" makes the edit text match no item. The selection drops to -1, which
            // disables Pokračovat again.
            QTest::keyClicks(Child<QComboBox>(dialog, "Vektory").lineEdit(), QStringLiteral("9"));
            QVERIFY(!Child<QPushButton>(dialog, "Vyber").isEnabled());
            QCOMPARE(dialog.selectedIndex(), -1);
            Child<QComboBox>(dialog, "Vektory").setCurrentIndex(0);
            QVERIFY(Child<QPushButton>(dialog, "Vyber").isEnabled());
            Child<QPushButton>(dialog, "Vyber").click();
        });
        // choose returns the index chosen in the handler, here 0, for class showing + 1 of 12.
        QCOMPARE(dialog.choose({" 0 0 2", " 2 1 0"}, showing + 1, 12), 0);
        QCOMPARE(Child<QComboBox>(dialog, "Vektory").count(), 0);  // emptied again for the next class
    }
    QVERIFY2(driver.allDone() && driver.problems().isEmpty(), qPrintable(driver.problems().join(u';')));
}

void DialogsTest::vectorDialogHandsBackTheChoice_data()
{
    QTest::addColumn<int>("selected");  // −1: none
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    // selected -1 chooses nothing. how is a button object name, "close" or "enter". answer is what
    // choose must return.
    QTest::newRow("Pokračovat") << 2 << QStringLiteral("Vyber") << 2;
    // Automaticky returns -1 even after a choice, while the close box returns whatever is chosen
    // at that moment.
    QTest::newRow("Automaticky after a choice") << 1 << QStringLiteral("Storno") << -1;
    QTest::newRow("Automaticky") << -1 << QStringLiteral("Storno") << -1;
    QTest::newRow("close box keeps the choice") << 1 << QStringLiteral("close") << 1;
    QTest::newRow("close box without a choice") << -1 << QStringLiteral("close") << -1;
    // Return on the combo with a choice accepts it like Pokračovat.
    QTest::newRow("Enter with a choice") << 0 << QStringLiteral("enter") << 0;
}

void DialogsTest::vectorDialogHandsBackTheChoice()
{
    QFETCH(int, selected);
    QFETCH(QString, how);
    QFETCH(int, answer);
    ModalDriver driver(2000);
    VectorExclusionDialog dialog;
    driver.expect(QStringLiteral("vector dialog"), ModalDriver::named(QStringLiteral("VyberVektoru")), [&](QWidget* w) {
        // The choice is made before the dialog is ended, so the close and enter rows see it.
        if (selected >= 0) Child<QComboBox>(dialog, "Vektory").setCurrentIndex(selected);
        if (how == QStringLiteral("close")) w->close();
        else if (how == QStringLiteral("enter")) QTest::keyClick(&Child<QComboBox>(dialog, "Vektory"), Qt::Key_Return);
        else ModalDriver::clickButton(how)(w);
    });
    QCOMPARE(dialog.choose({" 0 0 3", " 1 2 0", " 2 0 1"}, 1, 1), answer);
    QVERIFY(driver.allDone() && driver.problems().isEmpty());
    // In every row the dialog is hidden once choose returns.
    QVERIFY(!dialog.isVisible());
}

void DialogsTest::monomialTextNamesTheCompounds_data()
{
    QTest::addColumn<QString>("vector");
    QTest::addColumn<QStringList>("compounds");
    QTest::addColumn<QString>("monomial");
    const QStringList water = {QStringLiteral("H2"), QStringLiteral("O2"), QStringLiteral("H2O")};
    // The vector holds space-separated exponents by compound position. Each nonzero exponent gives
    // the bracketed formula, with a superscript exponent above 1, and the factors are joined by a
    // middle dot.
    QTest::newRow("powers and a plain factor") << QStringLiteral(" 2 1 0") << water << QStringLiteral("[H2]²·[O2]");
    QTest::newRow("one compound") << QStringLiteral(" 0 0 1") << water << QStringLiteral("[H2O]");
    // All exponents zero give the constant "1".
    QTest::newRow("nothing raised") << QStringLiteral(" 0 0 0") << water << QStringLiteral("1");
    // The exponent 12 is written as two superscript digits.
    QTest::newRow("two-digit power") << QStringLiteral(" 12 0 0") << water << QStringLiteral("[H2]¹²");
    QTest::newRow("charged formula stays readable")
        << QStringLiteral(" 1 3") << QStringList{QStringLiteral("Fe^3+"), QStringLiteral("e-")}
        << QStringLiteral("[Fe^3+]·[e-]³");
    // Position 2 has no formula in a one-entry list. It is written as a with the position as a
    // subscript, then the exponent, here a₂².
    QTest::newRow("no formula for a position")
        << QStringLiteral(" 0 2") << QStringList{QStringLiteral("H2")} << QStringLiteral("a₂²");
}

void DialogsTest::monomialTextNamesTheCompounds()
{
    QFETCH(QString, vector);
    QFETCH(QStringList, compounds);
    QFETCH(QString, monomial);
    std::vector<std::string> formulas;
    // MonomialText takes the formulas as std::string, so the list is converted in order.
    for (const QString& formula : compounds) formulas.push_back(formula.toStdString());
    QCOMPARE(MonomialText(vector, formulas), monomial);
}

// Twenty exponents are no longer cut in the middle, and beside each vector
// stands its monomial, so that the choice is made knowing what it excludes.
void DialogsTest::vectorDialogShowsEachMonomialAndFitsTheLongestVector()
{
    ModalDriver driver(2000);
    VectorExclusionDialog dialog;
    std::vector<std::string> compounds;
    // Formulas C1H4 to C20H4, one for each of the twenty exponent positions.
    for (int k = 1; k <= 20; ++k) compounds.push_back("C" + std::to_string(k) + "H4");
    std::string longest;
    // Nineteen " 0" and then " 2" make a 40-character vector whose monomial is [C20H4]².
    for (int k = 0; k < 19; ++k) longest += " 0";
    longest += " 2";
    // The second vector has 1 at the first and last positions, so its monomial names C1H4 and
    // C20H4.
    const std::vector<std::string> items = {longest, " 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1"};
    driver.expect(QStringLiteral("vector dialog"), ModalDriver::named(QStringLiteral("VyberVektoru")), [&](QWidget* w) {
        auto& combo = Child<QComboBox>(dialog, "Vektory");
        // The items' own text is the vector as before.
        QCOMPARE(combo.itemText(0), QString::fromStdString(longest));
        // The edit part holds the whole longest vector.
        const QFontMetrics metrics(combo.lineEdit()->font());
        // The check is made in the edit's own font, and the message gives both widths in pixels
        // when it fails.
        QVERIFY2(combo.lineEdit()->width() >= metrics.horizontalAdvance(combo.itemText(0)),
                 qPrintable(QStringLiteral("%1 < %2")
                                .arg(combo.lineEdit()->width())
                                .arg(metrics.horizontalAdvance(combo.itemText(0)))));
        // The list: the vector and its monomial side by side, the monomial also as the tip.
        QAbstractItemView* list = combo.view();
        // The popup's model has two columns: the vector in column 0 and its monomial in column 1.
        // The monomial is also the tooltip of column 0.
        QCOMPARE(list->model()->columnCount(), 2);
        QCOMPARE(list->model()->index(0, 1).data().toString(), QStringLiteral("[C20H4]²"));
        QCOMPARE(list->model()->index(1, 1).data().toString(), QStringLiteral("[C1H4]·[C20H4]"));
        QCOMPARE(list->model()->index(1, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("[C1H4]·[C20H4]"));
        // The popup is at least as wide as the combo, so the two columns are not squeezed into the
        // combo's width.
        QVERIFY(list->minimumWidth() >= combo.width());
        // Choosing an item names its monomial under the list.
        QVERIFY(Child<QLabel>(dialog, "Monom").text().isEmpty());
        combo.setCurrentIndex(1);
        QCOMPARE(Child<QLabel>(dialog, "Monom").text(), QStringLiteral("[C1H4]·[C20H4]"));
        ModalDriver::clickButton(QStringLiteral("Vyber"))(w);
    });
    // The extra argument passes the formulas, giving the monomials above. Item 1 is chosen, so 1
    // is returned.
    QCOMPARE(dialog.choose(items, 1, 3, compounds), 1);
    QVERIFY2(driver.allDone() && driver.problems().isEmpty(), qPrintable(driver.problems().join(u';')));
}

void DialogsTest::helpDocumentIsFoundBesideTheProgramOrInstalled_data()
{
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("expected");
    // beside puts a document in bin, and installed puts one in share/zirivorividerad. expected is
    // the path relative to the temporary prefix.
    QTest::newRow("build tree") << true << false << QStringLiteral("bin/STHelp.rtf");
    QTest::newRow("installed") << false << true << QStringLiteral("share/zirivorividerad/STHelp.rtf");
    QTest::newRow("both, the one beside wins") << true << true << QStringLiteral("bin/STHelp.rtf");
    // The message about a missing document names the installed place.
    QTest::newRow("neither") << false << false << QStringLiteral("share/zirivorividerad/STHelp.rtf");
}

void DialogsTest::helpDocumentIsFoundBesideTheProgramOrInstalled()
{
    QFETCH(bool, beside);
    QFETCH(bool, installed);
    QFETCH(QString, expected);
    // The temporary directory is laid out as a prefix with bin and share/zirivorividerad beneath
    // it, and it is removed when the test ends.
    QTemporaryDir prefix;
    const QDir root(prefix.path());
    QVERIFY(root.mkpath(QStringLiteral("bin")) && root.mkpath(QStringLiteral("share/zirivorividerad")));
    // create makes an empty file and returns whether it could be opened. QFile closes it when the
    // lambda returns.
    auto create = [&](const QString& path) {
        QFile file(root.filePath(path));
        return file.open(QIODevice::WriteOnly);
    };
    if (beside) QVERIFY(create(QStringLiteral("bin/STHelp.rtf")));
    if (installed) QVERIFY(create(QStringLiteral("share/zirivorividerad/STHelp.rtf")));
    // Never the working directory, even when it holds a document.
    const QString workingDir = QDir::currentPath();
    QDir::setCurrent(root.path());
    QVERIFY(create(QStringLiteral("STHelp.rtf")));
    // documentPathFor takes the program's directory. In the "neither" row it still returns the
    // installed path, for the missing-document message.
    const QString found = HelpWindow::documentPathFor(root.filePath(QStringLiteral("bin")));
    QDir::setCurrent(workingDir);
    QCOMPARE(found, root.filePath(expected));
}

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
