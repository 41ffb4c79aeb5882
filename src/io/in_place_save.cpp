#include "io/in_place_save.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "io/descriptor_writer.h"
#include "io/file_messages.h"

namespace zv {
namespace {

// Errors that mean there is no room; another place may have some.
bool IsLackOfRoom(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

// Where content waits until it is complete, in unnamed files that vanish
// with the process whatever ends it: beside the target, in the temporary
// folder, and last in memory (the empty name).
std::vector<std::string> StagingPlaces(const std::string& folder)
{
    const char* temporary = std::getenv("TMPDIR");
    return {folder.empty() ? std::string(".") : folder, temporary && temporary[0] == '/' ? temporary : "/tmp",
            std::string()};
}

// An unnamed file for reading and writing; -1 (errno set) when none can be made.
int OpenUnnamedFile(const std::string& place)
{
    if (place.empty()) return ::memfd_create("zirivorividerad", MFD_CLOEXEC);
    return ::open(place.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
}

// Runs fill into an unnamed file of the first place that has room; the
// descriptor, or -1 with the error number in error.
template <class Fill>
int Stage(const std::string& folder, Fill&& fill, int& error)
{
    error = ENOSPC;
    for (const std::string& place : StagingPlaces(folder)) {
        Descriptor staged(OpenUnnamedFile(place));
        if (staged.Get() < 0) continue;
        error = fill(staged.Get());
        if (error == 0) {
            const int fd = staged.Get();
            staged.Release();
            return fd;
        }
        if (!IsLackOfRoom(error)) return -1;
    }
    return -1;
}

}  // namespace

int OverwriteKeepingOldContent(int target, int content, const std::string& stagingFolder, Reservation reservation)
{
    struct stat old;
    struct stat now;
    if (::fstat(target, &old) != 0 || ::fstat(content, &now) != 0) return errno;
    const off_t oldSize = old.st_size;
    const off_t newSize = now.st_size;

    // Room for every new byte, holes of the old file included, before any is written.
    bool reserved = false;
    if (reservation == Reservation::Try) {
        const int error = newSize > 0 ? ::posix_fallocate(target, 0, newSize) : 0;
        if (IsLackOfRoom(error)) {
            (void)::ftruncate(target, oldSize);  // a partial reservation may have grown it
            return error;
        }
        reserved = error == 0;
    }
    Descriptor copy;
    if (!reserved) {
        int error = 0;
        const auto copyOldContent = [&](int fd) { return CopyFromStart(target, fd, oldSize) ? 0 : errno; };
        copy.Reset(Stage(stagingFolder, copyOldContent, error));
        // A file that may be written but not read cannot be copied.
        if (copy.Get() < 0) return error == EBADF ? EACCES : error;
    }

    if (CopyFromStart(content, target, newSize) && (newSize >= oldSize || ::ftruncate(target, newSize) == 0) &&
        SyncFile(target))
        return 0;
    const int error = errno;
    if (copy.Get() >= 0 && CopyFromStart(copy.Get(), target, oldSize) && ::ftruncate(target, oldSize) == 0)
        (void)SyncFile(target);
    return error;
}

void SaveInPlace(const std::string& path, const std::string& file, const std::function<void(std::ostream& out)>& write,
                 const SaveCancellation* cancel)
{
    Descriptor target(::open(file.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (target.Get() < 0 && errno == EACCES) target.Reset(::open(file.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (target.Get() < 0) throw FileError(CannotSaveMessage(path, errno));

    const std::size_t slash = file.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
    int error = 0;
    const auto makeNewContent = [&](int fd) { return RunWriter(fd, write, cancel); };
    const Descriptor content(Stage(folder, makeNewContent, error));
    if (content.Get() < 0) throw FileError(CannotSaveMessage(path, error));

    error = OverwriteKeepingOldContent(target.Get(), content.Get(), folder, Reservation::Try);
    if (error == 0 && !target.Close()) error = errno;
    if (error != 0) throw FileError(CannotSaveMessage(path, error));
}

}  // namespace zv
