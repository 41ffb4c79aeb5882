#include "io/temporary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

namespace zv {
namespace {

// Temporary files that exist right now, for the signal handler. A slot is
// free (0), being filled (1) or in use (2); the handler reads only slots in
// use, and every operation on them is lock-free, as a handler needs.
struct PendingFile {
    std::atomic<int> state{0};
    int folderFd = -1;
    char name[32] = {};
};
std::array<PendingFile, 16> pendingFiles;
static_assert(std::atomic<int>::is_always_lock_free);

const int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Removes every pending temporary file, then lets the signal do what it
// would have done without this handler: end the process.
extern "C" void RemovePendingFilesAndDie(int signal)
{
    const int savedErrno = errno;
    for (PendingFile& file : pendingFiles)
        if (file.state.load() == 2) ::unlinkat(file.folderFd, file.name, 0);
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    ::sigaction(signal, &defaultAction, nullptr);
    ::raise(signal);  // delivered with the default action once this handler returns
    errno = savedErrno;
}

// Checked at every save, and installed only for signals that would end the
// process anyway: a program that ignores or handles one of them keeps its
// choice. With no file pending the handler ends the process as before.
void InstallSignalCleanup()
{
    for (int signal : kCleanupSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) ||
            current.sa_handler != SIG_DFL)
            continue;
        struct sigaction action {};
        action.sa_handler = RemovePendingFilesAndDie;
        sigemptyset(&action.sa_mask);
        for (int other : kCleanupSignals) sigaddset(&action.sa_mask, other);
        ::sigaction(signal, &action, nullptr);
    }
}

int RegisterPendingFile(int folderFd, const char* name)
{
    for (std::size_t i = 0; i < pendingFiles.size(); ++i) {
        int expected = 0;
        if (!pendingFiles[i].state.compare_exchange_strong(expected, 1)) continue;
        pendingFiles[i].folderFd = folderFd;
        std::memcpy(pendingFiles[i].name, name, sizeof pendingFiles[i].name);
        pendingFiles[i].state.store(2);
        return int(i);
    }
    return -1;  // more saves at once than slots: this one is not cleaned up on a signal
}

void UnregisterPendingFile(int slot)
{
    if (slot >= 0) pendingFiles[std::size_t(slot)].state.store(0);
}

}  // namespace

SaveFolder::~SaveFolder()
{
    if (fd_ >= 0) ::close(fd_);
}

bool SaveFolder::Open(const std::string& path)
{
    const char* name = path.empty() ? "." : path.c_str();
    fd_ = ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    syncable_ = fd_ >= 0;
    // A folder that may be written but not listed can still take files by name.
    if (fd_ < 0) fd_ = ::open(name, O_PATH | O_DIRECTORY | O_CLOEXEC);
    return fd_ >= 0;
}

bool SaveFolder::Sync() const
{
    if (!syncable_) return true;
    return ::fsync(fd_) == 0 || errno == EINVAL || errno == EROFS;
}

bool TemporaryFile::Create(const SaveFolder& folder, mode_t mode)
{
    InstallSignalCleanup();
    std::random_device device;
    std::mt19937_64 random((std::uint64_t(device()) << 32) ^ device() ^ std::uint64_t(::getpid()));
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Short, so that a target name near the length limit still leaves room.
        char name[sizeof name_];
        std::snprintf(name, sizeof name, ".zv-%012llx.tmp",
                      static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
        const int fd = ::openat(folder.Fd(), name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            folderFd_ = folder.Fd();
            fd_ = fd;
            std::memcpy(name_, name, sizeof name_);
            slot_ = RegisterPendingFile(folderFd_, name_);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool TemporaryFile::Close()
{
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
}

bool TemporaryFile::RenameTo(const std::string& name)
{
    if (::renameat(folderFd_, name_, folderFd_, name.c_str()) != 0) return false;
    UnregisterPendingFile(slot_);
    slot_ = -1;
    name_[0] = '\0';
    return true;
}

void TemporaryFile::Remove()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (name_[0] != '\0') ::unlinkat(folderFd_, name_, 0);
    UnregisterPendingFile(slot_);
    slot_ = -1;
    name_[0] = '\0';
}

}  // namespace zv
