// The desktop program: sets the application up, creates the main window with
// its dialogs and runs the event loop.
#include <QApplication>
#include <QIcon>

#include "app/application_setup.h"
#include "app/general_error.h"
#include "app/main_window.h"
#include "app/program_options.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::gui::SetUpApplication();
    if (const auto exitCode = zv::gui::AnswerProgramOptions(QApplication::arguments())) return *exitCode;
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zirivorividerad.png")));

    try {
        zv::gui::MainWindow window;
        window.show();
        QApplication::exec();
    } catch (const std::exception& error) {
        zv::gui::ShowUnhandledError(nullptr, QString::fromUtf8(error.what()));
    }
    return 0;
}
