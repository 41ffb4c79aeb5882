#include "app/application_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zv::gui {

void SetUpApplication()
{
    // Settings live in ~/.config/zirivorividerad/zirivorividerad.conf.
    QApplication::setOrganizationName(QStringLiteral("zirivorividerad"));
    QApplication::setApplicationName(QStringLiteral("zirivorividerad"));
    QApplication::setDesktopFileName(QStringLiteral("zirivorividerad"));

    // The standard buttons and dialogs in the user's language, where Qt has it.
    auto* qtTexts = new QTranslator(qApp);
    if (qtTexts->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
}

}  // namespace zv::gui
