// Standard output and the results file come from one formatting of each
// line: the same text, UTF-8 with LF on standard output, Windows-1250 with
// CR LF in the file; -q leaves standard output empty and still writes the files.
#include <gtest/gtest.h>

#include "cli_test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "io/text_encoding.h"

namespace fs = std::filesystem;

namespace {

using zv::test::ReadFile;

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class ResultsOutput : public zv::test::ScratchFolderTest {
protected:
    ResultsOutput() : ScratchFolderTest("zv-results-output") {}

    CliRun Run(const std::vector<std::string>& args)
    {
        std::string command = ZV_CLI_PATH;
        for (const std::string& arg : args) command += " '" + arg + "'";
        command += " >'" + (work_ / "stdout").string() + "' 2>'" + (work_ / "stderr").string() + "'";
        const int status = std::system(command.c_str());
        CliRun run;
        if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
        run.out = ReadFile(work_ / "stdout");
        run.err = ReadFile(work_ / "stderr");
        return run;
    }
};

// The results file that standard output's text stands for.
std::string AsResultsFile(const std::string& stdoutText)
{
    std::string file;
    std::size_t start = 0;
    for (std::size_t end; (end = stdoutText.find('\n', start)) != std::string::npos; start = end + 1)
        file += zv::Utf8ToCp1250(std::string_view(stdoutText).substr(start, end - start)) + "\r\n";
    return file;
}

// Degree 3 of the water system: titles with Czech letters ("Matice Nás1"),
// real cells and several classes.
const std::vector<std::string> kWater = {"-p", "3", "H2", "O2", "H2O"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.begin(), more.begin(), more.end());
    return args;
}

TEST_F(ResultsOutput, FileAndStandardOutputHoldTheSameLines)
{
    const CliRun plain = Run(kWater);
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    ASSERT_NE(plain.out.find("Matice Nás1:"), std::string::npos);

    const CliRun both = Run(With(kWater, {"-r", Path("both.txt")}));
    ASSERT_EQ(both.exitCode, 0) << both.err;
    EXPECT_EQ(both.out, plain.out);
    EXPECT_EQ(ReadFile(Path("both.txt")), AsResultsFile(plain.out));

    const CliRun quiet = Run(With(kWater, {"-q", "-r", Path("quiet.txt"), "-e", Path("quiet.rtf")}));
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(quiet.out, "");
    EXPECT_EQ(ReadFile(Path("quiet.txt")), AsResultsFile(plain.out));
    EXPECT_NE(ReadFile(Path("quiet.rtf")).find("{\\rtf1"), std::string::npos);
}

TEST_F(ResultsOutput, ResultsStillPrintedWhenTheFileCannotBeCreated)
{
    const CliRun plain = Run(kWater);
    const std::string missing = Path("no-such-folder/results.txt");
    const CliRun failed = Run(With(kWater, {"-r", missing, "-e", Path("equation.rtf")}));
    EXPECT_EQ(failed.exitCode, 2);
    EXPECT_EQ(failed.out, plain.out);
    EXPECT_EQ(failed.err, "zirivorividerad-cli: Cannot create file " + missing + "\n");
    EXPECT_FALSE(fs::exists(Path("equation.rtf")));  // the run stops at the first failed save
}

TEST_F(ResultsOutput, QuietAlsoWhenTheRunStopsAtAMessage)
{
    std::ofstream(Path("matrix.txt")) << "1 1 1\n";  // not balanced
    const std::vector<std::string> refused = {"-p", "3", "-m", Path("matrix.txt"), "H2", "O2", "H2O"};
    const CliRun loud = Run(refused);
    const CliRun quiet = Run(With(refused, {"-q"}));
    EXPECT_EQ(loud.exitCode, 2);
    EXPECT_NE(loud.out, "");  // the compound lines printed before the message
    EXPECT_EQ(quiet.exitCode, 2);
    EXPECT_EQ(quiet.out, "");
    EXPECT_EQ(quiet.err, loud.err);
}

}  // namespace
