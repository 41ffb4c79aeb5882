// Texts the main window shares with the program's other parts.
#pragma once

#include <QString>

namespace zv::gui {

// Title of the application: the window title's tail and the caption of the
// boxes that report unhandled errors.
inline QString ApplicationTitle() { return QStringLiteral("Zirivorividerad evarivo"); }

// The name both result documents carry until the user names them.
inline QString UnnamedDocument() { return QStringLiteral("Bez názvu.rtf"); }

// The title's name for a computed equation that no file holds yet.
inline QString NewEquationTitle() { return QStringLiteral("Nová rovnice"); }

}  // namespace zv::gui
