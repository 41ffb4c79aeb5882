// The Czech messages of failed file operations, each naming the file and the
// reason, shared by the desktop program and the command line.
#pragma once

#include <string>

namespace zv {

// The reason for a system error number, in Czech for the common causes (no
// space, no permission, read-only file system, not found, a folder, quota,
// input/output error and others); the system's own text otherwise.
std::string FailureReason(int error);

// "Soubor <path> nelze uložit: <reason>"
std::string CannotSaveMessage(const std::string& path, int error);
// "Soubor <path> nelze otevřít: <reason>"
std::string CannotOpenMessage(const std::string& path, int error);
// "Soubor <path> nelze přečíst: <reason>"
std::string CannotReadMessage(const std::string& path, int error);
// "Soubor <path> není obyčejný soubor"
std::string NotRegularFileMessage(const std::string& path);
// "Soubor je příliš velký: <path>"
std::string TooLargeFileMessage(const std::string& path);

}  // namespace zv
