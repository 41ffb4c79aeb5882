// Whether the desktop program may read and write its settings file: only a
// regular file of a sensible size is read (a FIFO would block the start, a
// huge file eat the memory), and the settings are never written through a
// symbolic link into another file.
#pragma once

#include <cstddef>
#include <string>

namespace zv {

// Far beyond the few lines the program keeps.
inline constexpr std::size_t kSettingsFileLimit = std::size_t(1) << 20;

struct SettingsFileAccess {
    bool read = true;
    bool write = true;
    // Why one of them is refused, in Czech ("" when both are allowed).
    std::string reason;
};

// A file that does not exist yet may be written.
SettingsFileAccess CheckSettingsFile(const std::string& path);

}  // namespace zv
