// What every process that shows the main window sets up first: the
// application's names, Qt's own texts and formats in Czech, and write errors
// instead of the signals of a broken pipe or the file size limit.
#pragma once

namespace zv::gui {

// Call once, after the QApplication exists.
void SetUpApplication();

// Dates, sizes and numbers in Qt's own dialogs in Czech: the default locale.
void UseCzechLocale();

// Loads Qt's own Czech texts (the package qt6-translations-l10n); false when
// they are not installed, and the standard texts stay English.
bool InstallQtCzechTexts();

}  // namespace zv::gui
