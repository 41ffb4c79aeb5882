// The equation on paper: laid out as the equation view shows it, printed on
// a Qt paint device or written as a PDF document. Plain C++ types, so that
// the command line reaches it without including Qt.
#pragma once

#include <memory>
#include <string>

#include "rtf/styled_run.h"

namespace zv::gui {

// The bytes of an A4 PDF document holding runs as PrintEquation lays them out. Needs a Qt
// GUI application object for the fonts, such as GuiSession's.
std::string EquationPdf(const StyledText& runs);

// Qt's GUI layer for a program without a window: an application object on
// the offscreen platform (unless QT_QPA_PLATFORM names another) for as long
// as the session lives. Does nothing when an application object exists.
class GuiSession {
public:
    GuiSession();
    ~GuiSession();
    GuiSession(const GuiSession&) = delete;
    GuiSession& operator=(const GuiSession&) = delete;

private:
    struct Application;
    std::unique_ptr<Application> application_;
};

}  // namespace zv::gui
