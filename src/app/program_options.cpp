/*
 * Handles command-line options before any window opens. It returns an exit code when it has
 * answered, and nullopt when the program should start normally. A parse error or any positional
 * argument gives 2, help and version give 0, and --help-document gives 0 or 1 from
 * ReportHelpDocument.
 */
#include "app/program_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextEdit>
#include <cstdio>

#include "dialogs/help_window.h"

namespace zv::gui {
namespace {

void Print(std::FILE* stream, const QString& text)
{
    // Converts to the local 8-bit encoding and flushes at once, so the text appears before the
    // process exits with its code.
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

QString ProgramName() { return QCoreApplication::applicationName(); }

// Loads the help document as a start does and names it on standard output:
// a script learns where the program found it and whether it reads.
int ReportHelpDocument()
{
    const QString path = HelpWindow::defaultDocumentPath();
    try {
        HelpWindow window;
        window.loadDocument(path);
        // Success is judged by the text view named "Helpik". A missing view counts as an empty
        // document.
        const auto* view = window.findChild<QTextEdit*>(QStringLiteral("Helpik"));
        if (!view || view->document()->isEmpty()) {
            Print(stderr, QStringLiteral("%1: dokument nápovědy %2 je prázdný\n").arg(ProgramName(), path));
            return 1;
        }
    } catch (const std::exception& error) {
        Print(stderr, QStringLiteral("%1: %2\n").arg(ProgramName(), QString::fromUtf8(error.what())));
        return 1;
    }
    Print(stdout, path + u'\n');
    return 0;
}

}  // namespace

std::optional<int> AnswerProgramOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Výpočty dovazavmetrických rovnic chemických sloučenin."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("vypíše tuto nápovědu"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("vypíše verzi programu"));
    const QCommandLineOption helpDocument(
        QStringLiteral("help-document"),
        QStringLiteral("načte dokument nápovědy a vypíše jeho cestu; návratový kód 1, když ho nelze načíst"));
    parser.addOptions({help, version, helpDocument});
    if (!parser.parse(arguments)) {
        Print(stderr, QStringLiteral("%1: %2\n").arg(ProgramName(), parser.errorText()));
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        Print(stderr,
              QStringLiteral("%1: nečekaný argument: %2\n").arg(ProgramName(), parser.positionalArguments()[0]));
        return 2;
    }
    // When several options are given, help wins over version, and version wins over help-document.
    if (parser.isSet(help)) {
        Print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, ProgramName() + u' ' + QCoreApplication::applicationVersion() + u'\n');
        return 0;
    }
    if (parser.isSet(helpDocument)) return ReportHelpDocument();
    return std::nullopt;
}

}  // namespace zv::gui
