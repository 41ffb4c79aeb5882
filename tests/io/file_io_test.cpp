// Reading whole files and replacing files safely: a failed save must leave
// the old file as it was and no temporary file behind.
#include "io/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

namespace zv {
namespace {

namespace fs = std::filesystem;

class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("zv_file_io_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    std::string Path(const char* name) const { return (dir_ / name).string(); }
    static void Write(const std::string& path, const std::string& content)
    {
        std::ofstream(path, std::ios::binary) << content;
    }
    // Names in the directory: a failed save must not leave a temporary file.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    template <class F>
    static std::string ErrorOf(F&& action)
    {
        try {
            action();
        } catch (const FileError& error) {
            return error.what();
        }
        return "no error";
    }

    fs::path dir_;
};

TEST_F(FileIoTest, ReadsWholeFileWithAnyBytes)
{
    std::string content(300000, 'x');
    content[5] = '\0';
    content[6] = '\r';
    content[299999] = '\xFF';
    Write(Path("data"), content);
    EXPECT_EQ(ReadWholeFile(Path("data")), content);
    Write(Path("empty"), "");
    EXPECT_EQ(ReadWholeFile(Path("empty")), "");
}

TEST_F(FileIoTest, ReadingMissingFileOrDirectoryFails)
{
    EXPECT_EQ(ErrorOf([&] { ReadWholeFile(Path("missing")); }), "Cannot open file " + Path("missing"));
    EXPECT_EQ(ErrorOf([&] { ReadWholeFile(dir_.string()); }), "Cannot open file " + dir_.string());
}

TEST_F(FileIoTest, CreatesAndReplacesFiles)
{
    const std::string path = Path("out.txt");
    SaveFileAtomically(path, std::string("first\r\n"));
    EXPECT_EQ(ReadWholeFile(path), "first\r\n");
    std::string expected;
    for (int i = 0; i < 100000; ++i) expected += "line " + std::to_string(i) + "\r\n";
    expected += std::string(200000, 'z');
    SaveFileAtomically(path, [](std::ostream& out) {
        for (int i = 0; i < 100000; ++i) out << "line " << i << "\r\n";
        out.write(std::string(200000, 'z').data(), 200000);  // a piece larger than the buffer
    });
    EXPECT_EQ(ReadWholeFile(path), expected);
    EXPECT_EQ(Entries(), std::vector<std::string>{"out.txt"});

    SaveFileAtomically(path, std::string());
    EXPECT_EQ(ReadWholeFile(path), "");
}

TEST_F(FileIoTest, ReplacedFileKeepsPermissionsAndNewFileFollowsUmask)
{
    const std::string path = Path("script.sh");
    Write(path, "old");
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read);
    SaveFileAtomically(path, std::string("new"));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all | fs::perms::group_read);

    const mode_t mask = ::umask(022);
    SaveFileAtomically(Path("fresh"), std::string("x"));
    ::umask(mask);
    EXPECT_EQ(fs::status(Path("fresh")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(FileIoTest, SymbolicLinkStaysAndItsTargetIsReplaced)
{
    Write(Path("real.txt"), "old");
    fs::create_symlink(Path("real.txt"), Path("link.txt"));
    SaveFileAtomically(Path("link.txt"), std::string("new"));
    EXPECT_TRUE(fs::is_symlink(Path("link.txt")));
    EXPECT_EQ(ReadWholeFile(Path("real.txt")), "new");
}

TEST_F(FileIoTest, UncreatableFileIsReportedAndNothingChanges)
{
    const std::string noDir = Path("no/such/dir/out.txt");
    EXPECT_EQ(ErrorOf([&] { SaveFileAtomically(noDir, std::string("x")); }), "Cannot create file " + noDir);

    fs::create_directory(Path("sub"));
    EXPECT_EQ(ErrorOf([&] { SaveFileAtomically(Path("sub"), std::string("x")); }), "Cannot create file " + Path("sub"));
    EXPECT_TRUE(fs::is_directory(Path("sub")));

    // A directory where nobody can create files, root included.
    const std::string inProc = "/proc/self/zv_out.txt";
    EXPECT_EQ(ErrorOf([&] { SaveFileAtomically(inProc, std::string("x")); }), "Cannot create file " + inProc);

    if (::geteuid() != 0) {  // root may write anywhere else
        fs::create_directory(Path("locked"));
        Write(Path("locked/old.txt"), "old");
        fs::permissions(Path("locked"), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(ErrorOf([&] { SaveFileAtomically(Path("locked/old.txt"), std::string("new")); }),
                  "Cannot create file " + Path("locked/old.txt"));
        fs::permissions(Path("locked"), fs::perms::owner_all);
        EXPECT_EQ(ReadWholeFile(Path("locked/old.txt")), "old");

        Write(Path("readonly.txt"), "old");
        fs::permissions(Path("readonly.txt"), fs::perms::owner_read);
        EXPECT_EQ(ErrorOf([&] { SaveFileAtomically(Path("readonly.txt"), std::string("new")); }),
                  "Cannot create file " + Path("readonly.txt"));
        EXPECT_EQ(ReadWholeFile(Path("readonly.txt")), "old");
    }
}

TEST_F(FileIoTest, WriterFailureKeepsOldFile)
{
    const std::string path = Path("keep.txt");
    Write(path, "old content");
    EXPECT_THROW(SaveFileAtomically(path,
                                    [](std::ostream& out) {
                                        out << std::string(100000, 'n');
                                        throw std::runtime_error("interrupted");
                                    }),
                 std::runtime_error);
    EXPECT_EQ(ReadWholeFile(path), "old content");
    EXPECT_EQ(Entries(), std::vector<std::string>{"keep.txt"});
}

// A real failing write: the file size limit makes write() fail part-way, as a
// full disk would.
TEST_F(FileIoTest, FailedWriteIsStreamWriteErrorAndKeepsOldFile)
{
    const std::string path = Path("big.txt");
    Write(path, "old content");
    rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 50000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

    const std::string error = ErrorOf([&] {
        SaveFileAtomically(path, [](std::ostream& out) {
            for (int i = 0; i < 100000; ++i) out << "line " << i << "\r\n";
        });
    });
    const std::string errorInOnePiece = ErrorOf([&] { SaveFileAtomically(path, std::string(300000, 'y')); });

    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(error, "Stream write error");
    EXPECT_EQ(errorInOnePiece, "Stream write error");
    EXPECT_EQ(ReadWholeFile(path), "old content");
    EXPECT_EQ(Entries(), std::vector<std::string>{"big.txt"});
}

}  // namespace
}  // namespace zv
