#include "app/window_geometry.h"

#include <QDataStream>
#include <QScreen>
#include <QWidget>

namespace zv::gui {
namespace {

// Beyond the largest widget Qt knows (QWIDGETSIZE_MAX), no screen reaches;
// the arithmetic of larger numbers overflows.
constexpr int kLargestCoordinate = (1 << 24) - 1;

bool Reasonable(const QRect& rect)
{
    for (const int value : {rect.left(), rect.top(), rect.right(), rect.bottom()})
        if (value < -kLargestCoordinate || value > kLargestCoordinate) return false;
    return true;
}

// The two rectangles at the head of every version of saveGeometry()'s data:
// the frame and the window in its normal state.
bool SavedRectanglesAreReasonable(const QByteArray& saved)
{
    QDataStream stream(saved);
    stream.setVersion(QDataStream::Qt_4_0);
    constexpr quint32 kMagic = 0x1D9D0CB;
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frame;
    QRect normal;
    stream >> magic >> major >> minor >> frame >> normal;
    return stream.status() == QDataStream::Ok && magic == kMagic && Reasonable(frame) && Reasonable(normal);
}

}  // namespace

QRect FittedInto(const QRect& rect, const QRect& available)
{
    QRect fitted(rect.topLeft(), rect.size().boundedTo(available.size()));
    fitted.moveLeft(qBound(available.left(), fitted.left(), available.right() - fitted.width() + 1));
    fitted.moveTop(qBound(available.top(), fitted.top(), available.bottom() - fitted.height() + 1));
    return fitted;
}

bool RestoreGeometryOnScreen(QWidget& window, const QByteArray& saved)
{
    if (!SavedRectanglesAreReasonable(saved) || !window.restoreGeometry(saved)) return false;
    const QScreen* screen = window.screen();
    if (!screen || (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return true;
    const QRect fitted = FittedInto(window.geometry(), screen->availableGeometry());
    if (fitted != window.geometry()) window.setGeometry(fitted);
    return true;
}

void PlaceForFirstStart(QWidget& window)
{
    // Room for the fields and for a readable equation, and the rest of the
    // desktop still in sight.
    const QScreen* screen = window.screen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    window.resize((available.size() * 0.6).expandedTo(window.minimumSize()).boundedTo(available.size()));
    QRect placed(QPoint(), window.size());
    placed.moveCenter(available.center());
    window.move(qMax(placed.left(), available.left()), qMax(placed.top(), available.top()));
}

}  // namespace zv::gui
