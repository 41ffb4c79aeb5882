// The general error handler: an exception that escapes a command is shown in
// a stop box captioned with the application title, and the program goes on.
#pragma once

#include <QString>
#include <exception>
#include <new>

class QWidget;

namespace zv::gui {

// The error text as shown: a "." is added when the last character's code is
// greater than that of ".".
QString WithFinalPeriod(const QString& text);

void ShowUnhandledError(QWidget* parent, const QString& text);

// Runs a command; an exception escaping it is shown and swallowed. Returns
// false when the command was abandoned that way.
template <class Command>
bool RunGuarded(QWidget* parent, Command&& command)
{
    try {
        command();
        return true;
    } catch (const std::bad_alloc&) {
        ShowUnhandledError(parent, QStringLiteral("Nedostatek paměti"));  // its own text is English
    } catch (const std::exception& error) {
        ShowUnhandledError(parent, QString::fromUtf8(error.what()));
    } catch (...) {
        ShowUnhandledError(parent, QStringLiteral("Neznámá chyba"));
    }
    return false;
}

}  // namespace zv::gui
