// Whole-file reading with a size limit, and replacing files so that a failed
// or interrupted save never destroys the old file.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

namespace zv {

// An error that escapes a command and is shown by the general error handler.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The size above which an input file (a compound list, a typed matrix) is
// refused: far beyond any real one, small enough that /dev/zero or an endless
// pipe cannot eat the memory.
inline constexpr std::size_t kInputFileLimit = std::size_t(16) << 20;

// Throws FileError("Cannot open file <path>"), or FileError("Soubor je příliš
// velký: <path>") as soon as more than limit bytes have been read.
std::string ReadWholeFile(const std::string& path, std::size_t limit = std::numeric_limits<std::size_t>::max());

// Set from anywhere (another thread, a Cancel button) to stop a save that is
// running; the save then throws SaveCancelled.
class SaveCancellation {
public:
    void Request() { requested_.store(true); }
    bool Requested() const { return requested_.load(); }

private:
    std::atomic<bool> requested_{false};
};

// Thrown out of a save that was cancelled; no error for the user. A file that
// was being replaced through a temporary file is left as it was.
class SaveCancelled : public std::runtime_error {
public:
    SaveCancelled() : std::runtime_error("Ukládání bylo zrušeno") {}
};

// Saves what write puts into its stream to path, creating or replacing it.
//
// A regular file is replaced through a temporary file beside it, renamed over
// it only when everything was written and synced (the folder is synced after
// the rename); the new file keeps the owner, group and mode of the old one, a
// symbolic link keeps pointing at its target. Where no temporary file can be
// made, or the owner cannot be kept, an existing writable file is written in
// place, as a plain write would. A target that exists and is not a regular
// file (a device, a FIFO) is written directly. A temporary file is removed
// when the writer throws, the save is cancelled, or SIGINT, SIGTERM or SIGHUP
// ends the process; a file written in place keeps what was written before a
// failure or a cancellation.
//
// Throws FileError("Cannot create file <path>") when the file cannot be
// created or opened, FileError("Stream write error") when a write or sync
// fails, SaveCancelled when cancel was requested.
void SaveFileAtomically(const std::string& path, const std::function<void(std::ostream& out)>& write,
                        const SaveCancellation* cancel = nullptr);

// Convenience for contents already in memory.
void SaveFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace zv
