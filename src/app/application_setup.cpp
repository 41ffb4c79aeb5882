#include "app/application_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "io/save_signals.h"

namespace zv::gui {

void SetUpApplication()
{
    // Settings live in ~/.config/zirivorividerad/zirivorividerad.conf.
    QApplication::setOrganizationName(QStringLiteral("zirivorividerad"));
    QApplication::setApplicationName(QStringLiteral("zirivorividerad"));
    QApplication::setDesktopFileName(QStringLiteral("zirivorividerad"));
    QApplication::setApplicationVersion(QStringLiteral(ZV_VERSION));

    UseCzechLocale();
    InstallQtCzechTexts();
    // A save into a pipe whose reader has gone, or beyond the file size
    // limit, is an error message, not the end of the program and its work.
    TurnWriteSignalsIntoErrors();
}

void UseCzechLocale()
{
    // Numbers a user types keep the separators of the desktop's own locale
    // (QLocale::system()).
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
}

bool InstallQtCzechTexts()
{
    // The program speaks Czech whatever the desktop's language: Qt's own
    // texts (file dialogs, standard buttons, context menus) follow it.
    auto* qtTexts = new QTranslator(qApp);
    if (!qtTexts->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtTexts;
        return false;
    }
    QApplication::installTranslator(qtTexts);
    return true;
}

}  // namespace zv::gui
