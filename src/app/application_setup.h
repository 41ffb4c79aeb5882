// What every process that shows the main window sets up first: the
// application's names and Qt's own texts in the user's language.
#pragma once

namespace zv::gui {

// Call once, after the QApplication exists.
void SetUpApplication();

}  // namespace zv::gui
