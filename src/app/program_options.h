// The desktop program's own switches: --help, --version and --help-document
// answer on the terminal and end the program before any window opens.
#pragma once

#include <QStringList>
#include <optional>

namespace zv::gui {

// Handles the arguments left after Qt took its own (-platform, -style …).
// Returns the exit code when the program should end here (a switch was
// answered or an argument was refused), nothing when the window should open.
std::optional<int> AnswerProgramOptions(const QStringList& arguments);

}  // namespace zv::gui
