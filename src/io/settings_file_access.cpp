/*
 * Decides from the path's metadata, before anything opens it, what may be done: an unreadable or
 * missing path allows both reading and writing, a non-regular or oversized target refuses both,
 * and a link allows only reading.
 */
#include "io/settings_file_access.h"

#include <sys/stat.h>

namespace zv {
namespace {

SettingsFileAccess Refused(bool read, const std::string& reason)
{
    SettingsFileAccess access;
    access.read = read;
    access.write = false;
    access.reason = reason;
    return access;
}

}  // namespace

SettingsFileAccess CheckSettingsFile(const std::string& path)
{
    struct stat link;
    // What cannot be looked at is left to the settings class, which keeps its defaults.
    if (::lstat(path.c_str(), &link) != 0) return {};
    // A path that is not a link is judged by its own lstat result.
    struct stat file = link;
    const bool isLink = S_ISLNK(link.st_mode);
    if (isLink && ::stat(path.c_str(), &file) != 0) return Refused(true, "je symbolický odkaz; nastavení se neuloží");
    if (!S_ISREG(file.st_mode)) return Refused(false, "není obyčejný soubor; nastavení se nenačte ani neuloží");
    if (std::size_t(file.st_size) > kSettingsFileLimit)
        return Refused(false, "je větší než 1 MiB; nastavení se nenačte ani neuloží");
    // This comes after the size check, so a link to a huge file refuses reading too.
    if (isLink) return Refused(true, "je symbolický odkaz; nastavení se neuloží");
    return {};
}

}  // namespace zv
