// The results text on standard output: UTF-8 lines ended by LF, written in
// large pieces. The first failed write is remembered and ends the writing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zv {

class StdoutLines {
public:
    StdoutLines() = default;
    StdoutLines(const StdoutLines&) = delete;
    StdoutLines& operator=(const StdoutLines&) = delete;
    ~StdoutLines() { Flush(); }

    void Add(std::string_view line);
    void Flush();
    std::int64_t LineCount() const { return lineCount_; }
    // The error number of the first write that failed, or 0.
    int Error() const { return error_; }

private:
    std::string buffer_;
    std::int64_t lineCount_ = 0;
    int error_ = 0;
};

}  // namespace zv
