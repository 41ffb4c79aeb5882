/*
 * Path helpers on "/"-separated strings: the file-name part, adding a default extension, and
 * finding a sibling file whose extension differs only in case. FileToOpen and FileToSave combine
 * these.
 */
#include "app/file_names.h"

#include <QDir>
#include <QFileInfo>

namespace zv::gui {

QString FileNamePart(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.mid(slash + 1);
}

bool HasNoExtension(const QString& path) { return !FileNamePart(path).contains(u'.'); }

QString WithDefaultExtension(const QString& path, const QString& extension)
{
    // The path is returned unchanged when either is empty, it ends in "/", or its name already has
    // a dot: "voda" with "txt" gives "voda.txt".
    if (extension.isEmpty() || path.isEmpty() || path.endsWith(u'/') || !HasNoExtension(path)) return path;
    return path + u'.' + extension;
}

QString SameNameOtherExtensionCase(const QString& path)
{
    const QString name = FileNamePart(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0) return {};
    // The stem keeps its dot and must match exactly; only the part after the dot is compared
    // without case, and the lengths must be equal.
    const QString stem = name.left(dot + 1);
    const QString extension = name.mid(dot + 1);
    const QString folder = path.left(path.size() - name.size());
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (entry.size() == name.size() && entry.startsWith(stem, Qt::CaseSensitive) &&
            entry.mid(dot + 1).compare(extension, Qt::CaseInsensitive) == 0)
            return folder + entry;
    }
    return {};
}

QString FileToOpen(const QString& typed, const QString& extension)
{
    if (QFileInfo::exists(typed)) return typed;
    return FileToSave(typed, extension);
}

QString FileToSave(const QString& typed, const QString& extension)
{
    const QString path = WithDefaultExtension(typed, extension);
    // An exact existing file wins over a case variant.
    if (QFileInfo::exists(path)) return path;
    const QString existing = SameNameOtherExtensionCase(path);
    return existing.isEmpty() ? path : existing;
}

}  // namespace zv::gui
