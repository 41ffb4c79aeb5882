// Standard output that cannot be written: the program must not report
// success when its results went nowhere.
#include <gtest/gtest.h>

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
        const std::string lastLine = "zirivorividerad-cli: zápis na standardní výstup selhal";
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

}  // namespace
