// The command line's options: what -p accepts and what it refuses.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "cli/cli_options.h"

namespace zv {
namespace {

// Prepends a program name because ParseCliOptions reads argc/argv the way main receives them, with
// argv[0] being the program. The char pointers point into the strings of the by-value args, which
// outlive the call.
CliOptions Parse(std::vector<std::string> args)
{
    args.insert(args.begin(), "zirivorividerad-cli");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return ParseCliOptions(int(argv.size()), argv.data());
}

// A sign, leading zeros and surrounding blanks are accepted. Values beyond int saturate rather
// than fail: "2147483648" gives INT_MAX and "-99999999999999999999999" gives INT_MIN.
TEST(CliOptions, DegreeIsASignedWholeNumberClampedTo32Bits)
{
    const std::vector<std::pair<std::string, int>> cases = {
        {"3", 3},       {"0", 0},           {"-1", -1},         {"+5", 5},
        {"007", 7},     {" 4 ", 4},         {"\t2\n", 2},       {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},            {"99999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},           {"-99999999999999999999999", INT_MIN},
    };
    for (const auto& [text, degree] : cases) {
        SCOPED_TRACE("-p \"" + text + "\"");
        EXPECT_EQ(Parse({"-p", text, "H2"}).degree, degree);
    }
}

TEST(CliOptions, DegreeWithAnythingElseIsAUsageError)
{
    // Every other spelling, including empty or blank text, a lone sign, hex, a decimal point and a
    // non-ASCII digit, must throw UsageError quoting the text exactly as given.
    for (const std::string text : {"1e3", "abc", "", " ", "+", "-", "5x", "1 2", "0x10", "3.0", "--2", "+-1", "٣"}) {
        SCOPED_TRACE("-p \"" + text + "\"");
        try {
            Parse({"-p", text, "H2"});
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& e) {
            EXPECT_EQ(std::string(e.what()), "neplatná hodnota volby -p: \"" + text + "\" (celé číslo)");
        }
    }
}

}  // namespace
}  // namespace zv
