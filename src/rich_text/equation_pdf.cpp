#include "rich_text/equation_pdf.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <cstdio>

#include "rich_text/equation_print.h"

namespace zv::gui {
namespace {

// Without a desktop session Qt warns about what it does not need here (a
// runtime folder, a screen); only real failures reach standard error.
void KeepCriticalMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

std::string EquationPdf(const StyledText& runs)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(QStringLiteral("Dovazavmetrická rovnice"));
        writer.setCreator(QStringLiteral("Zirivorividerad evarivo"));
        PrintEquation(runs, writer);
    }
    return bytes.toStdString();
}

struct GuiSession::Application {
    int argc = 1;
    char name[20] = "zirivorividerad-cli";
    char* argv[2] = {name, nullptr};
    QGuiApplication application{argc, argv};
};

GuiSession::GuiSession()
{
    if (QCoreApplication::instance()) return;
    // Typesetting needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(KeepCriticalMessages);
    application_ = std::make_unique<Application>();
}

GuiSession::~GuiSession()
{
    if (application_) {
        application_.reset();
        qInstallMessageHandler(nullptr);
    }
}

}  // namespace zv::gui
