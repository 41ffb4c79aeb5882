// Text crossing between the core (UTF-8 std::string) and Qt (QString), and
// paths as the core's file functions expect them.
#pragma once

#include <QFile>
#include <QString>
#include <string>

namespace zv::gui {

inline std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }
inline QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A path as the C++ file functions of the core expect it.
inline std::string ToLocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace zv::gui
