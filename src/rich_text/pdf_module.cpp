// The entry point of the PDF module (see pdf_module.h): Qt's GUI layer for a
// program without a window, always on the offscreen platform, for as long as
// one PDF takes.
#include "rich_text/pdf_module.h"

#include <QGuiApplication>

#include "rich_text/equation_pdf.h"

namespace {

// Qt's messages are English and about what is not needed here (a runtime
// folder, a screen); the command line reports a failure in Czech itself.
void DropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" __attribute__((visibility("default"))) void ZvEquationPdf(const zv::StyledText& runs, std::string& pdf)
{
    if (QCoreApplication::instance()) {
        pdf = zv::gui::EquationPdf(runs);
        return;
    }
    const QtMessageHandler previous = qInstallMessageHandler(DropMessage);
    {
        // Typesetting needs fonts, not a screen: the platform named on the
        // command line of the application wins over QT_QPA_PLATFORM, which
        // may name one that cannot start here (xcb without a display).
        char name[] = "zirivorividerad-cli";
        char platformOption[] = "-platform";
        char platform[] = "offscreen";
        char* argv[] = {name, platformOption, platform, nullptr};
        int argc = 3;
        QGuiApplication application(argc, argv);
        pdf = zv::gui::EquationPdf(runs);
    }
    qInstallMessageHandler(previous);
}

// The entry point must match the type the command line calls it through.
static_assert(std::is_same_v<decltype(&ZvEquationPdf), zv::PdfModuleEntry>);
