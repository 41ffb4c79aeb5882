/*
 * Turns system error numbers into Czech reasons and builds the messages that FileError carries.
 * Each message names the file and the failed action, followed by the reason from FailureReason.
 */
#include "io/file_messages.h"

#include <cerrno>
#include <cstring>

namespace zv {

std::string FailureReason(int error)
{
    switch (error) {
    case ENOSPC: return "na disku není místo";
    case EDQUOT: return "byla překročena disková kvóta";
    case EACCES:
    // Some numbers share one text (EACCES and EPERM, EMFILE and ENFILE, ENXIO and ENODEV), so the
    // user cannot tell them apart.
    case EPERM: return "přístup byl odepřen";
    case EROFS: return "systém souborů je jen pro čtení";
    case ENOENT: return "soubor nebo složka neexistuje";
    case EISDIR: return "je to složka";
    case EIO: return "chyba vstupu/výstupu";
    case ENOTDIR: return "část cesty není složka";
    case ENAMETOOLONG: return "název je příliš dlouhý";
    case ELOOP: return "příliš mnoho symbolických odkazů";
    case EFBIG: return "soubor by překročil největší dovolenou velikost";
    case EPIPE: return "čtenář roury skončil";
    case EBADF: return "popisovač souboru není otevřen pro tuto činnost";
    case ENOMEM: return "nedostatek paměti";
    case EMFILE:
    case ENFILE: return "příliš mnoho otevřených souborů";
    case ETXTBSY: return "soubor je právě spuštěný program";
    case EBUSY: return "zařízení je zaneprázdněno";
    case ENXIO:
    case ENODEV: return "zařízení neexistuje nebo nemá čtenáře";
    case EEXIST: return "soubor již existuje";
    case EINVAL: return "neplatná operace pro tento soubor";
    case EAGAIN: return "prostředek je dočasně nedostupný";
    case EINTR: return "přerušeno signálem";
    case ESTALE: return "síťový soubor už neplatí";
    case ENOTCONN:
    case ECONNRESET: return "spojení bylo přerušeno";
    case ETIMEDOUT: return "vypršel časový limit";
    case EOVERFLOW: return "soubor je pro tento systém příliš velký";
    // Any other number falls back to strerror, whose text is in whatever language the C library
    // picks, not necessarily Czech.
    default: return std::strerror(error);
    }
}

std::string CannotSaveMessage(const std::string& path, int error)
{
    // For example, CannotSaveMessage("a.txt", ENOSPC) gives "Soubor a.txt nelze uložit: na disku
    // není místo".
    return "Soubor " + path + " nelze uložit: " + FailureReason(error);
}

std::string CannotOpenMessage(const std::string& path, int error)
{
    return "Soubor " + path + " nelze otevřít: " + FailureReason(error);
}

std::string CannotReadMessage(const std::string& path, int error)
{
    return "Soubor " + path + " nelze přečíst: " + FailureReason(error);
}

std::string NotRegularFileMessage(const std::string& path) { return "Soubor " + path + " není obyčejný soubor"; }

// Unlike the other messages, this one puts the path after the colon and gives no reason.
std::string TooLargeFileMessage(const std::string& path) { return "Soubor je příliš velký: " + path; }

}  // namespace zv
