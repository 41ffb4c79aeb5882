// Reading a whole file, and replacing a file through a temporary file beside
// it so that a failed save never leaves a half-written file behind.
#include "io/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <streambuf>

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

// An output buffer over a file descriptor that remembers the first failed write.
class FdStreamBuf : public std::streambuf {
public:
    explicit FdStreamBuf(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
    bool Failed() const { return failed_; }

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
            if (!Flush() || !WriteAll(fd_, data, std::size_t(count))) {
                failed_ = true;
                return 0;
            }
            return count;
        }
        return std::streambuf::xsputn(data, count);
    }
    int sync() override { return Flush() ? 0 : -1; }

private:
    bool Flush()
    {
        if (failed_) return false;
        const std::size_t pending = std::size_t(pptr() - pbase());
        if (pending > 0 && !WriteAll(fd_, pbase(), pending)) failed_ = true;
        setp(buffer_, buffer_ + sizeof buffer_);
        return !failed_;
    }

    int fd_;
    bool failed_ = false;
    char buffer_[1 << 16];
};

// The temporary file: removed again unless it was renamed into place.
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty()) ::unlink(path_.c_str());
    }

    // Creates a new file with a unique name in directory; false when none can be created.
    bool Create(const std::string& directory, const std::string& baseName, mode_t mode)
    {
        std::random_device device;
        std::mt19937_64 random((std::uint64_t(device()) << 32) ^ device() ^ std::uint64_t(::getpid()));
        for (int attempt = 0; attempt < 100; ++attempt) {
            char suffix[20];
            std::snprintf(suffix, sizeof suffix, "%012llx", static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
            std::string candidate = directory + "." + baseName + "." + suffix + ".tmp";
            const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd >= 0) {
                fd_ = fd;
                path_ = std::move(candidate);
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }
    int Fd() const { return fd_; }
    bool Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    bool RenameTo(const std::string& target)
    {
        if (::rename(path_.c_str(), target.c_str()) != 0) return false;
        path_.clear();
        return true;
    }

private:
    int fd_ = -1;
    std::string path_;
};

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

}  // namespace

std::string ReadWholeFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FileError("Cannot open file " + path);
    struct stat info;
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        throw FileError("Cannot open file " + path);
    }
    std::string content;
    if (S_ISREG(info.st_mode) && info.st_size > 0) content.reserve(std::size_t(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            throw FileError("Stream read error");
        }
        content.append(buffer, std::size_t(count));
    }
    ::close(fd);
    return content;
}

void SaveFileAtomically(const std::string& path, const std::function<void(std::ostream& out)>& write)
{
    const std::string target = ResolveTarget(path);
    const std::size_t slash = target.find_last_of('/');
    const std::string directory = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string baseName = slash == std::string::npos ? target : target.substr(slash + 1);
    if (baseName.empty()) throw FileError("Cannot create file " + path);

    // A file being replaced keeps its permissions; a read-only one is refused
    // as it would be by writing into it.
    struct stat existing;
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && (S_ISDIR(existing.st_mode) || ::access(target.c_str(), W_OK) != 0))
        throw FileError("Cannot create file " + path);

    TemporaryFile temporary;
    // A new file gets the usual permissions that the umask leaves of 0666.
    if (!temporary.Create(directory, baseName, 0666)) throw FileError("Cannot create file " + path);
    if (exists) ::fchmod(temporary.Fd(), existing.st_mode & 07777);

    {
        FdStreamBuf buffer(temporary.Fd());
        std::ostream out(&buffer);
        write(out);  // an exception from the writer removes the temporary file
        out.flush();
        if (buffer.Failed() || !out) throw FileError("Stream write error");
    }
    if (::fsync(temporary.Fd()) != 0 && errno != EINVAL && errno != EROFS) throw FileError("Stream write error");
    if (!temporary.Close()) throw FileError("Stream write error");
    if (!temporary.RenameTo(target)) throw FileError("Cannot create file " + path);
}

void SaveFileAtomically(const std::string& path, const std::string& bytes)
{
    SaveFileAtomically(path, [&bytes](std::ostream& out) { out.write(bytes.data(), std::streamsize(bytes.size())); });
}

}  // namespace zv
