#include "io/save_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <initializer_list>

namespace zv {
namespace {

// Temporary files that exist right now, for the signal handler. A slot is
// free (0), being filled (1) or in use (2); the handler reads only slots in
// use, and every operation on them is lock-free, as a handler needs. The
// owner keeps a child made by fork from removing its parent's files.
struct PendingFile {
    std::atomic<int> state{0};
    pid_t owner = 0;
    int folderFd = -1;
    char name[32] = {};
};
std::array<PendingFile, 16> pendingFiles;
static_assert(std::atomic<int>::is_always_lock_free);

// Every signal whose default action ends the process and that can be caught,
// besides the real-time signals.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,
                                  SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
                                  SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};

template <class F>
void ForEachCleanupSignal(F&& f)
{
    for (int signal : kEndingSignals) f(signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) f(signal);
}

// Removes this process's pending temporary files, then lets the signal do
// what it would have done without this handler: end the process.
extern "C" void RemovePendingFilesAndDie(int signal)
{
    const int savedErrno = errno;
    const pid_t self = ::getpid();
    for (PendingFile& file : pendingFiles)
        if (file.state.load() == 2 && file.owner == self) ::unlinkat(file.folderFd, file.name, 0);
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    ::sigaction(signal, &defaultAction, nullptr);
    ::raise(signal);  // delivered with the default action once this handler returns
    errno = savedErrno;
}

extern "C" void IgnoreWriteSignal(int) {}

// Whether signal is at its default action, or at the handler of this file
// that acts as the default does; a handler of the program's own is kept.
bool AtDefault(int signal)
{
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO)) return false;
    return current.sa_handler == SIG_DFL || current.sa_handler == RemovePendingFilesAndDie;
}

// Checked at every save: a program (or a sanitizer) that ignores or handles
// one of the signals keeps its choice. With no file pending the handler ends
// the process as before.
void InstallSignalCleanup()
{
    struct sigaction action {};
    action.sa_handler = RemovePendingFilesAndDie;
    sigemptyset(&action.sa_mask);
    ForEachCleanupSignal([&](int signal) { sigaddset(&action.sa_mask, signal); });
    ForEachCleanupSignal([&](int signal) {
        if (AtDefault(signal)) ::sigaction(signal, &action, nullptr);
    });
}

}  // namespace

void TurnWriteSignalsIntoErrors()
{
    for (int signal : {SIGPIPE, SIGXFSZ}) {
        if (!AtDefault(signal)) continue;
        struct sigaction action {};
        action.sa_handler = IgnoreWriteSignal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

int RegisterPendingFile(int folderFd, const char* name)
{
    InstallSignalCleanup();
    for (std::size_t i = 0; i < pendingFiles.size(); ++i) {
        int expected = 0;
        if (!pendingFiles[i].state.compare_exchange_strong(expected, 1)) continue;
        pendingFiles[i].owner = ::getpid();
        pendingFiles[i].folderFd = folderFd;
        std::strncpy(pendingFiles[i].name, name, sizeof pendingFiles[i].name - 1);
        pendingFiles[i].state.store(2);
        return int(i);
    }
    return -1;
}

void UnregisterPendingFile(int slot)
{
    if (slot >= 0) pendingFiles[std::size_t(slot)].state.store(0);
}

}  // namespace zv
