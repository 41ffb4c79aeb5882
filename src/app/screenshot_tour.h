// A scripted walk through the program that saves a picture of the main window
// and of every dialog into a folder, for the documentation and for checking
// the look on a virtual display. Started by tools/screenshots.sh through the
// environment variable ZIRIVORIVIDERAD_SCREENSHOT_DIR.
#pragma once

#include <QString>

namespace zv::gui {

class TAplikace;

// Runs the tour once the event loop runs; the program ends after it. The
// exit code is 0 when every picture was written.
void StartScreenshotTour(TAplikace& window, const QString& directory);

}  // namespace zv::gui
