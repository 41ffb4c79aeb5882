// End-to-end runs of the command-line program, one folder per case:
//   args        one argument per line; "@OUT@" stands for a fresh output folder
//   stdout.txt  expected standard output (exact)
//   stderr.txt  expected standard error (exact; absent means empty)
//   exit_code   expected exit code (absent means 0)
//   out/        expected files written into @OUT@, byte for byte
// The program runs with the case folder as its working directory, so input
// files of a case are named relative to it.
#include <gtest/gtest.h>

#include "cli_test_support.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using zv::test::ReadFile;
using zv::test::ShellQuote;

std::vector<std::string> CaseNames()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(ZV_CASES_DIR))
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class GoldenCase : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenCase, MatchesExpectedOutput)
{
    const fs::path dir = fs::path(ZV_CASES_DIR) / GetParam();
    const fs::path work = fs::temp_directory_path() / ("zv-golden-" + GetParam() + "-" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "out");

    std::string command = "cd " + ShellQuote(dir.string()) + " && " + ShellQuote(ZV_CLI_PATH);
    std::istringstream args(ReadFile(dir / "args"));
    for (std::string arg; std::getline(args, arg);) {
        for (std::size_t at; (at = arg.find("@OUT@")) != std::string::npos;) arg.replace(at, 5, (work / "out").string());
        command += " " + ShellQuote(arg);
    }
    command += " >" + ShellQuote((work / "stdout").string()) + " 2>" + ShellQuote((work / "stderr").string());
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));

    const int expectedCode = fs::exists(dir / "exit_code") ? std::stoi(ReadFile(dir / "exit_code")) : 0;
    EXPECT_EQ(WEXITSTATUS(status), expectedCode);
    EXPECT_EQ(ReadFile(work / "stdout"), ReadFile(dir / "stdout.txt"));
    EXPECT_EQ(ReadFile(work / "stderr"), fs::exists(dir / "stderr.txt") ? ReadFile(dir / "stderr.txt") : "");
    if (fs::exists(dir / "out")) {
        for (const auto& expected : fs::directory_iterator(dir / "out")) {
            const fs::path actual = work / "out" / expected.path().filename();
            ASSERT_TRUE(fs::exists(actual)) << actual;
            EXPECT_EQ(ReadFile(actual), ReadFile(expected.path())) << expected.path().filename();
        }
    }
    fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenCase, ::testing::ValuesIn(CaseNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
