/*
 * Opens the save's folder, creates in it a new randomly named file registered for removal on a
 * fatal signal, then either renames it over the target or removes it; only the folder's descriptor
 * number is kept, so the folder must stay open until then.
 */
#include "io/temporary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

#include "io/save_signals.h"

namespace zv {

bool SaveFolder::Open(const std::string& path)
{
    const char* name = path.empty() ? "." : path.c_str();
    fd_.Reset(::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Only a descriptor opened for reading can be synced; the O_PATH fallback is skipped by Sync.
    syncable_ = fd_.Get() >= 0;
    // A folder that may be written but not listed can still take files by name.
    if (!syncable_) fd_.Reset(::open(name, O_PATH | O_DIRECTORY | O_CLOEXEC));
    return fd_.Get() >= 0;
}

bool SaveFolder::Sync() const { return !syncable_ || SyncFile(fd_.Get()); }

bool TemporaryFile::Create(const SaveFolder& folder, mode_t mode)
{
    std::random_device device;
    std::mt19937_64 random((std::uint64_t(device()) << 32) ^ device() ^ std::uint64_t(::getpid()));
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Short, so that a target name near the length limit still leaves room.
        char name[sizeof name_];
        // Twelve hex digits from 48 random bits: ".zv-", 12 digits and ".tmp" make 20 bytes plus
        // the terminator, well within name_.
        std::snprintf(name, sizeof name, ".zv-%012llx.tmp",
                      static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
        const int fd = ::openat(folder.Fd(), name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            folderFd_ = folder.Fd();
            fd_.Reset(fd);
            std::memcpy(name_, name, sizeof name_);
            slot_ = RegisterPendingFile(folderFd_, name_);
            return true;
        }
        // O_EXCL makes an existing name fail with EEXIST, which only retries; any other failure
        // returns at once with errno left by openat.
        if (errno != EEXIST) return false;
    }
    return false;
}

bool TemporaryFile::RenameTo(const std::string& name)
{
    if (::renameat(folderFd_, name_, folderFd_, name.c_str()) != 0) return false;
    UnregisterPendingFile(slot_);
    slot_ = -1;
    // An empty name means nothing is left to delete, so a later Remove, as in the destructor,
    // leaves the renamed target alone.
    name_[0] = '\0';
    return true;
}

void TemporaryFile::Remove()
{
    fd_.Reset(-1);
    if (name_[0] != '\0') ::unlinkat(folderFd_, name_, 0);
    UnregisterPendingFile(slot_);
    slot_ = -1;
    name_[0] = '\0';
}

}  // namespace zv
