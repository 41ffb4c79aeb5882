// What the main window is busy with, shared by the window and its documents:
// how deep it is in busy phases (the hour-glass), the work whose progress
// shows now, and how long work runs before its progress shows.
#pragma once

namespace zv::gui {

class WorkProgress;

struct WindowWork {
    int busyDepth = 0;
    WorkProgress* progress = nullptr;  // the work running now, if any
    int progressDelayMs = 500;

    // Busy phases nest; the hour-glass shows while one is open.
    void setBusy(bool busy);
    // False once the user stopped the work running now.
    bool keepRunning();
};

// While the window shows the hour-glass, a question to the user gets the
// arrow, and the progress of the work steps aside.
class ArrowWhileAsking {
public:
    explicit ArrowWhileAsking(const WindowWork& work);
    ~ArrowWhileAsking();
    ArrowWhileAsking(const ArrowWhileAsking&) = delete;
    ArrowWhileAsking& operator=(const ArrowWhileAsking&) = delete;

private:
    bool active_;
    WorkProgress* progress_;
};

// Makes progress the window's current progress for its lifetime.
class ProgressInUse {
public:
    ProgressInUse(WindowWork& work, WorkProgress& progress);
    ~ProgressInUse();
    ProgressInUse(const ProgressInUse&) = delete;
    ProgressInUse& operator=(const ProgressInUse&) = delete;

private:
    WindowWork& work_;
    WorkProgress* previous_;
};

// A busy phase for its lifetime.
class BusyWhile {
public:
    explicit BusyWhile(WindowWork& work) : work_(work) { work_.setBusy(true); }
    ~BusyWhile() { work_.setBusy(false); }
    BusyWhile(const BusyWhile&) = delete;
    BusyWhile& operator=(const BusyWhile&) = delete;

private:
    WindowWork& work_;
};

}  // namespace zv::gui
