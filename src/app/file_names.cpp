#include "app/file_names.h"

namespace zv::gui {

QString FileNamePart(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.mid(slash + 1);
}

bool HasNoExtension(const QString& path) { return !FileNamePart(path).contains(u'.'); }

QString WithDefaultExtension(const QString& path, const QString& extension)
{
    if (extension.isEmpty() || path.isEmpty() || path.endsWith(u'/') || !HasNoExtension(path)) return path;
    return path + u'.' + extension;
}

}  // namespace zv::gui
