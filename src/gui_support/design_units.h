// Sizes of the window design, given in pixels of a 120 dpi screen with its
// 8-point dialog font, mapped to this screen through the height of the
// widget's font, so that a window keeps its proportions to its text.
#pragma once

#include <QFontMetrics>
#include <QSize>
#include <QWidget>
#include <cmath>

namespace zv::gui {

// A line of the design font was 16 pixels high.
inline double DesignScale(const QWidget& widget)
{
    return QFontMetrics(widget.font()).height() / 16.0;
}

inline int DesignUnits(const QWidget& widget, int units)
{
    return int(std::lround(units * DesignScale(widget)));
}

inline QSize DesignSize(const QWidget& widget, int width, int height)
{
    return QSize(DesignUnits(widget, width), DesignUnits(widget, height));
}

}  // namespace zv::gui
