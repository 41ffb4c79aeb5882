/*
 * Drives the main window through a fixed script and saves a PNG of the window and of each dialog
 * into one folder. Before each action that opens a window, Run registers with ModalDriver what to
 * expect and what to do with it, mostly Shoot: save a picture, then close the window with a
 * button. Save records each written name; at the end Run prints every missing picture, unmet
 * expectation and driver problem on standard error.
 */
#include "app/screenshot_tour.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/main_window.h"
#include "app/modal_driver.h"
#include "app/results_view.h"
#include "dialogs/about_dialog.h"
#include "dialogs/custom_matrix_dialog.h"
#include "dialogs/help_window.h"
#include "dialogs/settings_dialog.h"
#include "dialogs/vector_dialog.h"

namespace zv::gui {
namespace {

class Tour {
public:
    Tour(TAplikace& window, const QString& directory) : window_(window), dir_(directory) {}

    int Run()
    {
        // mkpath also makes missing parent folders; if it fails, the unwritten pictures count as
        // failures.
        QDir().mkpath(dir_.path());
        // Settle the layout before the first picture.
        QApplication::processEvents();

        Fill({"CO", "CO2", "H2", "CH3OH", "H2O"});
        driver_.Expect(QStringLiteral("Sloučeniny jsou v pořádku"), ModalDriver::Named(QStringLiteral("DataVPoradku")),
                       Shoot(QStringLiteral("check_ok.png"), ModalDriver::ClickStandard(QMessageBox::Ok)));
        window_.Kontroladat1->trigger();

        // vectorShot tells whether the exclusion dialog came during the run; if not, it is opened
        // directly for its picture.
        bool vectorShot = false;
        driver_.Expect(QStringLiteral("custom matrix dialog"), ModalDriver::Named(QStringLiteral("StMatice")),
                       Shoot(QStringLiteral("custom_matrix.png"), ModalDriver::ClickButton(QStringLiteral("Button3"))));
        driver_.Expect(QStringLiteral("vector exclusion dialog"), ModalDriver::Named(QStringLiteral("VyberVektoru")),
                       [&](QWidget* w) {
                           window_.VyberVektoru->Vektory->setCurrentIndex(0);
                           Save(w, QStringLiteral("vector_exclusion.png"));
                           vectorShot = true;
                           window_.VyberVektoru->Vyber->click();
                       });
        // A second class, if any, and every later one are left to the program.
        driver_.Expect(QStringLiteral("second vector exclusion dialog"),
                       ModalDriver::Named(QStringLiteral("VyberVektoru")),
                       ModalDriver::ClickButton(QStringLiteral("Storno")));
        window_.Provstvpoet1->trigger();
        // The second exclusion expectation may go unmet, so pending expectations are dropped
        // before Pending counts missing windows.
        driver_.DiscardPending();
        if (!vectorShot) ShowVectorDialogAlone();
        Pending();

        Save(&window_, QStringLiteral("main_equation.png"));
        window_.Zobrazitmezivsledky1->trigger();
        // The stoichiometric matrix, selected as a user copying it would.
        const std::int64_t title = FindLine("Dovazavmetrická matice:");
        // Selects the title line and the five after it, then scrolls to the title.
        window_.Vystup->SelectLines(title, title + 5);
        window_.Vystup->ScrollToLine(title);
        Save(&window_, QStringLiteral("main_results.png"));
        window_.Zobrazitvsledek1->trigger();

        driver_.Expect(QStringLiteral("settings"), ModalDriver::Named(QStringLiteral("Nastaveni")),
                       Shoot(QStringLiteral("settings.png"), ModalDriver::ClickButton(QStringLiteral("Cancel"))));
        window_.Nastaven1->trigger();
        driver_.Expect(QStringLiteral("about"), ModalDriver::Named(QStringLiteral("Oprogramu")),
                       Shoot(QStringLiteral("about.png"), ModalDriver::ClickButton(QStringLiteral("Button1"))));
        window_.Oprogramu1->trigger();
        driver_.Expect(QStringLiteral("help"), ModalDriver::Named(QStringLiteral("NapovedaST")),
                       Shoot(QStringLiteral("help.png"), ModalDriver::Close()));
        window_.Npovda1->trigger();

        // A field past the five filled ones gets a formula for the error box expected below, and
        // is cleared afterwards.
        window_.Slouc[5]->setText(QStringLiteral("Čo2"));
        driver_.Expect(QStringLiteral("error"), ModalDriver::Named(QStringLiteral("Chyba")),
                       Shoot(QStringLiteral("error.png"), ModalDriver::ClickStandard(QMessageBox::Ok)));
        window_.Kontroladat1->trigger();
        window_.Slouc[5]->clear();

        driver_.Expect(QStringLiteral("unsaved equation prompt"), ModalDriver::Named(QStringLiteral("UlozitRovniciDotaz")),
                       Shoot(QStringLiteral("save_prompt.png"), ModalDriver::ClickStandard(QMessageBox::Cancel)));
        window_.Novvzorce1->trigger();
        Pending();

        // After the driver stops, each of the ten names is checked against written_, so a picture
        // never taken counts as a failure even if nothing else reported it.
        driver_.Stop();
        for (const char* name : {"check_ok.png", "custom_matrix.png", "vector_exclusion.png", "main_equation.png",
                                 "main_results.png", "settings.png", "about.png", "help.png", "error.png",
                                 "save_prompt.png"}) {
            if (!written_.contains(QString::fromLatin1(name))) {
                std::fprintf(stderr, "no picture: %s\n", name);
                ++failures_;
            }
        }
        for (const QString& problem : driver_.Problems()) std::fprintf(stderr, "%s\n", qPrintable(problem));
        // Exit code 0 only with every picture, no missing window and no driver problem.
        return failures_ == 0 && driver_.Problems().isEmpty() ? 0 : 1;
    }

private:
    void Fill(std::initializer_list<const char*> formulas)
    {
        // Formulas go into Slouc from index 0 in the given order.
        int k = 0;
        for (const char* formula : formulas) window_.Slouc[std::size_t(k++)]->setText(QString::fromUtf8(formula));
    }

    std::int64_t FindLine(const std::string& text) const
    {
        // Index of a line equal to text; 0 when none matches or there is no document.
        std::int64_t found = 0;
        std::int64_t index = 0;
        if (const auto& doc = window_.Vystup->Document())
            doc->ForEachLine([&](std::string_view line) {
                if (line == text && found == 0) found = index;
                ++index;
            });
        return found;
    }

    void ShowVectorDialogAlone()
    {
        driver_.Expect(QStringLiteral("vector exclusion dialog"), ModalDriver::Named(QStringLiteral("VyberVektoru")),
                       [&](QWidget* w) {
                           window_.VyberVektoru->Vektory->setCurrentIndex(1);
                           Save(w, QStringLiteral("vector_exclusion.png"));
                           window_.VyberVektoru->Storno->click();
                       });
        // Opens the dialog with three vectors; index 1 is picked for the picture and Storno closes
        // it.
        window_.VyberVektoru->Choose({" 0 0 2 0 0", " 1 0 0 0 1", " 0 1 1 0 0"});
    }

    void Pending()
    {
        // Each step ModalDriver still waits for is one failure, printed on standard error.
        for (const QString& step : driver_.Pending()) {
            std::fprintf(stderr, "no window came for: %s\n", qPrintable(step));
            ++failures_;
        }
    }

    ModalDriver::Act Shoot(const QString& name, ModalDriver::Act then)
    {
        // name and then are captured by value, as the act runs after Shoot has returned.
        return [this, name, then](QWidget* w) {
            Save(w, name);
            then(w);
        };
    }

    void Save(QWidget* widget, const QString& name)
    {
        // Processes pending events first so the grabbed picture shows the latest layout and paint.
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

    TAplikace& window_;
    QDir dir_;
    ModalDriver driver_{5000};
    int failures_ = 0;
    QStringList written_;
};

}  // namespace

void StartScreenshotTour(TAplikace& window, const QString& directory)
{
    // Starts the tour 500 ms after the event loop runs; directory is copied into the lambda but
    // the window is captured by reference. The tour's result becomes the program's exit code.
    QTimer::singleShot(500, &window, [&window, directory] {
        Tour tour(window, directory);
        const int code = tour.Run();
        QCoreApplication::exit(code);
    });
}

}  // namespace zv::gui
