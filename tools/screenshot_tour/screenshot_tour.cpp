// A scripted walk through the desktop program that saves a picture of the
// main window and of every dialog into a folder, for the documentation and
// for checking the look on a virtual display. tools/screenshots.sh runs it.
//
//   screenshot_tour <folder>
//
// The exit code is 0 when every picture was written.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <string>

#include "app/application_setup.h"
#include "app/main_window.h"
#include "app/results_view.h"
#include "app/settings_store.h"
#include "dialogs/find_bar.h"
#include "dialogs/vector_exclusion_dialog.h"
#include "modal_driver/modal_driver.h"

namespace zv::gui {
namespace {

// The child of parent with that object name; the tour stops when it is missing.
template <class T>
T& Child(const QObject& parent, const QString& name)
{
    T* child = parent.findChild<T*>(name);
    if (!child) qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return *child;
}

class Tour {
public:
    Tour(MainWindow& window, const QString& directory) : window_(window), dir_(directory) {}

    int Run()
    {
        QDir().mkpath(dir_.path());
        // Settle the layout before the first picture.
        QApplication::processEvents();

        Fill({"CO", "CO2", "H2", "CH3OH", "H2O"});
        driver_.expect(QStringLiteral("Sloučeniny jsou v pořádku"), ModalDriver::named(QStringLiteral("DataVPoradku")),
                       Shoot(QStringLiteral("check_ok.png"), ModalDriver::clickStandard(QMessageBox::Ok)));
        Trigger("Kontroladat1");

        bool vectorShot = false;
        driver_.expect(QStringLiteral("custom matrix dialog"), ModalDriver::named(QStringLiteral("StMatice")),
                       Shoot(QStringLiteral("custom_matrix.png"), ModalDriver::clickButton(QStringLiteral("Button3"))));
        driver_.expect(QStringLiteral("vector exclusion dialog"), ModalDriver::named(QStringLiteral("VyberVektoru")),
                       [&](QWidget* w) {
                           ShootVectorList(w);
                           Child<QComboBox>(*w, QStringLiteral("Vektory")).setCurrentIndex(0);
                           Save(w, QStringLiteral("vector_exclusion.png"));
                           vectorShot = true;
                           Child<QPushButton>(*w, QStringLiteral("Vyber")).click();
                       });
        // A second class, if any, and every later one are left to the program.
        driver_.expect(QStringLiteral("second vector exclusion dialog"),
                       ModalDriver::named(QStringLiteral("VyberVektoru")),
                       ModalDriver::clickButton(QStringLiteral("Storno")));
        Trigger("Provstvpoet1");
        driver_.discardPending();
        if (!vectorShot) ShowVectorDialogAlone();
        ReportPending();

        Save(&window_, QStringLiteral("main_equation.png"));
        Trigger("Zobrazitmezivsledky1");
        // The stoichiometric matrix, selected as a user copying it would.
        auto& results = Child<ResultsView>(window_, QStringLiteral("Vystup"));
        const std::int64_t title = FindLine(results, "Dovazavmetrická matice:");
        results.selectLines(title, title + 5);
        results.scrollToLine(title);
        Save(&window_, QStringLiteral("main_results.png"));
        Trigger("Zobrazitvsledek1");

        // The export and the print to a file propose the equation's name.
        driver_.expect(
            QStringLiteral("export dialog"), ModalDriver::named(QStringLiteral("ExportovatPDF")),
            Shoot(QStringLiteral("export_dialog.png"), [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); }));
        Trigger("ExportPDF");
        driver_.expect(
            QStringLiteral("print dialog"), ModalDriver::named(QStringLiteral("DialogTisku")),
            Shoot(QStringLiteral("print_dialog.png"), [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); }));
        Trigger("TiskRovnice");
        ReportPending();

        // The degree field shows ten digits in full.
        driver_.expect(QStringLiteral("settings"), ModalDriver::named(QStringLiteral("Nastaveni")), [this](QWidget* w) {
            Child<QLineEdit>(*w, QStringLiteral("Polynom")).setText(QStringLiteral("2147483647"));
            Child<QLineEdit>(*w, QStringLiteral("Polynom")).setCursorPosition(0);
            Save(w, QStringLiteral("settings.png"));
            Child<QPushButton>(*w, QStringLiteral("Cancel")).click();
        });
        Trigger("Nastaven1");
        driver_.expect(QStringLiteral("about"), ModalDriver::named(QStringLiteral("Oprogramu")),
                       Shoot(QStringLiteral("about.png"), ModalDriver::clickButton(QStringLiteral("Button1"))));
        Trigger("Oprogramu1");
        // The help window is no dialog to answer: it stands beside the main window.
        Trigger("Npovda1");
        auto& help = Child<QDialog>(window_, QStringLiteral("NapovedaST"));
        Wait(300);
        Save(&help, QStringLiteral("help.png"));
        SaveScreen(QStringLiteral("help_beside_main.png"));
        // Its search, at the second place the degree is spoken of.
        auto& search = Child<FindBar>(help, QStringLiteral("Hledani"));
        search.open();
        Child<QLineEdit>(search, QStringLiteral("HledatText")).setText(QStringLiteral("stupeň polynomu"));
        search.findNext();
        search.findNext();
        Save(&help, QStringLiteral("help_search.png"));
        search.close();
        help.close();

        auto& sixth = Child<QLineEdit>(window_, QStringLiteral("Slouc6"));
        sixth.setText(QStringLiteral("Čo2"));
        driver_.expect(QStringLiteral("error"), ModalDriver::named(QStringLiteral("Chyba")),
                       Shoot(QStringLiteral("error.png"), ModalDriver::clickStandard(QMessageBox::Ok)));
        Trigger("Kontroladat1");
        sixth.clear();

        // A degree too high for five compounds: the refusal names the largest that works.
        window_.session().polynomialDegree = 18;
        driver_.expect(QStringLiteral("degree refused"), ModalDriver::named(QStringLiteral("Chyba")),
                       Shoot(QStringLiteral("degree_refused.png"), ModalDriver::clickStandard(QMessageBox::Ok)));
        Trigger("Provstvpoet1");
        window_.session().polynomialDegree = 2;

        driver_.expect(QStringLiteral("unsaved equation prompt"), ModalDriver::named(QStringLiteral("UlozitRovniciDotaz")),
                       Shoot(QStringLiteral("save_prompt.png"), ModalDriver::clickStandard(QMessageBox::Cancel)));
        Trigger("Novvzorce1");
        ReportPending();

        TwentyCompounds();
        ReportPending();

        driver_.stop();
        for (const char* name :
             {"check_ok.png", "custom_matrix.png", "vector_exclusion.png", "main_equation.png", "vector_list.png",
              "main_results.png", "export_dialog.png", "print_dialog.png", "settings.png", "about.png", "help.png",
              "help_beside_main.png", "help_search.png", "error.png", "degree_refused.png", "save_prompt.png",
              "file_dialog.png", "custom_matrix_twenty.png", "progress.png"}) {
            if (!written_.contains(QString::fromLatin1(name))) {
                std::fprintf(stderr, "no picture: %s\n", name);
                ++failures_;
            }
        }
        for (const QString& problem : driver_.problems()) std::fprintf(stderr, "%s\n", qPrintable(problem));
        return failures_ == 0 && driver_.problems().isEmpty() ? 0 : 1;
    }

private:
    // Twenty compounds loaded through the Czech file dialog, their matrix
    // dialog at degree 4, and the progress of saving their 681 MB of
    // intermediate results, stopped with "Storno".
    void TwentyCompounds()
    {
        driver_.expect(QStringLiteral("unsaved equation prompt"), ModalDriver::named(QStringLiteral("UlozitRovniciDotaz")),
                       ModalDriver::clickStandard(QMessageBox::No));
        driver_.expect(QStringLiteral("file dialog"), ModalDriver::named(QStringLiteral("Otevrit")), [this](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            dialog->setDirectory(QStringLiteral(ZV_EXAMPLES_DIR));
            dialog->selectFile(QStringLiteral("twenty_compounds.txt"));
            Wait(500);  // the folder is read in the background
            Save(w, QStringLiteral("file_dialog.png"));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        Trigger("Open1");

        window_.session().polynomialDegree = 4;
        driver_.expect(QStringLiteral("unsaved equation prompt"), ModalDriver::named(QStringLiteral("UlozitRovniciDotaz")),
                       ModalDriver::clickStandard(QMessageBox::No));
        driver_.expect(QStringLiteral("custom matrix dialog, twenty compounds"), ModalDriver::named(QStringLiteral("StMatice")),
                       Shoot(QStringLiteral("custom_matrix_twenty.png"), ModalDriver::clickButton(QStringLiteral("Button3"))));
        // The run may bring the key compounds to the front and show the matrix
        // again; everything is left to the program.
        for (int i = 0; i < 3; ++i)
            driver_.expect(QStringLiteral("automatic answer"),
                           [](QWidget* w) {
                               return w->objectName() == QStringLiteral("StMatice") ||
                                      w->objectName() == QStringLiteral("VyberVektoru");
                           },
                           [](QWidget* w) {
                               const bool matrix = w->objectName() == QStringLiteral("StMatice");
                               ModalDriver::clickButton(matrix ? QStringLiteral("Button3") : QStringLiteral("Storno"))(w);
                           });
        Trigger("Provstvpoet1");
        driver_.discardPending();

        QTemporaryDir scratch;
        driver_.expect(QStringLiteral("results file dialog"), ModalDriver::named(QStringLiteral("UlozitVysledky")),
                       [&scratch](QWidget* w) {
                           auto* dialog = qobject_cast<QFileDialog*>(w);
                           dialog->selectFile(scratch.filePath(QStringLiteral("mezivysledky.txt")));
                           QMetaObject::invokeMethod(dialog, "accept");
                       });
        driver_.expect(QStringLiteral("progress of the save"), ModalDriver::named(QStringLiteral("Prubeh")),
                       [this](QWidget* w) {
                           Wait(700);
                           SaveScreen(QStringLiteral("progress.png"));
                           if (auto* storno = w->findChild<QPushButton*>()) storno->click();
                       });
        Trigger("Uloitmezivsledkyjako1");
    }

    // Lets the windows paint for a while.
    static void Wait(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // The whole screen: windows beside each other, a dialog over its window.
    void SaveScreen(const QString& name)
    {
        QApplication::processEvents();
        const QString path = dir_.filePath(name);
        if (QGuiApplication::primaryScreen()->grabWindow(0).save(path)) {
            written_ << name;
            std::printf("%s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures_;
        }
    }

    void Trigger(const char* action) { Child<QAction>(window_, QString::fromLatin1(action)).trigger(); }

    void Fill(std::initializer_list<const char*> formulas)
    {
        int k = 1;
        for (const char* formula : formulas)
            Child<QLineEdit>(window_, QStringLiteral("Slouc%1").arg(k++)).setText(QString::fromUtf8(formula));
    }

    static std::int64_t FindLine(const ResultsView& results, const std::string& text)
    {
        std::int64_t found = 0;
        std::int64_t index = 0;
        if (const auto& doc = results.document())
            doc->ForEachLine([&](std::string_view line) {
                if (line == text && found == 0) found = index;
                ++index;
            });
        return found;
    }

    // The list of the vector dialog open: each vector beside its monomial.
    void ShootVectorList(QWidget* dialog)
    {
        auto& vectors = Child<QComboBox>(*dialog, QStringLiteral("Vektory"));
        vectors.showPopup();
        Wait(300);
        SaveScreen(QStringLiteral("vector_list.png"));
        vectors.hidePopup();
    }

    // When the run asked for no vector, the dialog is pictured on its own.
    void ShowVectorDialogAlone()
    {
        driver_.expect(QStringLiteral("vector exclusion dialog"), ModalDriver::named(QStringLiteral("VyberVektoru")),
                       [&](QWidget* w) {
                           ShootVectorList(w);
                           Child<QComboBox>(*w, QStringLiteral("Vektory")).setCurrentIndex(1);
                           Save(w, QStringLiteral("vector_exclusion.png"));
                           Child<QPushButton>(*w, QStringLiteral("Storno")).click();
                       });
        Child<VectorExclusionDialog>(window_, QStringLiteral("VyberVektoru"))
            .choose({" 0 0 2 0 0", " 1 0 0 0 1", " 0 1 1 0 0"}, 1, 1, {"CO", "CO2", "H2", "CH3OH", "H2O"});
    }

    void ReportPending()
    {
        for (const QString& step : driver_.pending()) {
            std::fprintf(stderr, "no window came for: %s\n", qPrintable(step));
            ++failures_;
        }
    }

    ModalDriver::Act Shoot(const QString& name, ModalDriver::Act then)
    {
        return [this, name, then](QWidget* w) {
            Save(w, name);
            then(w);
        };
    }

    void Save(QWidget* widget, const QString& name)
    {
        QApplication::processEvents();
        const QString path = dir_.filePath(name);
        if (widget->grab().save(path)) {
            written_ << name;
            std::printf("%s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures_;
        }
    }

    MainWindow& window_;
    QDir dir_;
    ModalDriver driver_{5000};
    int failures_ = 0;
    QStringList written_;
};

}  // namespace
}  // namespace zv::gui

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder for the pictures>\n", argv[0]);
        return 2;
    }
    zv::gui::SetUpApplication();
    // The tour starts from the settings of a first start and leaves the user's alone.
    QTemporaryDir settings;
    zv::gui::SetSettingsFilePath(QDir(settings.path()).filePath(QStringLiteral("zirivorividerad.conf")));
    zv::gui::MainWindow window(QStringLiteral(ZV_HELP_FILE));
    window.show();
    const QString directory = QString::fromLocal8Bit(argv[1]);
    // The tour starts once the event loop runs and the window is on screen.
    QTimer::singleShot(500, &window, [&window, directory] {
        zv::gui::Tour tour(window, directory);
        QCoreApplication::exit(tour.Run());
    });
    return QApplication::exec();
}
