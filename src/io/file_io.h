// Whole-file reading and crash-safe replacing of files.
#pragma once

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace zv {

// An error that escapes a command and is shown by the general error handler.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws FileError("Cannot open file <path>").
std::string ReadWholeFile(const std::string& path);

// Writes through a temporary file beside path and renames it over path only
// when everything was written. Throws FileError("Cannot create file <path>")
// when the file cannot be created, FileError("Stream write error") when a
// write fails; the old file is then left untouched.
void SaveFileAtomically(const std::string& path, const std::function<void(std::ostream& out)>& write);

// Convenience for contents already in memory.
void SaveFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace zv
