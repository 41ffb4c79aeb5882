// The list of recently used compound lists shown in the "Soubor" menu.
#pragma once

#include <QStringList>

namespace zv::gui {

// list with path in front (moved there when it was already listed), at most
// limit entries.
QStringList WithRecentFile(const QStringList& list, const QString& path, int limit);

}  // namespace zv::gui
