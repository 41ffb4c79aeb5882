// The command line's options: the input split at NUL bytes is the argument
// list. Any arguments either give a consistent set of options or a usage
// error (exit code 2); nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"
#include "fuzz_check.h"

using zv::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args{"zirivorividerad-cli"};
    while (!input.empty() && args.size() < 64) {
        const std::size_t end = input.find('\0');
        args.emplace_back(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    zv::CliOptions options;
    try {
        options = zv::ParseCliOptions(int(args.size()), argv.data());
    } catch (const zv::UsageError& error) {
        Check(*error.what() != '\0', "a usage error says what is wrong");
        return 0;
    }
    Check(options.formulas.size() <= 20, "at most 20 formulas");
    Check(!(options.compoundFile && !options.formulas.empty()), "formulas from arguments or a file, not both");
    for (int answer : options.exclusions) Check(answer >= -1, "exclusion answers are indexes or auto");
    return 0;
}
