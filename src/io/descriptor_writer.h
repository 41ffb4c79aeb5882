// Runs a save's writer into an open file descriptor through a large buffer,
// and the small system calls every kind of save needs.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <ostream>

#include "io/file_io.h"

namespace zv {

// Writes all of data to fd; false (errno set) on any error.
bool WriteAll(int fd, const char* data, std::size_t size);

// Syncs fd; devices and pipes that cannot be synced count as done. False
// (errno set) when the data may not have reached the disk.
bool SyncFile(int fd);

// Runs write into fd. Returns 0, or the error number of the write that
// failed; throws SaveCancelled once cancel was requested. What the writer
// throws passes through.
int RunWriter(int fd, const std::function<void(std::ostream& out)>& write, const SaveCancellation* cancel);

// Owns a descriptor and closes it.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();
    int Get() const { return fd_; }
    // Closes the old descriptor and owns fd instead.
    void Reset(int fd);
    // Gives the descriptor up without closing it.
    void Release() { fd_ = -1; }
    // Closes the descriptor now; false (errno set) when closing reported an
    // error, which for a file written means the data may be lost.
    bool Close();

private:
    int fd_;
};

// Copies size bytes from the start of one file to the start of the other;
// false (errno set) on any error.
bool CopyFromStart(int from, int to, off_t size);

}  // namespace zv
