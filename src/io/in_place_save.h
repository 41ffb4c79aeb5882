// Saving into an existing regular file that cannot be replaced through a
// temporary file (another user's file, a folder where no file can be made),
// so that a failure still leaves the old bytes: the new content is made in
// full first, then the file gets room for it before an old byte is
// overwritten; where no room can be reserved, a copy of the old bytes is
// kept and written back after a failure.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "io/file_io.h"

namespace zv {

// Saves what write produces into the existing regular file (path is the name
// for messages). Throws FileError(CannotSaveMessage(path, …)) with the old
// content in place, SaveCancelled while the content is being made.
void SaveInPlace(const std::string& path, const std::string& file, const std::function<void(std::ostream& out)>& write,
                 const SaveCancellation* cancel);

enum class Reservation { Try, Skip };

// Overwrites target (open for writing, and for reading where it can be) with
// the whole content of the file content. Returns 0, or the error number with
// the old content restored. stagingFolder is where a copy of the old content
// is kept (beside the target where it can be). Skip stands for a file system
// that cannot reserve room.
int OverwriteKeepingOldContent(int target, int content, const std::string& stagingFolder, Reservation reservation);

}  // namespace zv
