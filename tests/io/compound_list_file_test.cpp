// The compound list file: what saving writes, how reading splits lines into
// fields, and the round trip through a real file.
#include "io/compound_list_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "io/file_io.h"

namespace zv {
namespace {

using Fields = std::array<std::string, 20>;

// Copies first into the leading fields; the others stay empty strings.
Fields MakeFields(const std::vector<std::string>& first)
{
    Fields fields;
    for (std::size_t i = 0; i < first.size(); ++i) fields[i] = first[i];
    return fields;
}

TEST(CompoundListFileTest, TrimRemovesControlBytesAtBothEndsOnly)
{
    EXPECT_EQ(TrimControl(""), "");
    EXPECT_EQ(TrimControl(" \t\r\n"), "");
    EXPECT_EQ(TrimControl("  NaCl "), "NaCl");
    // Leading bytes 1, 31 and the space go; trimming at the end stops at 127, so the space before
    // it stays.
    EXPECT_EQ(TrimControl("\x01\x1F H2O \x20\x7F"), "H2O \x20\x7F");  // 127 is above 32
    EXPECT_EQ(TrimControl("Na Cl"), "Na Cl");
    // Built with length 3 so the NULs are part of the string; they count as control bytes.
    EXPECT_EQ(TrimControl(std::string("\0x\0", 3)), "x");
    // Bytes of 128 and above are never removed: here the halves of "á" and of U+00A0.
    EXPECT_EQ(TrimControl("\xC3\xA1 x \xC2\xA0"), "\xC3\xA1 x \xC2\xA0");
}

TEST(CompoundListFileTest, SavingWritesTrimmedNonEmptyFieldsWithCrLf)
{
    struct Case {
        const char* name;
        Fields fields;
        std::string bytes;
    };
    Fields full;
    std::string fullBytes;
    for (int k = 0; k < 20; ++k) {
        full[k] = "C" + std::to_string(k + 1) + "H4";
        // Fields C1H4 to C20H4, each followed by CR LF.
        fullBytes += full[k] + "\r\n";
    }
    const Case cases[] = {
        {"gap closes up", MakeFields({"H2O", "", "  NaCl "}), "H2O\r\nNaCl\r\n"},
        {"no formula", Fields{}, ""},
        {"only blanks", MakeFields({"  ", "\t", " \r\n "}), ""},
        {"inner blank kept", MakeFields({" Na Cl\t"}), "Na Cl\r\n"},
        {"last field", MakeFields({"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "KCl"}),
         "KCl\r\n"},
        {"all twenty", full, fullBytes},
        {"Windows-1250", MakeFields({"Čpavek", "NH3"}), "\xC8pavek\r\nNH3\r\n"},
    };
    // Empty and all-blank fields are left out, so later fields move up; text is written in
    // Windows-1250.
    for (const Case& c : cases) EXPECT_EQ(FormatCompoundList(c.fields), c.bytes) << c.name;
}

TEST(CompoundListFileTest, ReadingPutsLineKIntoFieldK)
{
    std::string twentyFive;
    // L1 to L25; only the first twenty reach fields.
    for (int k = 1; k <= 25; ++k) twentyFive += "L" + std::to_string(k) + "\r\n";
    Fields first20;
    for (int k = 0; k < 20; ++k) first20[k] = "L" + std::to_string(k + 1);

    struct Case {
        const char* name;
        std::string bytes;
        Fields fields;
    };
    const Case cases[] = {
        {"CR LF", "H2O\r\nNaCl\r\n", MakeFields({"H2O", "NaCl"})},
        {"lone LF", "H2O\nNaCl\n", MakeFields({"H2O", "NaCl"})},
        {"lone CR", "H2O\rNaCl\r", MakeFields({"H2O", "NaCl"})},
        {"mixed ends", "A\rB\nC\r\nD", MakeFields({"A", "B", "C", "D"})},
        {"LF CR is two ends", "A\n\rB", MakeFields({"A", "", "B"})},
        {"empty line is a field", "H2O\r\n\r\nNaCl\r\n", MakeFields({"H2O", "", "NaCl"})},
        {"last line without end", "H2O\r\nNaCl", MakeFields({"H2O", "NaCl"})},
        {"empty file", "", Fields{}},
        {"one line end only", "\r\n", MakeFields({""})},
        {"two line ends", "\n\n", MakeFields({"", ""})},
        {"lines trimmed", "  H2O \t\r\n\tNa Cl  \r\n", MakeFields({"H2O", "Na Cl"})},
        {"cut at NUL", std::string("H2O\r\nNa\0Cl\r\nKCl\r\n", 16), MakeFields({"H2O", "Na"})},
        {"NUL first", std::string("\0H2O\r\n", 6), Fields{}},
        {"lines after 20 ignored", twentyFive, first20},
        {"Windows-1250", "\xC8pavek\r\nvoda \x9E\r\n", MakeFields({"Čpavek", "voda ž"})},
        {"UTF-8 mark dropped", "\xEF\xBB\xBFH2\r\nO2\r\n", MakeFields({"H2", "O2"})},
        {"UTF-8 after the mark", "\xEF\xBB\xBF\xC4\x8Cpavek\nvoda \xC5\xBE", MakeFields({"Čpavek", "voda ž"})},
        {"UTF-8 mark alone", "\xEF\xBB\xBF", Fields{}},
        {"UTF-8 mark then blanks", "\xEF\xBB\xBF  H2\r\n\r\nO2", MakeFields({"H2", "", "O2"})},
        {"malformed after the mark", "\xEF\xBB\xBFvoda \x9E", MakeFields({"voda \xEF\xBF\xBD"})},
        {"mark not at the start", "H2\r\n\xEF\xBB\xBFO2", MakeFields({"H2", "ď»żO2"})},
        {"half a mark", "\xEF\xBBH2", MakeFields({"ď»H2"})},
        {"NUL before the mark", std::string("\0\xEF\xBB\xBFH2", 6), Fields{}},
    };
    // Each line end (CR LF, LF, CR) closes a line and line k fills field k, gaps kept; a NUL ends
    // reading; after a leading UTF-8 mark the bytes are read as UTF-8, otherwise as Windows-1250.
    for (const Case& c : cases) EXPECT_EQ(ParseCompoundList(c.bytes).fields, c.fields) << c.name;
}

TEST(CompoundListFileTest, CountsTheLinesWithTextAfterTheTwentieth)
{
    const auto lines = [](int count, const char* end) {
        std::string text;
        // L1 to Lcount, each followed by end.
        for (int k = 1; k <= count; ++k) text += "L" + std::to_string(k) + end;
        return text;
    };
    Fields first20;
    for (int k = 0; k < 20; ++k) first20[k] = "L" + std::to_string(k + 1);

    struct Case {
        const char* name;
        std::string bytes;
        int linesNotLoaded;
    };
    const Case cases[] = {
        {"exactly twenty", lines(20, "\r\n"), 0},
        {"twenty without last end", lines(20, "\r\n").substr(0, lines(20, "\r\n").size() - 2), 0},
        {"twenty-one", lines(21, "\r\n"), 1},
        {"twenty-five", lines(25, "\r\n"), 5},
        {"last line without end", lines(22, "\n") + "X", 3},
        {"lone CR ends", lines(23, "\r"), 3},
        {"blank lines after twenty", lines(20, "\r\n") + "\r\n  \r\n\t\n", 0},
        {"blank and text after twenty", lines(20, "\r\n") + "\r\nX\r\n \r\nY", 2},
        {"cut at NUL", lines(22, "\r\n") + std::string("\0L23\r\n", 6), 2},
        {"after the UTF-8 mark", "\xEF\xBB\xBF" + lines(24, "\n"), 4},
    };
    for (const Case& c : cases) {
        const CompoundList list = ParseCompoundList(c.bytes);
        // Lines beyond twenty count only if they keep text after trimming: in "blank and text
        // after twenty" the lines "", "X", " ", "Y" give 2; a NUL stops the count.
        EXPECT_EQ(list.linesNotLoaded, c.linesNotLoaded) << c.name;
        EXPECT_EQ(list.fields, first20) << c.name;
    }
    // The count goes into the message in parentheses.
    EXPECT_EQ(LinesNotLoadedMessage(5),
              "Načteno bylo prvních 20 řádků souboru. Další řádky se vzorci nebyly načteny (počet: 5).");
}

class CompoundListFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One folder per test, named with the random seed and the test name.
        dir_ = std::filesystem::temp_directory_path() /
               ("zv_compound_list_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Cleared first so leftovers from an earlier run cannot change the result.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Path(const char* name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

TEST_F(CompoundListFileOnDisk, SaveAndLoadRoundTrip)
{
    const std::string path = Path("list.txt");
    SaveCompoundList(path, MakeFields({"H2O", "", "  NaCl ", "", "Čpavek"}));
    // Saving closes the gap, trims and writes CR LF in Windows-1250; loading gives the three back
    // in fields 0 to 2.
    EXPECT_EQ(ReadWholeFile(path), "H2O\r\nNaCl\r\n\xC8pavek\r\n");
    EXPECT_EQ(LoadCompoundList(path).fields, MakeFields({"H2O", "NaCl", "Čpavek"}));

    // Saving again replaces the whole content.
    SaveCompoundList(path, MakeFields({"O2"}));
    // A shorter second save leaves nothing of the first content.
    EXPECT_EQ(LoadCompoundList(path).fields, MakeFields({"O2"}));
}

TEST_F(CompoundListFileOnDisk, MissingFileCannotBeOpened)
{
    const std::string path = Path("missing.txt");
    try {
        LoadCompoundList(path);
        // Reached only if loading did not throw.
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "Soubor " + path + " nelze otevřít: soubor nebo složka neexistuje");
    }
}

// The desktop program reads regular files only: a FIFO without a writer, a
// device or a link to one is refused at once instead of blocking or filling
// the memory. The command line reads a pipe as before.
TEST_F(CompoundListFileOnDisk, OnlyRegularFilesWhereTheCallerAsksForThem)
{
    // A FIFO with no writer yet, links to /dev/zero, the FIFO and a regular file.
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", Path("zero-link"));
    std::filesystem::create_symlink(Path("fifo"), Path("fifo-link"));
    std::ofstream(Path("real.txt")) << "H2\r\nO2\r\n";
    std::filesystem::create_symlink(Path("real.txt"), Path("real-link"));
    for (const std::string& refused : {Path("fifo"), Path("fifo-link"), Path("zero-link"), std::string("/dev/null")}) {
        SCOPED_TRACE(refused);
        try {
            LoadCompoundList(refused, FileKinds::RegularOnly);
            // ADD_FAILURE instead of FAIL, so the remaining paths are still tried.
            ADD_FAILURE() << "no error";
        } catch (const FileError& error) {
            EXPECT_EQ(std::string(error.what()), "Soubor " + refused + " není obyčejný soubor");
        }
    }
    // A link to a regular file is followed and read.
    EXPECT_EQ(LoadCompoundList(Path("real-link"), FileKinds::RegularOnly).fields, MakeFields({"H2", "O2"}));

    // Opening a FIFO waits for both ends, so the writer thread and the default-kind load meet;
    // join after the load returns.
    std::thread writer([&] { std::ofstream(Path("fifo")) << "H2O\n"; });
    EXPECT_EQ(LoadCompoundList(Path("fifo")).fields, MakeFields({"H2O"}));
    writer.join();
}

}  // namespace
}  // namespace zv
