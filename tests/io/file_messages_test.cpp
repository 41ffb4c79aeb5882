// The messages of failed file operations: one line each, the file and the
// reason, in Czech for the common causes.
#include "io/file_messages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace zv {
namespace {

TEST(FileMessagesTest, CommonReasonsAreCzech)
{
    const struct {
        int error;
        const char* reason;
    } cases[] = {
        {ENOSPC, "na disku není místo"},
        {EACCES, "přístup byl odepřen"},
        {EPERM, "přístup byl odepřen"},
        {EROFS, "systém souborů je jen pro čtení"},
        {ENOENT, "soubor nebo složka neexistuje"},
        {EISDIR, "je to složka"},
        {EDQUOT, "byla překročena disková kvóta"},
        {EIO, "chyba vstupu/výstupu"},
        {EFBIG, "soubor by překročil největší dovolenou velikost"},
        {EPIPE, "čtenář roury skončil"},
    };
    for (const auto& c : cases) EXPECT_EQ(FailureReason(c.error), c.reason) << c.error;
    // Others keep the system's own text.
    EXPECT_EQ(FailureReason(EXDEV), std::strerror(EXDEV));
}

}  // namespace
}  // namespace zv
