// Long work on the window's thread: a save of the results, a run, a PDF
// export or printing that lasts shows a progress dialog with "Storno"; the
// window paints meanwhile, and a stopped save or export leaves the old file
// as it was.
#include <QDir>
#include <QElapsedTimer>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "../engine/scripted_host.h"
#include "engine/computation_driver.h"
#include "gui_test_support.h"

using namespace zv::gui;
using namespace zv::gui::testing;

namespace {

// Enough lines to take several pieces of a megabyte to write.
class ManyLines : public zv::ResultsBlock {
public:
    std::int64_t LineCount() const override { return 400000; }
    std::string Line(std::int64_t i) const override
    {
        return "   1.5   -2.25   " + std::to_string(i) + "   0.125   7   -8   9.5   10   11";
    }
};

std::shared_ptr<zv::ResultsDocument> LargeResults()
{
    auto doc = std::make_shared<zv::ResultsDocument>();
    doc->AddLine("Matice L12:");
    doc->AddBlock(std::make_shared<ManyLines>());
    return doc;
}

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Watches for the progress dialog; when it shows, notes its button's caption
// and, if told to, presses that button as soon as the work lets events in.
class ProgressWatcher : public QObject {
public:
    explicit ProgressWatcher(bool pressStorno) : pressStorno_(pressStorno) { qApp->installEventFilter(this); }
    ~ProgressWatcher() override { qApp->removeEventFilter(this); }

    int shown = 0;
    QString caption;
    std::function<void()> onShow;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QProgressDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->objectName() == QStringLiteral("Prubeh")) {
            ++shown;
            auto* button = dialog->findChild<QPushButton*>();
            caption = button ? button->text() : QString();
            if (onShow) onShow();
            if (pressStorno_ && button) QTimer::singleShot(0, button, &QPushButton::click);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool pressStorno_;
};

// An equation of some hundred pages: four compounds at degree 20.
const zv::StyledText& LongEquation()
{
    static const zv::StyledText equation = [] {
        zv::testing::ScriptedHost host({"H2", "O2", "H2O", "H2O2"});
        zv::Session session;
        session.polynomialDegree = 20;
        zv::RunComputation(host, session);
        return host.equation.value_or(zv::StyledText{});
    }();
    return equation;
}

int PdfPages(const QByteArray& pdf) { return int(pdf.count("/Type /Page\n")); }

}  // namespace

class ProgressTest : public QObject {
    Q_OBJECT

private slots:
    void stoppedResultsSaveLeavesTheOldFile();
    void longSaveShowsProgressAndFinishes();
    void stoppedRunKeepsTheEarlierEquation();
    void stoppedPdfExportLeavesTheOldFile();
    void stoppedPrintingEndsEarly();
};

void ProgressTest::stoppedResultsSaveLeavesTheOldFile()
{
    Session s;
    MainWindow& w = s.Window();
    w.setProgressDelay(0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QString old = s.Path(QStringLiteral("mezi.txt"));
    WriteBytes(old, "the results of last week\r\n");
    w.ResultsChanged(LargeResults());

    PaintCounter counter;
    w.installEventFilter(&counter);
    ProgressWatcher watcher(true);
    watcher.onShow = [&w] { w.update(); };  // something for the window to paint while the save goes on
    s.fileAnswers << old;
    s.Driver().expect(QStringLiteral("overwrite?"), ModalDriver::named(QStringLiteral("PrepsatDotaz")),
                      ModalDriver::clickStandard(QMessageBox::Yes));
    Trigger(w, "Uloitmezivsledkyjako1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(watcher.shown, 1);
    QCOMPARE(watcher.caption, QStringLiteral("&Storno"));
    QVERIFY(counter.paints > 0);
    // The old file as it was, nothing beside it, the name not taken over.
    QCOMPARE(ReadBytes(old), QByteArray("the results of last week\r\n"));
    QCOMPARE(QDir(s.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("mezi.txt")});
    QCOMPARE(w.documents().resultsFileName(), QStringLiteral("Bez názvu.rtf"));
    QVERIFY(w.findChildren<QProgressDialog*>().isEmpty());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void ProgressTest::longSaveShowsProgressAndFinishes()
{
    Session s;
    MainWindow& w = s.Window();
    w.setProgressDelay(0);
    const auto doc = LargeResults();
    w.ResultsChanged(doc);
    ProgressWatcher watcher(false);
    s.fileAnswers << s.Path(QStringLiteral("mezi.txt"));
    Trigger(w, "Uloitmezivsledkyjako1");
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(watcher.shown, 1);
    const QByteArray written = ReadBytes(s.Path(QStringLiteral("mezi.txt")));
    QVERIFY(written.startsWith("Matice L12:\r\n   1.5   -2.25   0   "));
    QVERIFY(written.endsWith("   399999   0.125   7   -8   9.5   10   11\r\n"));
    QCOMPARE(written.count('\n'), qsizetype(doc->LineCount()));
    QCOMPARE(w.documents().resultsFileName(), s.Path(QStringLiteral("mezi.txt")));
    QVERIFY(w.findChildren<QProgressDialog*>().isEmpty());
}

void ProgressTest::stoppedRunKeepsTheEarlierEquation()
{
    Session s;
    MainWindow& w = s.Window();
    w.setProgressDelay(0);
    const zv::StyledText earlier = {{"J", zv::VerticalPosition::Baseline, true, false}};
    w.PublishEquation(earlier);
    s.Fill({QStringLiteral("H2"), QStringLiteral("O2"), QStringLiteral("H2O")});
    w.session().polynomialDegree = 4;
    s.Driver().expect(QStringLiteral("prompt"), ModalDriver::named(QStringLiteral("UlozitRovniciDotaz")),
                      ModalDriver::clickStandard(QMessageBox::No));
    s.Driver().expect(QStringLiteral("matrix"), ModalDriver::named(QStringLiteral("StMatice")),
                      ModalDriver::clickButton(QStringLiteral("Button3")));
    // No progress while a dialog of the run asks; afterwards it shows again
    // and its "Storno" stops the run.
    ProgressWatcher watcher(false);
    bool progressDuringQuestion = true;
    s.Driver().expect(QStringLiteral("class 1"), ModalDriver::named(QStringLiteral("VyberVektoru")), [&](QWidget* d) {
        progressDuringQuestion = false;
        for (QProgressDialog* progress : w.findChildren<QProgressDialog*>())
            if (progress->isVisible()) progressDuringQuestion = true;
        ModalDriver::clickButton(QStringLiteral("Storno"))(d);
        watcher.onShow = [&] {
            if (auto* button = w.findChild<QProgressDialog*>()->findChild<QPushButton*>())
                QTimer::singleShot(0, button, &QPushButton::click);
        };
    });
    Trigger(w, "Provstvpoet1");
    ZV_VERIFY_SCRIPT(s);
    QVERIFY(watcher.shown >= 2);  // before the question and after it
    QVERIFY(!progressDuringQuestion);
    QCOMPARE(watcher.caption, QStringLiteral("&Storno"));
    QCOMPARE(EquationViewOf(w).runs(), earlier);
    QVERIFY(EquationViewOf(w).isModified());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(w.findChildren<QProgressDialog*>().isEmpty());
}

void ProgressTest::stoppedPdfExportLeavesTheOldFile()
{
    Session s;
    MainWindow& w = s.Window();
    w.setProgressDelay(0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.PublishEquation(LongEquation());
    const QString old = s.Path(QStringLiteral("rovnice.pdf"));
    WriteBytes(old, "%PDF- of last week");

    PaintCounter counter;
    w.installEventFilter(&counter);
    {
        ProgressWatcher watcher(true);
        QElapsedTimer sinceStorno;
        watcher.onShow = [&w, &sinceStorno] {
            w.update();
            for (QProgressDialog* progress : w.findChildren<QProgressDialog*>())
                if (auto* button = progress->findChild<QPushButton*>())
                    QObject::connect(button, &QPushButton::clicked, [&sinceStorno] { sinceStorno.start(); });
        };
        s.fileAnswers << old;
        s.Driver().expect(QStringLiteral("overwrite?"), ModalDriver::named(QStringLiteral("PrepsatDotaz")),
                          ModalDriver::clickStandard(QMessageBox::Yes));
        QVERIFY(!w.documents().exportEquationPdf());
        // A timing for the log, not an assertion: the machine may be shared.
        qInfo("the export stopped %lld ms after Storno", sinceStorno.elapsed());
        ZV_VERIFY_SCRIPT(s);
        QCOMPARE(watcher.shown, 1);
        QCOMPARE(watcher.caption, QStringLiteral("&Storno"));
    }
    QVERIFY(counter.paints > 0);
    QCOMPARE(ReadBytes(old), QByteArray("%PDF- of last week"));
    QCOMPARE(QDir(s.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("rovnice.pdf")});
    QVERIFY(EquationViewOf(w).isModified());
    QVERIFY(w.findChildren<QProgressDialog*>().isEmpty());
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    // Not stopped, the same export writes every page.
    ProgressWatcher patient(false);
    s.fileAnswers << old;
    s.Driver().expect(QStringLiteral("overwrite?"), ModalDriver::named(QStringLiteral("PrepsatDotaz")),
                      ModalDriver::clickStandard(QMessageBox::Yes));
    QVERIFY(w.documents().exportEquationPdf());
    ZV_VERIFY_SCRIPT(s);
    QCOMPARE(patient.shown, 1);
    QVERIFY(PdfPages(ReadBytes(old)) > 20);
}

void ProgressTest::stoppedPrintingEndsEarly()
{
    Session s;
    MainWindow& w = s.Window();
    w.setProgressDelay(0);
    w.PublishEquation(LongEquation());
    const QString printed = s.Path(QStringLiteral("printed.pdf"));
    w.documents().printDialogRunner = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    };
    {
        ProgressWatcher watcher(true);
        QVERIFY(!w.documents().printEquation());  // stopped, and no error to report
        QCOMPARE(watcher.shown, 1);
    }
    // The printer's own file cannot be taken back, but no further page went into it.
    const int stoppedPages = PdfPages(ReadBytes(printed));
    QVERIFY(w.documents().printEquation());
    QVERIFY2(stoppedPages < PdfPages(ReadBytes(printed)),
             qPrintable(QStringLiteral("%1 of %2").arg(stoppedPages).arg(PdfPages(ReadBytes(printed)))));
    QVERIFY(w.findChildren<QProgressDialog*>().isEmpty());
}

QTEST_MAIN(ProgressTest)
#include "progress_test.moc"
