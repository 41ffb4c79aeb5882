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

// An existing file beside path whose name differs from path's only in the
// case of its extension ("voda.txt" for "voda.TXT"); empty when there is none.
QString SameNameOtherExtensionCase(const QString& path);

// The file a name typed into an open dialog means: the name itself when it
// exists, else the name with the default extension, else an existing file
// whose extension differs from that only in case. When nothing exists, the
// name with the default extension, for the error message.
QString FileToOpen(const QString& typed, const QString& extension);

// The file a name typed into a save dialog means: the name with the default
// extension, or an existing file whose extension differs from that only in
// case, so that no second file beside it differs from it only in case.
QString FileToSave(const QString& typed, const QString& extension);

}  // namespace zv::gui
