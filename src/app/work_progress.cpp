#include "app/work_progress.h"

#include <QApplication>
#include <QProgressDialog>
#include <algorithm>

#include "app/app_texts.h"
#include "gui_support/design_units.h"

namespace zv::gui {
namespace {

// Events are handled about twenty-five times a second: the windows paint and
// "Storno" answers, and the work is hardly slowed.
constexpr int kEventIntervalMs = 40;
// The bar's range: an int, whatever the size of the work.
constexpr int kSteps = 1000;

}  // namespace

WorkProgress::WorkProgress(QWidget* parent, const QString& label, int delayMs)
    : parent_(parent), label_(label), delayMs_(delayMs)
{
    sinceStart_.start();
}

WorkProgress::~WorkProgress() { close(); }

bool WorkProgress::step(std::int64_t done, std::int64_t total)
{
    if (cancelled_) return false;
    if (pauses_ > 0) return true;
    if (!shown_) {
        if (sinceStart_.elapsed() < delayMs_) return true;
        show();
    } else if (sinceEvents_.elapsed() < kEventIntervalMs) {
        return true;
    }
    if (!dialog_) return true;  // gone with its window
    if (total > 0) {
        if (dialog_->maximum() != kSteps) dialog_->setRange(0, kSteps);
        dialog_->setValue(int(std::min<std::int64_t>(kSteps - 1, done * kSteps / total)));
    }
    QApplication::processEvents();
    sinceEvents_.start();
    if (dialog_ && dialog_->wasCanceled()) {
        cancelled_ = true;
        close();  // at once, while the work winds down
    }
    return !cancelled_;
}

void WorkProgress::show()
{
    auto* dialog = new QProgressDialog(label_, QStringLiteral("&Storno"), 0, 0, parent_);
    dialog->setObjectName(QStringLiteral("Prubeh"));
    dialog->setWindowTitle(ApplicationTitle());
    // The main window takes no commands while the work runs, but paints.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumDuration(0);
    dialog->setMinimumWidth(DesignUnits(*dialog, 320));  // room for the title
    dialog->show();
    dialog_ = dialog;
    shown_ = true;
    // "Storno" can be pressed: the arrow, not the hour-glass, while it shows.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
}

void WorkProgress::close()
{
    if (!shown_) return;
    shown_ = false;
    delete dialog_;
    QApplication::restoreOverrideCursor();
}

void WorkProgress::pause()
{
    if (pauses_++ == 0) close();
}

void WorkProgress::resume()
{
    if (pauses_ == 0 || --pauses_ > 0) return;
    // Time the user spent answering is no time of the work.
    sinceStart_.start();
}

}  // namespace zv::gui
