// Texts and conversions the desktop program shares between its windows.
#pragma once

#include <QFile>
#include <QString>
#include <string>

namespace zv::gui {

// Title of the application: the window title's tail and the caption of the
// boxes that report unhandled errors.
inline QString ApplicationTitle() { return QStringLiteral("Zirivorividerad evarivo"); }

// The name both result documents carry until the user names them.
inline QString UnnamedDocument() { return QStringLiteral("Bez názvu.rtf"); }

// Caption of the boxes that report user-level errors.
inline QString ErrorCaption() { return QStringLiteral("Chyba"); }

inline std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }
inline QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A path as the C++ file functions of the core expect it.
inline std::string ToLocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace zv::gui
