// The main window's size and place between starts: a saved geometry is
// restored only when its numbers are those of a real screen, and the window
// is then kept on the available part of its screen; without one, the window
// opens at a comfortable size.
#pragma once

#include <QByteArray>
#include <QRect>

class QWidget;

namespace zv::gui {

// rect cut to the size of available and moved inside it.
QRect FittedInto(const QRect& rect, const QRect& available);

// Restores what QWidget::saveGeometry() gave; false (the window untouched)
// for data that is not such a geometry or holds coordinates beyond any
// screen.
bool RestoreGeometryOnScreen(QWidget& window, const QByteArray& saved);

// About 60 % of the available screen (never less than the window's minimum),
// centred on it: a first start, or one whose saved geometry was refused.
void PlaceForFirstStart(QWidget& window);

}  // namespace zv::gui
