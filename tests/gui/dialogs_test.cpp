// The custom matrix dialog and the vector exclusion dialog on their own:
// what each button does, what stays open and what is handed back.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "dialogs/custom_matrix_dialog.h"
#include "dialogs/vector_dialog.h"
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
        request.groupCaption = "Dovazavmetrickou matici můžete změnit za vlastní (velikost 1 x 3)";
        request.description = "Počet nezávislých reakcí: 1, počet chemických sloučenin: 3.";
        request.autoMatrixLines = {"  -4   -2    4 "};
        request.validate = [this](const std::string& text) {
            validated << QString::fromStdString(text);
            return text == "2 1 -2" || text == "  -4   -2    4 ";
        };
    }
};

ModalDriver::Act Type(TStMatice& dialog, const QString& text, const char* button)
{
    return [&dialog, text, button](QWidget* w) {
        dialog.Matice->setPlainText(text);
        ModalDriver::ClickButton(QString::fromLatin1(button))(w);
    };
}

}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void matrixDialogShowsTheRequest();
    void matrixDialogAcceptsAValidText();
    void rejectedMatrixKeepsTheDialogOpenWithTheText();
    void automatickyAndTheCloseBoxKeepTheAutomaticMatrix();
    void vectorDialogStartsWithoutSelection();
    void vectorDialogHandsBackTheChoice_data();
    void vectorDialogHandsBackTheChoice();
};

void DialogsTest::matrixDialogShowsTheRequest()
{
    ModalDriver driver(2000);
    TStMatice dialog;
    WaterRequest water;
    QCOMPARE(dialog.objectName(), QStringLiteral("StMatice"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dovazavmatrická matice"));
    QCOMPARE(dialog.Button1->text(), QStringLiteral("Načíst"));
    QCOMPARE(dialog.Button3->text(), QStringLiteral("Automaticky"));
    QCOMPARE(dialog.Button4->text(), QStringLiteral("Pokračovat"));
    QString caption, description, text;
    bool modal = false;
    driver.Expect(QStringLiteral("matrix dialog"), ModalDriver::Named(QStringLiteral("StMatice")), [&](QWidget* w) {
        modal = w->isModal();
        caption = dialog.Skupina->title();
        description = dialog.Popis->text();
        text = dialog.Matice->toPlainText();
        // The buttons stand in one row, left to right.
        QVERIFY(dialog.Button1->y() == dialog.Button3->y() && dialog.Button3->y() == dialog.Button4->y());
        QVERIFY(dialog.Button1->x() < dialog.Button3->x() && dialog.Button3->x() < dialog.Button4->x());
        dialog.Button3->click();
    });
    QVERIFY(!dialog.Run(water.request));
    QVERIFY(driver.AllDone() && driver.Problems().isEmpty());
    QVERIFY(modal);
    QCOMPARE(caption, QStringLiteral("Dovazavmetrickou matici můžete změnit za vlastní (velikost 1 x 3)"));
    QCOMPARE(description, QStringLiteral("Počet nezávislých reakcí: 1, počet chemických sloučenin: 3."));
    QCOMPARE(text, QStringLiteral("  -4   -2    4 "));
    QVERIFY(water.validated.isEmpty());
}

void DialogsTest::matrixDialogAcceptsAValidText()
{
    ModalDriver driver(2000);
    TStMatice dialog;
    WaterRequest water;
    driver.Expect(QStringLiteral("matrix dialog"), ModalDriver::Named(QStringLiteral("StMatice")),
                  Type(dialog, QStringLiteral("2 1 -2"), "Button4"));
    QVERIFY(dialog.Run(water.request));
    QCOMPARE(water.validated, QStringList{QStringLiteral("2 1 -2")});

    // The next showing starts from the new request, not from the last text.
    driver.Expect(QStringLiteral("matrix dialog again"), ModalDriver::Named(QStringLiteral("StMatice")),
                  ModalDriver::ClickButton(QStringLiteral("Button4")));
    QVERIFY(dialog.Run(water.request));
    QCOMPARE(water.validated.last(), QStringLiteral("  -4   -2    4 "));
    QVERIFY(driver.AllDone() && driver.Problems().isEmpty());
}

void DialogsTest::rejectedMatrixKeepsTheDialogOpenWithTheText()
{
    ModalDriver driver(2000);
    TStMatice dialog;
    WaterRequest water;
    SeenBox rejection;
    QString textAfterRejection;
    QString textAfterReload;
    driver.Expect(QStringLiteral("matrix dialog"), ModalDriver::Named(QStringLiteral("StMatice")),
                  Type(dialog, QStringLiteral("2 1 -1"), "Button4"));
    driver.Expect(QStringLiteral("rejection"), ModalDriver::Named(QStringLiteral("Chyba")),
                  Record(rejection, ModalDriver::ClickStandard(QMessageBox::Ok)));
    driver.Expect(QStringLiteral("still open"), ModalDriver::Named(QStringLiteral("StMatice")), [&](QWidget*) {
        textAfterRejection = dialog.Matice->toPlainText();
        dialog.Button1->click();  // "Načíst"
        textAfterReload = dialog.Matice->toPlainText();
        dialog.Matice->setPlainText(QStringLiteral("x"));
        dialog.Button4->click();
    });
    driver.Expect(QStringLiteral("second rejection"), ModalDriver::Named(QStringLiteral("Chyba")),
                  ModalDriver::ClickStandard(QMessageBox::Cancel));
    driver.Expect(QStringLiteral("open again"), ModalDriver::Named(QStringLiteral("StMatice")),
                  Type(dialog, QStringLiteral("2 1 -2"), "Button4"));
    QVERIFY(dialog.Run(water.request));
    QVERIFY2(driver.AllDone() && driver.Problems().isEmpty(), qPrintable(driver.Problems().join(u';')));
    QCOMPARE(rejection.text, QStringLiteral("Toto není správná dovazavmetrická matice"));
    QCOMPARE(rejection.caption, QStringLiteral("Chyba"));
    QCOMPARE(rejection.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(textAfterRejection, QStringLiteral("2 1 -1"));
    QCOMPARE(textAfterReload, QStringLiteral("  -4   -2    4 "));
    QCOMPARE(water.validated, (QStringList{QStringLiteral("2 1 -1"), QStringLiteral("x"), QStringLiteral("2 1 -2")}));
}

void DialogsTest::automatickyAndTheCloseBoxKeepTheAutomaticMatrix()
{
    ModalDriver driver(2000);
    TStMatice dialog;
    WaterRequest water;
    // A typed text is not validated when the user gives up.
    driver.Expect(QStringLiteral("matrix dialog"), ModalDriver::Named(QStringLiteral("StMatice")),
                  Type(dialog, QStringLiteral("2 1 -2"), "Button3"));
    QVERIFY(!dialog.Run(water.request));
    driver.Expect(QStringLiteral("matrix dialog"), ModalDriver::Named(QStringLiteral("StMatice")),
                  [&](QWidget* w) {
                      dialog.Matice->setPlainText(QStringLiteral("2 1 -2"));
                      w->close();
                  });
    QVERIFY(!dialog.Run(water.request));
    driver.Expect(QStringLiteral("matrix dialog"), ModalDriver::Named(QStringLiteral("StMatice")),
                  [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    QVERIFY(!dialog.Run(water.request));
    QVERIFY(water.validated.isEmpty());
    QVERIFY(driver.AllDone() && driver.Problems().isEmpty());
}

void DialogsTest::vectorDialogStartsWithoutSelection()
{
    ModalDriver driver(2000);
    TVyberVektoru dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("VyberVektoru"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Vyloučení vektoru"));
    QCOMPARE(dialog.Label1->text(), QStringLiteral("Vyberte prosím vektor, který "));
    QCOMPARE(dialog.Label2->text(), QStringLiteral("bude vyloučen z matice VT"));
    QCOMPARE(dialog.Storno->text(), QStringLiteral("Automaticky"));
    QCOMPARE(dialog.Vyber->text(), QStringLiteral("Pokračovat"));
    QVERIFY(!dialog.Vyber->isEnabled());
    QVERIFY(dialog.Vektory->isEditable());

    for (int showing = 0; showing < 2; ++showing) {
        driver.Expect(QStringLiteral("vector dialog"), ModalDriver::Named(QStringLiteral("VyberVektoru")), [&](QWidget*) {
            QCOMPARE(dialog.Vektory->currentText(), QStringLiteral("-- vyberte vektor --"));
            QCOMPARE(dialog.Vektory->currentIndex(), -1);
            QCOMPARE(dialog.Vektory->count(), 2);
            QCOMPARE(dialog.Vektory->itemText(0), QStringLiteral(" 0 0 2"));
            QVERIFY(!dialog.Vyber->isEnabled());
            // "Pokračovat" without a choice does nothing.
            dialog.Vyber->click();
            QVERIFY(dialog.isVisible());
            // Choosing enables it; typing into the edit part disables it again.
            dialog.Vektory->setCurrentIndex(1);
            QVERIFY(dialog.Vyber->isEnabled());
            QTest::keyClicks(dialog.Vektory->lineEdit(), QStringLiteral("9"));
            QVERIFY(!dialog.Vyber->isEnabled());
            QCOMPARE(dialog.SelectedIndex(), -1);
            dialog.Vektory->setCurrentIndex(0);
            QVERIFY(dialog.Vyber->isEnabled());
            dialog.Vyber->click();
        });
        QCOMPARE(dialog.Choose({" 0 0 2", " 2 1 0"}), 0);
        QCOMPARE(dialog.Vektory->count(), 0);  // emptied again for the next class
    }
    QVERIFY2(driver.AllDone() && driver.Problems().isEmpty(), qPrintable(driver.Problems().join(u';')));
}

void DialogsTest::vectorDialogHandsBackTheChoice_data()
{
    QTest::addColumn<int>("selected");  // −1: none
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::newRow("Pokračovat") << 2 << QStringLiteral("Vyber") << 2;
    QTest::newRow("Automaticky after a choice") << 1 << QStringLiteral("Storno") << -1;
    QTest::newRow("Automaticky") << -1 << QStringLiteral("Storno") << -1;
    QTest::newRow("close box keeps the choice") << 1 << QStringLiteral("close") << 1;
    QTest::newRow("close box without a choice") << -1 << QStringLiteral("close") << -1;
    QTest::newRow("Enter with a choice") << 0 << QStringLiteral("enter") << 0;
}

void DialogsTest::vectorDialogHandsBackTheChoice()
{
    QFETCH(int, selected);
    QFETCH(QString, how);
    QFETCH(int, answer);
    ModalDriver driver(2000);
    TVyberVektoru dialog;
    driver.Expect(QStringLiteral("vector dialog"), ModalDriver::Named(QStringLiteral("VyberVektoru")), [&](QWidget* w) {
        if (selected >= 0) dialog.Vektory->setCurrentIndex(selected);
        if (how == QStringLiteral("close")) w->close();
        else if (how == QStringLiteral("enter")) QTest::keyClick(dialog.Vektory, Qt::Key_Return);
        else ModalDriver::ClickButton(how)(w);
    });
    QCOMPARE(dialog.Choose({" 0 0 3", " 1 2 0", " 2 0 1"}), answer);
    QVERIFY(driver.AllDone() && driver.Problems().isEmpty());
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
