// The entry point of the PDF module (see pdf_module.h): Qt's GUI layer for a
// program without a window, on the offscreen platform unless QT_QPA_PLATFORM
// names another, for as long as one PDF takes.
#include "rich_text/pdf_module.h"

#include <QGuiApplication>
#include <cstdio>
#include <optional>

#include "rich_text/equation_pdf.h"

namespace {

// Without a desktop session Qt warns about what it does not need here (a
// runtime folder, a screen); only real failures reach standard error.
void KeepCriticalMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void ZvEquationPdf(const zv::StyledText& runs, std::string& pdf)
{
    if (QCoreApplication::instance()) {
        pdf = zv::gui::EquationPdf(runs);
        return;
    }
    // Typesetting needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QtMessageHandler previous = qInstallMessageHandler(KeepCriticalMessages);
    {
        int argc = 1;
        char name[] = "zirivorividerad-cli";
        char* argv[] = {name, nullptr};
        QGuiApplication application(argc, argv);
        pdf = zv::gui::EquationPdf(runs);
    }
    qInstallMessageHandler(previous);
}

// The entry point must match the type the command line calls it through.
static_assert(std::is_same_v<decltype(&ZvEquationPdf), zv::PdfModuleEntry>);
