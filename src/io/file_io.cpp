// Reading a whole file up to a limit, and saving a file so that a failed save
// never leaves a half-written file in place of the old one.
#include "io/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "io/descriptor_writer.h"
#include "io/file_messages.h"
#include "io/in_place_save.h"
#include "io/save_target.h"
#include "io/temporary_file.h"

namespace zv {
namespace {

[[noreturn]] void ThrowCannotSave(const std::string& path, int error)
{
    throw FileError(CannotSaveMessage(path, error));
}

// Runs write into fd and syncs it; every kind of save ends so.
void WriteAndSync(const std::string& path, int fd, const std::function<void(std::ostream& out)>& write,
                  const SaveCancellation* cancel)
{
    const int error = RunWriter(fd, write, cancel);
    if (error != 0) ThrowCannotSave(path, error);
    if (!SyncFile(fd)) ThrowCannotSave(path, errno);
}

// Writes from the descriptor's own position, without truncating or
// replacing anything: the shell's redirection decides what lies behind it.
void WriteThroughDescriptor(const std::string& path, int descriptor,
                            const std::function<void(std::ostream& out)>& write, const SaveCancellation* cancel)
{
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) ThrowCannotSave(path, EBADF);
    WriteAndSync(path, descriptor, write, cancel);
}

// A device or a FIFO: written, never replaced by a regular file.
void WriteIntoSpecialFile(const std::string& path, const std::string& file,
                          const std::function<void(std::ostream& out)>& write, const SaveCancellation* cancel)
{
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) ThrowCannotSave(path, errno);
    WriteAndSync(path, fd.Get(), write, cancel);
    if (!fd.Close()) ThrowCannotSave(path, errno);
}

// Gives the temporary file the owner, group and mode of the file it replaces.
bool TakeOverAttributes(int fd, const struct stat& existing)
{
    struct stat created;
    if (::fstat(fd, &created) != 0) return false;
    if ((created.st_uid != existing.st_uid || created.st_gid != existing.st_gid) &&
        ::fchown(fd, existing.st_uid, existing.st_gid) != 0)
        return false;
    // After fchown, which may clear the set-user-ID and set-group-ID bits.
    return ::fchmod(fd, existing.st_mode & 07777) == 0;
}

// Reads fd to its end, refusing more than limit bytes.
std::string ReadToEnd(int fd, const std::string& path, std::size_t limit, std::size_t expectedSize)
{
    std::string content;
    if (expectedSize > 0 && expectedSize <= limit) content.reserve(expectedSize);
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            throw FileError(CannotReadMessage(path, errno));
        }
        if (std::size_t(count) > limit - content.size()) throw FileError(TooLargeFileMessage(path));
        content.append(buffer, std::size_t(count));
    }
    return content;
}

}  // namespace

std::string ReadWholeFile(const std::string& path, std::size_t limit, FileKinds kinds)
{
    struct stat info;
    if (kinds == FileKinds::RegularOnly) {
        // Judged before opening: opening a FIFO waits for a writer.
        if (::stat(path.c_str(), &info) != 0) throw FileError(CannotOpenMessage(path, errno));
        if (S_ISDIR(info.st_mode)) throw FileError(CannotOpenMessage(path, EISDIR));
        if (!S_ISREG(info.st_mode)) throw FileError(NotRegularFileMessage(path));
    }
    // Non-blocking only where a FIFO may have been put in the file's place meanwhile.
    const int nonBlocking = kinds == FileKinds::RegularOnly ? O_NONBLOCK : 0;
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC | nonBlocking));
    if (fd.Get() < 0) throw FileError(CannotOpenMessage(path, errno));
    if (::fstat(fd.Get(), &info) != 0) throw FileError(CannotOpenMessage(path, errno));
    if (S_ISDIR(info.st_mode)) throw FileError(CannotOpenMessage(path, EISDIR));
    if (kinds == FileKinds::RegularOnly && !S_ISREG(info.st_mode)) throw FileError(NotRegularFileMessage(path));
    if (S_ISREG(info.st_mode) && std::size_t(info.st_size) > limit) throw FileError(TooLargeFileMessage(path));
    return ReadToEnd(fd.Get(), path, limit, S_ISREG(info.st_mode) ? std::size_t(info.st_size) : 0);
}

void SaveFileAtomically(const std::string& path, const std::function<void(std::ostream& out)>& write,
                        const SaveCancellation* cancel)
{
    const SaveTarget target = ResolveSaveTarget(path);
    if (target.error != 0) ThrowCannotSave(path, target.error);
    if (target.descriptor >= 0) return WriteThroughDescriptor(path, target.descriptor, write, cancel);

    struct stat existing;
    const bool exists = ::stat(target.file.c_str(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode)) ThrowCannotSave(path, EISDIR);
        if (!S_ISREG(existing.st_mode)) return WriteIntoSpecialFile(path, target.file, write, cancel);
        // A read-only file is refused, as it would be by writing into it.
        if (::access(target.file.c_str(), W_OK) != 0) ThrowCannotSave(path, errno);
    }
    const std::size_t slash = target.file.find_last_of('/');
    const std::string directory = slash == std::string::npos ? std::string() : target.file.substr(0, slash + 1);
    const std::string baseName = slash == std::string::npos ? target.file : target.file.substr(slash + 1);
    if (baseName.empty()) ThrowCannotSave(path, EISDIR);

    SaveFolder folder;
    TemporaryFile temporary;
    // A new file gets the usual permissions that the umask leaves of 0666.
    const bool created = folder.Open(directory) && temporary.Create(folder, 0666);
    const int createError = errno;
    if (!created || (exists && !TakeOverAttributes(temporary.Fd(), existing))) {
        temporary.Remove();
        // What a plain write can still do: write the existing file in place.
        if (exists) return SaveInPlace(path, target.file, write, cancel);
        ThrowCannotSave(path, createError);
    }

    WriteAndSync(path, temporary.Fd(), write, cancel);  // an exception removes the temporary file
    if (!temporary.Close()) ThrowCannotSave(path, errno);
    if (!temporary.RenameTo(baseName)) ThrowCannotSave(path, errno);
    if (!folder.Sync()) ThrowCannotSave(path, errno);
}

void SaveFileAtomically(const std::string& path, const std::string& bytes)
{
    SaveFileAtomically(path, [&bytes](std::ostream& out) { out.write(bytes.data(), std::streamsize(bytes.size())); });
}

}  // namespace zv
