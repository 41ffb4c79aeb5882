// How saving meets signals. While a save runs, its temporary file is
// registered here, and every signal that would end the process (and can be
// caught) first removes the registered files. The two signals a write raises
// instead of failing can be turned into write errors.
#pragma once

namespace zv {

// A pipe whose reader has gone (SIGPIPE) and a file beyond the size limit
// (SIGXFSZ) end the process by default. Both programs catch them with a
// handler that does nothing, so that the write fails with EPIPE or EFBIG and
// the save reports it and cleans up like any other failure. A caught signal,
// unlike an ignored one, is back at its default in a program started from
// here. A signal that the process ignores or handles itself keeps that.
void TurnWriteSignalsIntoErrors();

// Registers the file name in the folder open as folderFd and installs the
// handlers; returns the slot to unregister, or -1 when every slot is taken
// (that file is then not removed on a signal). name is at most 31 bytes.
int RegisterPendingFile(int folderFd, const char* name);
void UnregisterPendingFile(int slot);

}  // namespace zv
