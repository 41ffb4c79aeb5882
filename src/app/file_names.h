// Rules for the names that the file dialogs return and the window title shows.
#pragma once

#include <QString>

namespace zv::gui {

// The part of path after its last "/" (the whole path when it has none).
QString FileNamePart(const QString& path);

// True when the file-name part of path has no extension (no ".").
bool HasNoExtension(const QString& path);

// path with "." and extension appended when its file-name part has none.
QString WithDefaultExtension(const QString& path, const QString& extension);

}  // namespace zv::gui
