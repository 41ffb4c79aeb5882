// Reading a whole file up to a limit, and saving a file so that a failed save
// never leaves a half-written file in place of the old one.
#include "io/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <streambuf>

#include "io/temporary_file.h"

namespace zv {
namespace {

// Writes all of data to fd; false on any error.
bool WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= std::size_t(written);
    }
    return true;
}

// An output buffer over a file descriptor. The first failed write, or a
// requested cancellation, makes every further output fail, so the stream
// (which throws on failure) stops the writer at once.
class FdStreamBuf : public std::streambuf {
public:
    FdStreamBuf(int fd, const SaveCancellation* cancel) : fd_(fd), cancel_(cancel)
    {
        setp(buffer_, buffer_ + sizeof buffer_);
    }
    bool Failed() const { return failed_; }
    bool Cancelled() const { return cancelled_; }

protected:
    int_type overflow(int_type ch) override
    {
        if (!Flush()) return traits_type::eof();
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }
    std::streamsize xsputn(const char* data, std::streamsize count) override
    {
        // Large pieces go straight to the file instead of through the buffer.
        if (count >= std::streamsize(sizeof buffer_)) {
            if (!Flush() || !Write(data, std::size_t(count))) return 0;
            return count;
        }
        return std::streambuf::xsputn(data, count);
    }
    int sync() override { return Flush() ? 0 : -1; }

private:
    bool Write(const char* data, std::size_t size)
    {
        if (cancel_ && cancel_->Requested()) cancelled_ = true;
        if (!cancelled_ && !failed_ && !WriteAll(fd_, data, size)) failed_ = true;
        return !cancelled_ && !failed_;
    }
    bool Flush()
    {
        const std::size_t pending = std::size_t(pptr() - pbase());
        const bool ok = Write(pbase(), pending);
        setp(buffer_, buffer_ + sizeof buffer_);
        return ok;
    }

    int fd_;
    const SaveCancellation* cancel_;
    bool failed_ = false;
    bool cancelled_ = false;
    char buffer_[1 << 16];
};

// Runs the writer into fd and flushes; throws what the save reports.
void WriteContent(int fd, const std::function<void(std::ostream& out)>& write, const SaveCancellation* cancel)
{
    FdStreamBuf buffer(fd, cancel);
    std::ostream out(&buffer);
    out.exceptions(std::ios::badbit);
    try {
        write(out);
        out.flush();
    } catch (const std::ios::failure&) {
        if (!buffer.Cancelled() && !buffer.Failed()) throw;
    }
    if (buffer.Cancelled()) throw SaveCancelled();
    if (buffer.Failed() || !out) throw FileError("Stream write error");
}

// Devices and pipes may not support syncing; that is no failure.
bool SyncFile(int fd) { return ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS; }

// Writes into the existing file itself: a device or FIFO, or a regular file
// that cannot be replaced through a temporary file.
void WriteInPlace(const std::string& path, const std::string& target, bool truncate,
                  const std::function<void(std::ostream& out)>& write, const SaveCancellation* cancel)
{
    const int fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (truncate ? O_TRUNC : 0));
    if (fd < 0) throw FileError("Cannot create file " + path);
    try {
        WriteContent(fd, write, cancel);
        if (!SyncFile(fd)) throw FileError("Stream write error");
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0) throw FileError("Stream write error");
}

// The file that a save really replaces: the target of a symbolic link, so
// that the link itself survives.
std::string ResolveTarget(const std::string& path)
{
    struct stat info;
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            std::string target = resolved;
            std::free(resolved);
            return target;
        }
    }
    return path;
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

}  // namespace

std::string ReadWholeFile(const std::string& path, std::size_t limit)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw FileError("Cannot open file " + path);
    struct stat info;
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        throw FileError("Cannot open file " + path);
    }
    std::string content;
    if (S_ISREG(info.st_mode) && info.st_size > 0 && std::size_t(info.st_size) <= limit)
        content.reserve(std::size_t(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            throw FileError("Stream read error");
        }
        if (std::size_t(count) > limit - content.size()) {
            ::close(fd);
            throw FileError("Soubor je příliš velký: " + path);
        }
        content.append(buffer, std::size_t(count));
    }
    ::close(fd);
    return content;
}

void SaveFileAtomically(const std::string& path, const std::function<void(std::ostream& out)>& write,
                        const SaveCancellation* cancel)
{
    struct stat existing;
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode)) throw FileError("Cannot create file " + path);
        // A device or a FIFO is written, never replaced by a regular file;
        // through the name given, so that /dev/stdout reaches its pipe.
        if (!S_ISREG(existing.st_mode)) return WriteInPlace(path, path, false, write, cancel);
    }

    const std::string target = ResolveTarget(path);
    const std::size_t slash = target.find_last_of('/');
    const std::string directory = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string baseName = slash == std::string::npos ? target : target.substr(slash + 1);
    if (baseName.empty()) throw FileError("Cannot create file " + path);
    // A read-only file is refused, as it would be by writing into it.
    if (exists && ::access(target.c_str(), W_OK) != 0) throw FileError("Cannot create file " + path);

    SaveFolder folder;
    TemporaryFile temporary;
    // A new file gets the usual permissions that the umask leaves of 0666.
    const bool created = folder.Open(directory) && temporary.Create(folder, 0666);
    if (!created || (exists && !TakeOverAttributes(temporary.Fd(), existing))) {
        temporary.Remove();
        // What a plain write can still do: write the existing file in place.
        if (exists) return WriteInPlace(path, target, true, write, cancel);
        throw FileError("Cannot create file " + path);
    }

    WriteContent(temporary.Fd(), write, cancel);  // an exception removes the temporary file
    if (!SyncFile(temporary.Fd())) throw FileError("Stream write error");
    if (!temporary.Close()) throw FileError("Stream write error");
    if (!temporary.RenameTo(baseName)) throw FileError("Cannot create file " + path);
    if (!folder.Sync()) throw FileError("Stream write error");
}

void SaveFileAtomically(const std::string& path, const std::string& bytes)
{
    SaveFileAtomically(path, [&bytes](std::ostream& out) { out.write(bytes.data(), std::streamsize(bytes.size())); });
}

}  // namespace zv
