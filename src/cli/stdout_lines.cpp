/*
 * Buffers lines and writes them to standard output a mebibyte at a time or on Flush; lines are
 * still counted after a failed write.
 */
#include "cli/stdout_lines.h"

#include <cerrno>
#include <cstdio>

namespace zv {

namespace {
constexpr std::size_t kPiece = std::size_t(1) << 20;
}

void StdoutLines::Add(std::string_view line)
{
    ++lineCount_;
    if (error_ != 0) return;  // nobody reads any more: no need to collect
    buffer_.append(line);
    buffer_ += '\n';
    if (buffer_.size() >= kPiece) Flush();
}

void StdoutLines::Flush()
{
    if (error_ == 0 && !buffer_.empty()) {
        // errno is cleared first, so a failure that sets no errno is still recorded, as EIO.
        errno = 0;
        if (std::fwrite(buffer_.data(), 1, buffer_.size(), stdout) != buffer_.size() || std::fflush(stdout) != 0)
            error_ = errno != 0 ? errno : EIO;
    }
    buffer_.clear();
}

}  // namespace zv
