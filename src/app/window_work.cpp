#include "app/window_work.h"

#include <QApplication>

#include "app/work_progress.h"

namespace zv::gui {

void WindowWork::setBusy(bool busy)
{
    if (busy) {
        ++busyDepth;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth > 0) {
        --busyDepth;
        QApplication::restoreOverrideCursor();
    }
}

bool WindowWork::keepRunning() { return !progress || progress->step(); }

ArrowWhileAsking::ArrowWhileAsking(const WindowWork& work) : active_(work.busyDepth > 0), progress_(work.progress)
{
    if (active_) QApplication::setOverrideCursor(Qt::ArrowCursor);
    if (progress_) progress_->pause();
}

ArrowWhileAsking::~ArrowWhileAsking()
{
    if (progress_) progress_->resume();
    if (!active_) return;
    QApplication::restoreOverrideCursor();
    // The window under the closed question paints before the work goes on,
    // so no picture of the question stays there while the work runs.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

ProgressInUse::ProgressInUse(WindowWork& work, WorkProgress& progress) : work_(work), previous_(work.progress)
{
    work_.progress = &progress;
}

ProgressInUse::~ProgressInUse() { work_.progress = previous_; }

}  // namespace zv::gui
