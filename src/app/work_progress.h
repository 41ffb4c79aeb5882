// A progress dialog with "Storno" for work that runs on the window's thread:
// it shows only once the work has taken longer than a moment, and while it
// shows, the windows keep painting and the user can stop the work.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <cstdint>

class QProgressDialog;
class QWidget;

namespace zv::gui {

class WorkProgress {
public:
    // label: what the work is ("Probíhá výpočet…"); delayMs: how long the
    // work runs before the dialog shows.
    WorkProgress(QWidget* parent, const QString& label, int delayMs);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    // Called now and then by the work with how far it is (total 0: not
    // known). False once the user pressed "Storno".
    bool step(std::int64_t done = 0, std::int64_t total = 0);
    bool cancelled() const { return cancelled_; }

    // While the work asks the user something, the progress steps aside and
    // the clock starts again afterwards.
    void pause();
    void resume();

private:
    void show();
    void close();

    QWidget* parent_;
    QString label_;
    int delayMs_;
    QElapsedTimer sinceStart_;
    QElapsedTimer sinceEvents_;
    QPointer<QProgressDialog> dialog_;
    bool shown_ = false;
    bool cancelled_ = false;
    int pauses_ = 0;
};

}  // namespace zv::gui
