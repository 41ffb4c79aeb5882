// Where a save goes: names of descriptors, chains of symbolic links, and
// dangling links, which create the file they point to.
#include "io/save_target.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace zv {
namespace {

namespace fs = std::filesystem;

// DescriptorNamedBy maps a path to the descriptor it names, or -1. Doubled slashes and "."
// segments are accepted, while a trailing slash, a relative path, non-digits, a negative number or
// one too large for an int all give -1.
TEST(SaveTargetTest, NamesOfDescriptors)
{
    const std::string own = "/proc/" + std::to_string(::getpid()) + "/fd/";
    const struct {
        std::string path;
        int descriptor;
    } cases[] = {
        {"/dev/stdin", 0},
        {"/dev/stdout", 1},
        {"/dev/stderr", 2},
        {"/dev//stdout", 1},
        {"/dev/./stderr", 2},
        {"/dev/fd/0", 0},
        {"/dev/fd/17", 17},
        {"/proc/self/fd/1", 1},
        {"/proc/thread-self/fd/4", 4},
        {own + "5", 5},
        {"/dev/fd/", -1},
        {"/dev/fd/1x", -1},
        {"/dev/fd/-1", -1},
        {"/dev/fd/99999999999", -1},
        {"/dev/stdout/", -1},
        {"dev/stdout", -1},
        {"/dev/null", -1},
        {"/proc/1/fd/1", ::getpid() == 1 ? 1 : -1},
        {"/tmp/dev/stdout", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(DescriptorNamedBy(c.path), c.descriptor) << c.path;
}

class SaveTargetLinks : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps concurrent runs apart; removing first clears what an earlier run
        // with the same id left behind.
        dir_ = fs::temp_directory_path() / ("zv_save_target_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "sub");
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

// Each link's relative target is taken from the link's own folder, and the result keeps ".."
// unnormalised. A chain ending in a descriptor name yields that descriptor, and a cycle yields
// ELOOP instead of looping.
TEST_F(SaveTargetLinks, ChainsEndAtTheirLastFileExistingOrNot)
{
    fs::create_symlink("sub/new.txt", Path("dangling"));  // relative to the link's folder
    fs::create_symlink(Path("dangling"), Path("to-dangling"));
    fs::create_symlink("../elsewhere.txt", Path("sub/up"));
    fs::create_symlink("/dev/stdout", Path("to-stdout"));
    fs::create_symlink("loop-b", Path("loop-a"));
    fs::create_symlink("loop-a", Path("loop-b"));

    EXPECT_EQ(ResolveSaveTarget(Path("plain.txt")).file, Path("plain.txt"));
    EXPECT_EQ(ResolveSaveTarget(Path("dangling")).file, Path("sub/new.txt"));
    EXPECT_EQ(ResolveSaveTarget(Path("to-dangling")).file, Path("sub/new.txt"));
    EXPECT_EQ(ResolveSaveTarget(Path("sub/up")).file, Path("sub/../elsewhere.txt"));
    const SaveTarget throughLink = ResolveSaveTarget(Path("to-stdout"));
    EXPECT_EQ(throughLink.descriptor, 1);
    // loop-a and loop-b point at each other, so the chain never ends in a file.
    EXPECT_EQ(ResolveSaveTarget(Path("loop-a")).error, ELOOP);
}

}  // namespace
}  // namespace zv
