/*
 * Buffers a save's output in a 64 KiB stream buffer and sends it to a descriptor through WriteAll,
 * which retries interrupted calls. RunWriter lets the writer run to completion or failure, then
 * turns the buffer's recorded cancellation or error number into SaveCancelled or a return value.
 * Descriptor owns one descriptor. CopyFromStart copies by position with pread and pwrite, so
 * neither file offset is used or moved.
 */
#include "io/descriptor_writer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <streambuf>
#include <vector>

namespace zv {
namespace {

// An output buffer over a file descriptor. The first failed write, or a
// requested cancellation, makes every further output fail, so the stream
// (which throws on failure) stops the writer at once.
class FdStreamBuf : public std::streambuf {
public:
    FdStreamBuf(int fd, const SaveCancellation* cancel) : fd_(fd), cancel_(cancel)
    {
        setp(buffer_, buffer_ + sizeof buffer_);
    }
    int Error() const { return error_; }
    bool Cancelled() const { return cancelled_; }

protected:
    // Called when the buffer is full: it is emptied first, then ch goes into the fresh buffer.
    // Returning eof makes the stream set badbit, which throws ios::failure because RunWriter
    // enables that exception.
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
            // The buffered bytes are flushed first so that they land before data in the file. A
            // return of 0 tells the stream that nothing was written.
            if (!Flush() || !Write(data, std::size_t(count))) return 0;
            return count;
        }
        return std::streambuf::xsputn(data, count);
    }
    int sync() override { return Flush() ? 0 : -1; }

private:
    bool Write(const char* data, std::size_t size)
    {
        // Cancellation is seen only here, once per full buffer or large piece. Once it is set, or
        // once an error is recorded, no further byte reaches the descriptor.
        if (cancel_ && cancel_->Requested()) cancelled_ = true;
        if (!cancelled_ && error_ == 0 && !WriteAll(fd_, data, size)) error_ = errno;
        return !cancelled_ && error_ == 0;
    }
    bool Flush()
    {
        const std::size_t pending = std::size_t(pptr() - pbase());
        const bool ok = Write(pbase(), pending);
        // The buffer is reset even after a failure, so the stream always has room, and Write
        // discards anything further.
        setp(buffer_, buffer_ + sizeof buffer_);
        return ok;
    }

    int fd_;
    const SaveCancellation* cancel_;
    int error_ = 0;
    bool cancelled_ = false;
    char buffer_[1 << 16];
};

}  // namespace

bool WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            // A signal interrupting the call retries it; a short write advances data and loops for
            // the rest.
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= std::size_t(written);
    }
    return true;
}

// EINVAL and EROFS are the results fsync gives for descriptors that cannot be synced, so they
// count as success.
bool SyncFile(int fd) { return ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS; }

int RunWriter(int fd, const std::function<void(std::ostream& out)>& write, const SaveCancellation* cancel)
{
    FdStreamBuf buffer(fd, cancel);
    std::ostream out(&buffer);
    out.exceptions(std::ios::badbit);
    try {
        write(out);
        out.flush();
    } catch (const std::ios::failure&) {
        // A stream failure that the buffer did not cause is not explained by it and passes on to
        // the caller.
        if (!buffer.Cancelled() && buffer.Error() == 0) throw;
    }
    if (buffer.Cancelled()) throw SaveCancelled();
    if (buffer.Error() != 0) return buffer.Error();
    // No write failed, but the stream still ended bad, so EIO stands for the failure.
    return out ? 0 : EIO;
}

Descriptor::~Descriptor() { Reset(-1); }

void Descriptor::Reset(int fd)
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}

bool Descriptor::Close()
{
    const int fd = fd_;
    fd_ = -1;
    // Ownership is dropped before closing, so the destructor never closes the same number again.
    return fd < 0 || ::close(fd) == 0;
}

bool CopyFromStart(int from, int to, off_t size)
{
    std::vector<char> buffer(std::size_t(1) << 20);
    for (off_t offset = 0; offset < size;) {
        // Copies in pieces of at most 1 MiB; for example, 2.5 MiB is read as 1 MiB, 1 MiB and 0.5
        // MiB.
        const std::size_t want = std::size_t(std::min<off_t>(size - offset, off_t(buffer.size())));
        const ssize_t count = ::pread(from, buffer.data(), want, offset);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            // Reaching the end early sets no errno, so EIO is set for the caller.
            if (count == 0) errno = EIO;  // shorter than it was
            return false;
        }
        for (ssize_t done = 0; done < count;) {
            const ssize_t written = ::pwrite(to, buffer.data() + done, std::size_t(count - done), offset + done);
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) return false;
            done += written;
        }
        offset += count;
    }
    return true;
}

}  // namespace zv
