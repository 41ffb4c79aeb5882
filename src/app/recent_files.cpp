/*
 * Puts path first and keeps the other entries in order, skipping its old copy, up to limit.
 */
#include "app/recent_files.h"

namespace zv::gui {

QStringList WithRecentFile(const QStringList& list, const QString& path, int limit)
{
    QStringList result{path};
    for (const QString& entry : list)
        if (entry != path && result.size() < limit) result << entry;
    return result;
}

}  // namespace zv::gui
