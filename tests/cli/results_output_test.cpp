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

    // limits: shell commands before the program, such as a ulimit; they do
    // not hold for the file that standard output goes to through a pipe.
    CliRun Run(const std::vector<std::string>& args, const std::string& limits = "")
    {
        std::string command = "(" + limits + " '" + std::string(ZV_CLI_PATH) + "'";
        for (const std::string& arg : args) command += " '" + arg + "'";
        command += " 2>'" + Path("stderr") + "'; echo $? >'" + Path("code") + "') | cat >'" + Path("stdout") + "'";
        const int status = std::system(command.c_str());
        CliRun run;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) run.exitCode = std::stoi(ReadFile(Path("code")));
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

// A results file that cannot be created, or fails part-way, is reported;
// standard output still gets every line, and the equation file is written.
TEST_F(ResultsOutput, AFailedResultsFileStopsNoOtherOutput)
{
    const CliRun plain = Run(kWater);
    const std::string missing = Path("no-such-folder/results.txt");
    const CliRun failed = Run(With(kWater, {"-r", missing, "-e", Path("equation.rtf")}));
    EXPECT_EQ(failed.exitCode, 2);
    EXPECT_EQ(failed.out, plain.out);
    EXPECT_EQ(failed.err, "zirivorividerad-cli: Soubor " + missing + " nelze uložit: soubor nebo složka neexistuje\n");
    EXPECT_TRUE(fs::exists(Path("equation.rtf")));

    // Megabytes of results beyond the file size limit (ulimit -f 1024 is half
    // a megabyte in sh, a whole one in bash; the equation file fits): the
    // first lines went to standard output already.
    const std::vector<std::string> large = {"-p", "4", "H2", "O2", "H2O", "H2O2", "O3", "HO", "H", "O", "H3O", "HO2"};
    const CliRun largePlain = Run(large);
    ASSERT_GT(largePlain.out.size(), 2000000u);
    std::ofstream(Path("results.txt")) << "old";
    const CliRun limited = Run(With(large, {"-r", Path("results.txt"), "-e", Path("limited.rtf")}), "ulimit -f 1024;");
    EXPECT_EQ(limited.exitCode, 2);
    EXPECT_TRUE(limited.out == largePlain.out);
    EXPECT_EQ(limited.err, "zirivorividerad-cli: Soubor " + Path("results.txt") +
                               " nelze uložit: soubor by překročil největší dovolenou velikost\n");
    EXPECT_EQ(ReadFile(Path("results.txt")), "old");
    EXPECT_TRUE(fs::exists(Path("limited.rtf")));
    for (const auto& entry : fs::directory_iterator(work_))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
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
