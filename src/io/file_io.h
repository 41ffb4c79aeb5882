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

// What a reader accepts: any file that can be read to its end (the command
// line reads pipes and /dev/stdin), or regular files only, so that a FIFO or
// a device named by a remembered path can never block the desktop program.
enum class FileKinds { Any, RegularOnly };

// The whole content of the file. Throws FileError with the Czech message of
// file_messages.h: the file cannot be opened or read (with the reason), is
// not a regular file (RegularOnly), or holds more than limit bytes.
std::string ReadWholeFile(const std::string& path, std::size_t limit = std::numeric_limits<std::size_t>::max(),
                          FileKinds kinds = FileKinds::Any);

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
// A name that stands for a descriptor (/dev/stdout, /dev/fd/N …) is written
// through it from its current position, never replaced. Otherwise symbolic
// links are followed to the file at their end, which a dangling link
// creates; the links stay as they are. A regular file is replaced through a
// temporary file beside it, renamed over it only when everything was written
// and synced (the folder is synced after the rename); the new file keeps the
// owner, group and mode of the old one. Where no temporary file can be made,
// or the owner cannot be kept, the existing file is written in place without
// ever losing its old bytes (in_place_save.h). A device or a FIFO is written
// directly. A temporary file is removed when the writer throws, the save
// fails or is cancelled, or a signal ends the process.
//
// Throws FileError("Soubor <path> nelze uložit: <reason>") when the file
// cannot be created or written, SaveCancelled when cancel was requested.
void SaveFileAtomically(const std::string& path, const std::function<void(std::ostream& out)>& write,
                        const SaveCancellation* cancel = nullptr);

// Convenience for contents already in memory.
void SaveFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace zv
