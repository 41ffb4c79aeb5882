// The temporary file a save writes before it renames it over the target: a
// short unique name in the target's folder, removed again unless it was
// renamed into place, also when a signal ends the process.
#pragma once

#include <sys/types.h>

#include <string>

#include "io/descriptor_writer.h"

namespace zv {

// The folder of a file being saved, open for creating, renaming and syncing
// by name relative to it, so that long paths do not matter.
class SaveFolder {
public:
    // False when the folder cannot be opened at all.
    bool Open(const std::string& path);
    int Fd() const { return fd_.Get(); }
    // Makes a finished rename survive a power cut; true when done or when the
    // folder cannot be synced on this file system (or was opened without read
    // access).
    bool Sync() const;

private:
    Descriptor fd_;
    bool syncable_ = false;
};

class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() { Remove(); }

    // Creates a new file with a unique name in folder; false (errno set) when
    // none can be created.
    bool Create(const SaveFolder& folder, mode_t mode);
    int Fd() const { return fd_.Get(); }
    // Closes the file; false when closing reported an error.
    bool Close() { return fd_.Close(); }
    // Renames the file over name in the folder; false (the file still there) on failure.
    bool RenameTo(const std::string& name);
    // Closes and deletes the file if it is still there.
    void Remove();

private:
    int folderFd_ = -1;
    Descriptor fd_;
    int slot_ = -1;  // the entry that removes the file when a signal ends the process
    char name_[32] = {};
};

}  // namespace zv
