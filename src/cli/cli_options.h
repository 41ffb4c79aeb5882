// Command-line options of zirivorividerad-cli.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zv {

// A bad option or argument: one line on stderr, exit code 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CliOptions {
    std::vector<std::string> formulas;       // field texts 1, 2, … as typed
    std::optional<std::string> compoundFile;  // -c
    int degree = 2;                           // -p
    std::optional<std::string> matrixFile;    // -m
    std::vector<int> exclusions;              // -x: indexes, −1 for "auto"
    std::optional<std::string> resultsFile;   // -r
    std::optional<std::string> equationFile;  // -e
    std::optional<std::string> latexFile;     // --latex
    std::optional<std::string> htmlFile;      // --html
    std::optional<std::string> pdfFile;       // --pdf
    bool quiet = false;                       // -q: no results text on stdout
    bool extended = false;                    // -E: groups, hydrates and charges in formulas
    bool smallest = false;                    // --smallest: automatic reactions in smallest whole numbers
    bool fractions = false;                   // --fractions: exponents of K as fractions
    bool help = false;
};

CliOptions ParseCliOptions(int argc, char** argv);

extern const char* const kCliUsage;

}  // namespace zv
