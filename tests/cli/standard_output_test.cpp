// Standard output that cannot be written: the program must not report
// success when its results went nowhere. Files named by a descriptor
// (/dev/stdout) join standard output in order instead of replacing what the
// shell put behind it.
#include <gtest/gtest.h>

#include "cli_test_support.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct OutputCase {
    const char* name;
    const char* arguments;   // for the shell, after the program
    const char* redirection;  // of standard output
};

TEST(CliStandardOutput, AFailedWriteEndsWithAMessageAndExitCode2)
{
    const OutputCase cases[] = {
        {"results to a full device", "-p 3 -c examples/water.txt", ">/dev/full"},
        {"help to a full device", "--help", ">/dev/full"},
        {"results to a closed descriptor", "-p 2 H2 O2 H2O", ">&-"},
        {"megabytes of results to a full device", "-p 4 H2 O2 H2O H2O2 O3 HO H O H3O HO2", ">/dev/full"},
    };
    const fs::path errors = fs::temp_directory_path() / ("zv-stdout-" + std::to_string(::getpid()));
    for (const OutputCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string command = std::string("cd '") + ZV_SOURCE_DIR + "' && '" + ZV_CLI_PATH + "' " + c.arguments +
                                    " " + c.redirection + " 2>'" + errors.string() + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        std::ifstream in(errors);
        std::stringstream text;
        text << in.rdbuf();
        const std::string lastLine = "zirivorividerad-cli: zápis na standardní výstup selhal: ";
        EXPECT_NE(text.str().find(lastLine), std::string::npos) << text.str();
        EXPECT_EQ(text.str().back(), '\n');
    }
    fs::remove(errors);
}

TEST(CliStandardOutput, AWorkingOutputStillExitsWith0)
{
    const std::string command = std::string("cd '") + ZV_SOURCE_DIR + "' && '" + ZV_CLI_PATH +
                                "' -p 3 -c examples/water.txt >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

class CliDescriptorTargets : public zv::test::ScratchFolderTest {
protected:
    CliDescriptorTargets() : ScratchFolderTest("zv-descriptor-targets") {}

    // Runs the shell command in the scratch folder; $CLI is the program.
    int Shell(const std::string& command)
    {
        const std::string full = "cd '" + work_.string() + "' && CLI='" + std::string(ZV_CLI_PATH) + "' && " + command;
        const int status = std::system(full.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Read(const std::string& name) const { return zv::test::ReadFile(work_ / name); }
};

TEST_F(CliDescriptorTargets, FilesNamedByADescriptorFollowWhatStandardOutputHolds)
{
    ASSERT_EQ(Shell("$CLI -p 2 -r ref.txt -e ref.rtf --latex ref.tex H2 O2 H2O >ref.out"), 0);
    const struct {
        const char* command;
        std::string expected;
    } cases[] = {
        {"echo OLD >log && $CLI -q -p 2 --latex /dev/stdout H2 O2 H2O >>log", "OLD\n" + Read("ref.tex")},
        {"$CLI -p 2 -e /dev/stdout H2 O2 H2O >log", Read("ref.out") + Read("ref.rtf")},
        {"$CLI -p 2 -r /dev/stdout H2 O2 H2O >log", Read("ref.out") + Read("ref.txt")},
        {"$CLI -q -p 2 -e /proc/self/fd/1 --latex /dev/fd/1 H2 O2 H2O >log", Read("ref.rtf") + Read("ref.tex")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(Shell(c.command), 0);
        EXPECT_TRUE(Read("log") == c.expected);
        EXPECT_TRUE(fs::is_regular_file(work_ / "log"));
    }
}

// A reader that goes away (| head -1) makes standard output fail: exit code
// 2 with the reason; the results file is written whole and no temporary
// file is left.
TEST_F(CliDescriptorTargets, AReaderThatGoesAwayIsAWriteError)
{
    Shell("($CLI -p 4 -r r.txt H2 O2 H2O H2O2 O3 HO H O H3O HO2 2>err; echo $? >code) | head -1 >first");
    EXPECT_EQ(Read("code"), "2\n");
    EXPECT_EQ(Read("err"), "zirivorividerad-cli: zápis na standardní výstup selhal: čtenář roury skončil\n");
    EXPECT_EQ(Read("first"), "Původní sloučeniny:\n");
    EXPECT_GT(Read("r.txt").size(), 2000000u);
    for (const auto& entry : fs::directory_iterator(work_))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

}  // namespace
