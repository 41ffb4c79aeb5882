// Saving in place, where a file cannot be replaced through a temporary file:
// a full disk or the file size limit must leave the old bytes, whether the
// file system reserves room for the new content or the old bytes are copied
// and written back.
#include "io/in_place_save.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>

#include "io/descriptor_writer.h"
#include "io_test_support.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// A file size limit for as long as it lives; the signal of a write beyond
// it is ignored, so the write fails with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

class InPlaceSaveTest : public test::ScratchFolder {
protected:
    InPlaceSaveTest() : ScratchFolder("zv_in_place_") {}
    void TearDown() override
    {
        if (mounted_) ::umount2(Path("disk").c_str(), MNT_DETACH);
        ScratchFolder::TearDown();
    }

    // A small file system of its own; false where the machine gives none.
    bool MountSmallDisk(const char* size)
    {
        fs::create_directory(Path("disk"));
        mounted_ = ::mount("tmpfs", Path("disk").c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) == 0;
        return mounted_;
    }

    // A file of the ordinary user in a folder where that user cannot create
    // files: saving it must write in place.
    std::string LockedFile(const std::string& folder, const std::string& content)
    {
        fs::create_directories(Path(folder));
        const std::string file = Path(folder + "/old.txt");
        Write(file, content);
        if (::geteuid() == 0) {
            EXPECT_EQ(::chown(file.c_str(), test::kOrdinaryUser, test::kOrdinaryUser), 0);
            fs::permissions(Path(folder), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                              fs::perms::others_read | fs::perms::others_exec);
        } else {
            fs::permissions(Path(folder), fs::perms::owner_read | fs::perms::owner_exec);
        }
        return file;
    }

    // Fills the file system of folder until no byte more fits.
    static void FillUp(const std::string& file)
    {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, "f", 1) > 0) {
        }
        ::close(fd);
    }

    static std::string Read(const std::string& path) { return ReadWholeFile(path); }

    bool mounted_ = false;
};

TEST_F(InPlaceSaveTest, AFullDiskLeavesTheOldBytes)
{
    if (::geteuid() != 0 || !MountSmallDisk("64k")) GTEST_SKIP() << "no small tmpfs can be mounted here (needs root)";
    const std::string old(8000, 'o');
    const std::string file = LockedFile("disk/locked", old);
    FillUp(Path("disk/filler"));

    const std::string noRoom = "Soubor " + file + " nelze uložit: na disku není místo";
    EXPECT_TRUE(test::AsOrdinaryUser([&] {
        return ErrorOf([&] { SaveFileAtomically(file, std::string(30000, 'n')); }) == noRoom && Read(file) == old;
    }));
    EXPECT_TRUE(Read(file) == old);
    EXPECT_EQ(Entries("disk/locked"), std::vector<std::string>{"old.txt"});

    // What fits into the old file's room is saved on the full disk too.
    EXPECT_TRUE(test::AsOrdinaryUser([&] {
        SaveFileAtomically(file, std::string("short"));
        return Read(file) == "short";
    }));
    fs::remove(Path("disk/filler"));
    EXPECT_TRUE(test::AsOrdinaryUser([&] {
        SaveFileAtomically(file, std::string(30000, 'n'));
        return Read(file) == std::string(30000, 'n');
    }));
}

TEST_F(InPlaceSaveTest, TheFileSizeLimitLeavesTheOldBytes)
{
    const std::string old(8000, 'o');
    const std::string file = LockedFile("locked", old);
    const std::string tooLarge = "Soubor " + file + " nelze uložit: soubor by překročil největší dovolenou velikost";
    EXPECT_TRUE(test::AsOrdinaryUser([&] {
        const FileSizeLimit limit(20000);
        return ErrorOf([&] { SaveFileAtomically(file, std::string(30000, 'n')); }) == tooLarge && Read(file) == old;
    }));
    EXPECT_TRUE(Read(file) == old);
    EXPECT_EQ(Entries("locked"), std::vector<std::string>{"old.txt"});
}

// A file system that cannot reserve room: the old bytes are copied first and
// written back when the new ones do not fit.
TEST_F(InPlaceSaveTest, WithoutReservingTheOldBytesAreWrittenBack)
{
    const std::string old(8000, 'o');
    const std::string file = Path("old.txt");
    for (Reservation reservation : {Reservation::Skip, Reservation::Try}) {
        for (std::size_t newSize : {std::size_t(100000), std::size_t(30)}) {
            SCOPED_TRACE(testing::Message() << (reservation == Reservation::Skip ? "skip " : "try ") << newSize);
            Write(file, old);
            const int content = ::memfd_create("content", 0);
            const std::string bytes(newSize, 'n');
            ASSERT_TRUE(WriteAll(content, bytes.data(), bytes.size()));
            const int target = ::open(file.c_str(), O_RDWR);
            int error = 0;
            {
                const FileSizeLimit limit(50000);
                error = OverwriteKeepingOldContent(target, content, dir_.string(), reservation);
            }
            ::close(target);
            ::close(content);
            EXPECT_EQ(error, newSize > 50000 ? EFBIG : 0);
            EXPECT_TRUE(Read(file) == (newSize > 50000 ? old : bytes));
        }
    }
}

}  // namespace
}  // namespace zv
