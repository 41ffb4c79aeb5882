#include "cli/stdout_lines.h"

#include <cstdio>

namespace zv {

namespace {
constexpr std::size_t kPiece = std::size_t(1) << 20;
}

void StdoutLines::Add(std::string_view line)
{
    buffer_.append(line);
    buffer_ += '\n';
    ++lineCount_;
    if (buffer_.size() >= kPiece) Flush();
}

void StdoutLines::Flush()
{
    if (!buffer_.empty()) std::fwrite(buffer_.data(), 1, buffer_.size(), stdout);
    buffer_.clear();
    std::fflush(stdout);
}

}  // namespace zv
