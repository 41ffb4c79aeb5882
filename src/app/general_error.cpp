/*
 * Formats an error text and shows it in a modal critical box under the application title.
 */
#include "app/general_error.h"

#include <QMessageBox>

#include "app/app_texts.h"

namespace zv::gui {

QString WithFinalPeriod(const QString& text)
{
    // "Chyba" gains a period; "Hotovo!" does not, since '!' precedes '.'.
    if (!text.isEmpty() && text.back().unicode() > u'.') return text + u'.';
    return text;
}

void ShowUnhandledError(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), WithFinalPeriod(text), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("UnhandledError"));
    box.exec();
}

}  // namespace zv::gui
