// Where a save really goes. A name that stands for an open descriptor
// (/dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N) is written through
// that descriptor, whatever lies behind it; any other name is followed
// through its symbolic links to the file at the end of the chain, which need
// not exist yet (a dangling link creates the file it points to).
#pragma once

#include <string>

namespace zv {

struct SaveTarget {
    int descriptor = -1;  // 0 or more: write through this descriptor
    std::string file;     // otherwise: the file to create or replace
    int error = 0;        // the chain of links cannot be followed (ELOOP)
};

SaveTarget ResolveSaveTarget(const std::string& path);

// The descriptor that path names by itself, or -1: /dev/stdin, /dev/stdout,
// /dev/stderr, /dev/fd/N, /proc/self/fd/N, /proc/thread-self/fd/N and
// /proc/<this process>/fd/N, also with repeated or "." components.
int DescriptorNamedBy(const std::string& path);

}  // namespace zv
