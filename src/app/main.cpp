// The desktop program: sets the application up, creates the main window with
// its dialogs and runs the event loop.
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/app_texts.h"
#include "app/general_error.h"
#include "app/main_window.h"
#include "app/screenshot_tour.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zirivorividerad"));
    QApplication::setDesktopFileName(QStringLiteral("zirivorividerad"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zirivorividerad.png")));

    // The standard buttons and dialogs in the user's language, where Qt has it.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    try {
        zv::gui::TAplikace window;
        window.show();
        const QString tourDirectory = qEnvironmentVariable("ZIRIVORIVIDERAD_SCREENSHOT_DIR");
        if (!tourDirectory.isEmpty()) {
            zv::gui::StartScreenshotTour(window, tourDirectory);
            return QApplication::exec();
        }
        QApplication::exec();
    } catch (const std::exception& error) {
        zv::gui::ShowUnhandledError(nullptr, QString::fromUtf8(error.what()));
    }
    return 0;
}
