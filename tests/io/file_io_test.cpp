// Reading whole files and replacing files safely: a failed save must leave
// the old file as it was and no temporary file behind.
#include "io/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "io/compound_list_file.h"
#include "io/save_signals.h"
#include "io/temporary_file.h"
#include "io_test_support.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class FileIoTest : public test::ScratchFolder {
protected:
    FileIoTest() : ScratchFolder("zv_file_io_") {}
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
    for (FileKinds kinds : {FileKinds::Any, FileKinds::RegularOnly}) {
        EXPECT_EQ(ErrorOf([&] { ReadWholeFile(Path("missing"), kInputFileLimit, kinds); }),
                  "Soubor " + Path("missing") + " nelze otevřít: soubor nebo složka neexistuje");
        EXPECT_EQ(ErrorOf([&] { ReadWholeFile(dir_.string(), kInputFileLimit, kinds); }),
                  "Soubor " + dir_.string() + " nelze otevřít: je to složka");
    }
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

// A dangling link creates the file it points to, as editors do; where that
// file cannot be made, the link stays as it was.
TEST_F(FileIoTest, DanglingLinkCreatesTheFileItPointsTo)
{
    fs::create_directory(Path("sub"));
    fs::create_symlink("sub/new.txt", Path("link.txt"));
    SaveFileAtomically(Path("link.txt"), std::string("new"));
    EXPECT_TRUE(fs::is_symlink(Path("link.txt")));
    EXPECT_EQ(ReadWholeFile(Path("sub/new.txt")), "new");

    fs::create_symlink("nowhere/x.txt", Path("lost.txt"));
    EXPECT_EQ(ErrorOf([&] { SaveFileAtomically(Path("lost.txt"), std::string("x")); }),
              "Soubor " + Path("lost.txt") + " nelze uložit: soubor nebo složka neexistuje");
    EXPECT_TRUE(fs::is_symlink(Path("lost.txt")));
    fs::create_symlink("loop.txt", Path("loop.txt"));
    EXPECT_EQ(ErrorOf([&] { SaveFileAtomically(Path("loop.txt"), std::string("x")); }),
              "Soubor " + Path("loop.txt") + " nelze uložit: příliš mnoho symbolických odkazů");
}

// A name of a descriptor writes through it from where it stands, also when a
// regular file lies behind it: what the shell's >> or > put there stays.
TEST_F(FileIoTest, DescriptorTargetsAreWrittenThroughNeverReplaced)
{
    const std::string log = Path("log.txt");
    Write(log, "OLD\n");
    struct stat before;
    ASSERT_EQ(::stat(log.c_str(), &before), 0);
    const int appending = ::open(log.c_str(), O_WRONLY | O_APPEND);
    SaveFileAtomically("/dev/fd/" + std::to_string(appending), std::string("latex\n"));
    fs::create_symlink("/proc/self/fd/" + std::to_string(appending), Path("link"));
    SaveFileAtomically(Path("link"), std::string("rtf\n"));
    ::close(appending);
    EXPECT_EQ(ReadWholeFile(log), "OLD\nlatex\nrtf\n");
    struct stat after;
    ASSERT_EQ(::stat(log.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_TRUE(fs::is_symlink(Path("link")));

    const int truncated = ::open(log.c_str(), O_WRONLY | O_TRUNC);
    ASSERT_EQ(::write(truncated, "results\n", 8), 8);
    SaveFileAtomically("/proc/self/fd/" + std::to_string(truncated), std::string("equation\n"));
    ::close(truncated);
    EXPECT_EQ(ReadWholeFile(log), "results\nequation\n");

    const int readOnly = ::open(log.c_str(), O_RDONLY);
    const int closed = ::dup(readOnly);
    ::close(closed);
    for (int fd : {readOnly, closed}) {
        const std::string name = "/dev/fd/" + std::to_string(fd);
        EXPECT_EQ(ErrorOf([&] { SaveFileAtomically(name, std::string("x")); }),
                  "Soubor " + name + " nelze uložit: popisovač souboru není otevřen pro tuto činnost");
    }
    ::close(readOnly);
    EXPECT_EQ(ReadWholeFile(log), "results\nequation\n");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"link", "log.txt"}));
}

TEST_F(FileIoTest, UncreatableFileIsReportedAndNothingChanges)
{
    const std::string noDir = Path("no/such/dir/out.txt");
    EXPECT_EQ(ErrorOf([&] { SaveFileAtomically(noDir, std::string("x")); }),
              "Soubor " + noDir + " nelze uložit: soubor nebo složka neexistuje");

    fs::create_directory(Path("sub"));
    EXPECT_EQ(ErrorOf([&] { SaveFileAtomically(Path("sub"), std::string("x")); }),
              "Soubor " + Path("sub") + " nelze uložit: je to složka");
    EXPECT_TRUE(fs::is_directory(Path("sub")));

    // A directory where nobody can create files, root included.
    const std::string inProc = "/proc/self/zv_out.txt";
    EXPECT_EQ(ErrorOf([&] { SaveFileAtomically(inProc, std::string("x")); }),
              "Soubor " + inProc + " nelze uložit: soubor nebo složka neexistuje");

    if (::geteuid() != 0) {  // root may write anywhere else
        Write(Path("readonly.txt"), "old");
        fs::permissions(Path("readonly.txt"), fs::perms::owner_read);
        EXPECT_EQ(ErrorOf([&] { SaveFileAtomically(Path("readonly.txt"), std::string("new")); }),
                  "Soubor " + Path("readonly.txt") + " nelze uložit: přístup byl odepřen");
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
TEST_F(FileIoTest, FailedWriteIsReportedWithItsReasonAndKeepsOldFile)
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
    const std::string tooLarge = "Soubor " + path + " nelze uložit: soubor by překročil největší dovolenou velikost";
    EXPECT_EQ(error, tooLarge);
    EXPECT_EQ(errorInOnePiece, tooLarge);
    EXPECT_EQ(ReadWholeFile(path), "old content");
    EXPECT_EQ(Entries(), std::vector<std::string>{"big.txt"});
}

// A target that is not a regular file is written, never replaced: a FIFO
// passes the bytes on, a device keeps its node and reports its write errors.
TEST_F(FileIoTest, FifoTargetIsWrittenNotReplaced)
{
    const std::string fifo = Path("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] { received = ReadWholeFile(fifo); });
    SaveFileAtomically(fifo, std::string(200000, 'f'));
    reader.join();
    EXPECT_EQ(received, std::string(200000, 'f'));
    struct stat info;
    ASSERT_EQ(::stat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(Entries(), std::vector<std::string>{"pipe"});

    // A pipe named through the process's descriptor links, like /dev/stdout.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    SaveFileAtomically("/proc/self/fd/" + std::to_string(ends[1]), std::string("through the link"));
    ::close(ends[1]);
    char buffer[64] = {};
    EXPECT_EQ(::read(ends[0], buffer, sizeof buffer), 16);
    EXPECT_STREQ(buffer, "through the link");
    ::close(ends[0]);
}

TEST_F(FileIoTest, DeviceTargetIsWrittenNotReplaced)
{
    struct DeviceCase {
        const char* name;
        unsigned minor;  // of the memory devices, major 1
        const char* error;
    };
    const DeviceCase cases[] = {{"null", 3, ""}, {"full", 7, " nelze uložit: na disku není místo"}};
    for (const DeviceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Nodes of our own, so that a fault cannot touch the system's /dev.
        const std::string node = Path(c.name);
        if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, c.minor)) != 0) GTEST_SKIP() << "no device nodes here";
        const int probe = ::open(node.c_str(), O_WRONLY);
        if (probe < 0) GTEST_SKIP() << "device nodes cannot be opened here";
        ::close(probe);
        const std::string expected = *c.error ? "Soubor " + node + c.error : "no error";
        EXPECT_EQ(ErrorOf([&] { SaveFileAtomically(node, std::string(100000, 'd')); }), expected);
        struct stat info;
        ASSERT_EQ(::stat(node.c_str(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode));
        EXPECT_EQ(info.st_rdev, makedev(1, c.minor));
    }
    EXPECT_EQ(Entries(), (std::vector<std::string>{"full", "null"}));
}

// Target names up to the file system's limit of 255 bytes: the temporary
// name must not make the save fail where a plain write would work.
TEST_F(FileIoTest, LongTargetNamesAreSaved)
{
    for (std::size_t length : {200u, 238u, 255u}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'n') + ".txt";
        SaveFileAtomically(Path(name.c_str()), std::string("first"));
        SaveFileAtomically(Path(name.c_str()), std::string("second"));
        EXPECT_EQ(ReadWholeFile(Path(name.c_str())), "second");
        EXPECT_EQ(Entries(), std::vector<std::string>{name});
        fs::remove(Path(name.c_str()));
    }
}

// Saving over another user's file (as root) keeps its owner, group and mode.
TEST_F(FileIoTest, ReplacedFileKeepsOwnerGroupAndMode)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    const std::string path = Path("theirs.txt");
    Write(path, "old");
    ASSERT_EQ(::chown(path.c_str(), 12345, 23456), 0);
    ASSERT_EQ(::chmod(path.c_str(), 02640), 0);
    SaveFileAtomically(path, std::string("new"));
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 12345u);
    EXPECT_EQ(info.st_gid, 23456u);
    EXPECT_EQ(info.st_mode & 07777, 02640u);
    EXPECT_EQ(ReadWholeFile(path), "new");
    EXPECT_EQ(Entries(), std::vector<std::string>{"theirs.txt"});
}

// A writable file in a folder where no new file can be made: written in
// place, as a plain write would; a new file there is still refused.
TEST_F(FileIoTest, WritableFileInALockedFolderIsWrittenInPlace)
{
    const std::string folder = Path("locked");
    const std::string file = Path("locked/old.txt");
    fs::create_directory(folder);
    Write(file, "old content");
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(folder.c_str(), test::kOrdinaryUser, test::kOrdinaryUser), 0);
        ASSERT_EQ(::chown(file.c_str(), test::kOrdinaryUser, test::kOrdinaryUser), 0);
    }
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    EXPECT_TRUE(test::AsOrdinaryUser([&] {
        SaveFileAtomically(file, std::string("new"));
        return ReadWholeFile(file) == "new";
    }));
    EXPECT_TRUE(test::AsOrdinaryUser([&] {
        return ErrorOf([&] { SaveFileAtomically(Path("locked/fresh.txt"), std::string("x")); }) ==
               "Soubor " + Path("locked/fresh.txt") + " nelze uložit: přístup byl odepřen";
    }));
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(ReadWholeFile(file), "new");
    EXPECT_EQ(fs::directory_iterator(folder)->path().filename(), "old.txt");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A signal that ends the process in the middle of a save: the old file
// stays and no temporary file is left behind, whichever signal it is.
TEST_F(FileIoTest, SignalDuringASaveLeavesNoTemporaryFile)
{
    const std::string path = Path("big.txt");
    Write(path, "old content");
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGRTMIN}) {
        SCOPED_TRACE(strsignal(signal));
        EXPECT_EXIT(
            {
                rlimit noCore;
                noCore.rlim_cur = noCore.rlim_max = 0;  // SIGQUIT and SIGXFSZ would dump core
                ::setrlimit(RLIMIT_CORE, &noCore);
                std::signal(signal, SIG_DFL);  // as in a program that does not handle it
                SaveFileAtomically(path, [signal](std::ostream& out) {
                    const std::string piece(1 << 16, 'b');
                    for (int i = 0; i < 64; ++i) {
                        out.write(piece.data(), std::streamsize(piece.size()));
                        if (i == 16) ::raise(signal);
                    }
                });
            },
            ::testing::KilledBySignal(signal), "");
        EXPECT_EQ(ReadWholeFile(path), "old content");
        EXPECT_EQ(Entries(), std::vector<std::string>{"big.txt"});
    }
}

// A child made by fork inherits the handler, but the temporary files are its
// parent's: a signal that ends the child leaves them to the parent.
TEST_F(FileIoTest, AChildEndedByASignalLeavesItsParentsTemporaryFile)
{
    SaveFolder folder;
    ASSERT_TRUE(folder.Open(dir_.string()));
    TemporaryFile temporary;
    ASSERT_TRUE(temporary.Create(folder, 0600));
    EXPECT_EXIT(::raise(SIGTERM), ::testing::KilledBySignal(SIGTERM), "");
    EXPECT_EQ(Entries().size(), 1u);
    temporary.Remove();
    EXPECT_EQ(Entries(), std::vector<std::string>{});
}

// With the write signals turned into errors, a closed pipe and the file
// size limit are failures of the save with their reason, and the temporary
// file goes. Returns the number of the first check that failed.
int SaveIntoAClosedPipeAndBeyondTheSizeLimit(const std::string& big)
{
    TurnWriteSignalsIntoErrors();
    int ends[2];
    if (::pipe(ends) != 0) return 1;
    ::close(ends[0]);
    const std::string pipe = "/dev/fd/" + std::to_string(ends[1]);
    if (test::ScratchFolder::ErrorOf([&] { SaveFileAtomically(pipe, std::string(100, 'p')); }) !=
        "Soubor " + pipe + " nelze uložit: čtenář roury skončil")
        return 2;
    rlimit small;
    ::getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = 20000;
    ::setrlimit(RLIMIT_FSIZE, &small);
    if (test::ScratchFolder::ErrorOf([&] { SaveFileAtomically(big, std::string(30000, 'b')); }) !=
        "Soubor " + big + " nelze uložit: soubor by překročil největší dovolenou velikost")
        return 3;
    return 0;
}

TEST_F(FileIoTest, WriteSignalsBecomeFailuresWithTheirReason)
{
    EXPECT_EXIT(std::_Exit(SaveIntoAClosedPipeAndBeyondTheSizeLimit(Path("big.txt"))), ::testing::ExitedWithCode(0),
                "");
    EXPECT_EQ(Entries(), std::vector<std::string>{});
}

TEST_F(FileIoTest, CancelledSaveKeepsTheOldFileAndLeavesNothing)
{
    const std::string path = Path("keep.txt");
    Write(path, "old content");
    for (int cancelAfter : {0, 3, 40}) {
        SCOPED_TRACE(cancelAfter);
        SaveCancellation cancel;
        int piecesWritten = 0;
        EXPECT_THROW(SaveFileAtomically(
                         path,
                         [&](std::ostream& out) {
                             const std::string piece(100000, 'c');
                             for (int i = 0; i < 1000; ++i) {
                                 if (i == cancelAfter) cancel.Request();
                                 out.write(piece.data(), std::streamsize(piece.size()));
                                 ++piecesWritten;
                             }
                         },
                         &cancel),
                     SaveCancelled);
        EXPECT_LE(piecesWritten, cancelAfter + 1);  // the writer stops at once
        EXPECT_EQ(ReadWholeFile(path), "old content");
        EXPECT_EQ(Entries(), std::vector<std::string>{"keep.txt"});
    }
}

// Input files are read up to a limit, so that a huge file, a device or a
// pipe cannot grow without bound; the compound list uses 16 MiB.
TEST_F(FileIoTest, InputLargerThanTheLimitIsRefused)
{
    const std::string exact = Path("exact");
    const std::string over = Path("over");
    Write(exact, "");
    fs::resize_file(exact, kInputFileLimit);
    Write(over, "");
    fs::resize_file(over, kInputFileLimit + 1);

    EXPECT_EQ(ReadWholeFile(exact, kInputFileLimit).size(), kInputFileLimit);
    EXPECT_EQ(ErrorOf([&] { ReadWholeFile(over, kInputFileLimit); }), "Soubor je příliš velký: " + over);
    EXPECT_EQ(ErrorOf([&] { ReadWholeFile("/dev/zero", kInputFileLimit); }), "Soubor je příliš velký: /dev/zero");
    EXPECT_EQ(ErrorOf([&] { LoadCompoundList(over); }), "Soubor je příliš velký: " + over);
    EXPECT_EQ(ErrorOf([&] { LoadCompoundList("/dev/zero"); }), "Soubor je příliš velký: /dev/zero");
    EXPECT_EQ(ReadWholeFile(Path("exact"), 1000000000).size(), kInputFileLimit);
}

}  // namespace
}  // namespace zv
