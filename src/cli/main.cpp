// zirivorividerad-cli: the computation of the desktop program for scripts and tests.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>

#include "cli/cli_host.h"
#include "cli/cli_options.h"
#include "cli/equation_files.h"
#include "cli/stdout_lines.h"
#include "engine/computation_driver.h"
#include "io/compound_list_file.h"
#include "io/file_io.h"
#include "io/results_file.h"
#include "numeric/numeric_error.h"

namespace {

// Flushes standard output; a write or flush that failed (a full disk, a
// closed descriptor) gets one line on standard error, so that a script never
// takes cut-off results for whole ones.
bool FinishStandardOutput()
{
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    if (flushed && !std::ferror(stdout)) return true;
    std::string message = "zirivorividerad-cli: zápis na standardní výstup selhal";
    if (!flushed && error != 0) message += std::string(": ") + std::strerror(error);
    std::cerr << message << std::endl;
    return false;
}

// A numerical failure ends the command line as it always has: three lines on
// standard error and exit code 1, nothing on standard output.
int ReportNumericFailure(const zv::NumericError& error)
{
    for (const char* line : {"Numerical Recipes run-time error...", error.what(), "...now exiting to system..."}) {
        std::fprintf(stderr, "%s\n", line);
        std::fflush(stderr);
    }
    return 1;
}

int Run(int argc, char** argv)
{
    using namespace zv;
    CliOptions options;
    std::array<std::string, 20> fields;
    std::optional<std::string> matrixText;
    try {
        options = ParseCliOptions(argc, argv);
        if (options.help) {
            std::fputs(kCliUsage, stdout);
            return 0;
        }
        if (options.compoundFile) {
            const CompoundList list = LoadCompoundList(*options.compoundFile);
            fields = list.fields;
            if (list.linesNotLoaded > 0)
                std::cerr << "zirivorividerad-cli: " << *options.compoundFile << ": "
                          << LinesNotLoadedMessage(list.linesNotLoaded) << "\n";
        } else
            for (std::size_t k = 0; k < options.formulas.size(); ++k) fields[k] = options.formulas[k];
        if (options.matrixFile) matrixText = ReadWholeFile(*options.matrixFile, kInputFileLimit);
    } catch (const std::exception& e) {
        std::cerr << "zirivorividerad-cli: " << e.what() << "\n";
        return 2;
    }

    CliHost host(fields, matrixText, options.exclusions);
    Session session;
    session.polynomialDegree = options.degree;
    if (options.extended) session.notation = FormulaNotation::Extended;
    session.smallestWholeNumbers = options.smallest;
    session.exponentFractions = options.fractions;
    // Standard output and the results file take each line from one formatting.
    StdoutLines stdoutLines;
    const std::function<void(std::string_view)> printLine = [&stdoutLines](std::string_view line) {
        stdoutLines.Add(line);
    };
    bool finished = false;
    try {
        finished = RunComputation(host, session);
    } catch (const CliStop& stop) {
        if (stop.PrintsResults() && !options.quiet && host.Results()) host.Results()->ForEachLine(printLine);
        stdoutLines.Flush();
        std::cerr << stop.what() << std::endl;
        return 2;
    } catch (const NumericError& error) {
        return ReportNumericFailure(error);
    }
    std::string failure;
    if (finished && options.resultsFile) {
        try {
            SaveResults(*options.resultsFile, *host.Results(), options.quiet ? nullptr : printLine);
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    // Without a results file, or when it could not be created, nothing is printed yet.
    if (!options.quiet && host.Results() && stdoutLines.LineCount() == 0) host.Results()->ForEachLine(printLine);
    stdoutLines.Flush();
    if (!finished) return 2;

    if (failure.empty()) failure = WriteEquationFiles(options, host.Equation());
    if (!failure.empty()) {
        std::cerr << "zirivorividerad-cli: " << failure << "\n";
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const int code = Run(argc, argv);
    return FinishStandardOutput() ? code : 2;
}
