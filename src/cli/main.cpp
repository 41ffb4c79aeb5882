// zirivorividerad-cli: the computation of the desktop program for scripts and tests.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <iostream>

#include "cli/cli_host.h"
#include "cli/cli_options.h"
#include "cli/equation_files.h"
#include "cli/stdout_lines.h"
#include "engine/computation_driver.h"
#include "io/compound_list_file.h"
#include "io/file_io.h"
#include "io/file_messages.h"
#include "io/results_file.h"
#include "io/save_signals.h"
#include "io/save_target.h"
#include "numeric/numeric_error.h"

namespace {

// A standard descriptor that was closed gets /dev/null for reading, so that
// no file opened later takes its number: output written to it still fails.
void KeepStandardDescriptorsTaken()
{
    for (int fd = 0; fd <= 2; ++fd)
        if (::fcntl(fd, F_GETFD) < 0 && ::open("/dev/null", O_RDONLY) != fd) return;
}

// Flushes standard output; a write or flush that failed (a full disk, a
// closed descriptor, a pipe whose reader has gone) gets one line on standard
// error, so that a script never takes cut-off results for whole ones.
bool FinishStandardOutput(int earlierError)
{
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    int error = earlierError != 0 ? earlierError : flushed ? 0 : errno;
    if (error == 0 && std::ferror(stdout)) error = EIO;
    if (error == 0) return true;
    std::cerr << "zirivorividerad-cli: zápis na standardní výstup selhal: " << zv::FailureReason(error) << std::endl;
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

// The run; failures of the outputs go to standard error one a line, and any
// of them makes the exit code 2.
int Run(int argc, char** argv, zv::StdoutLines& stdoutLines)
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
    const std::function<void(std::string_view)> printLine = [&stdoutLines](std::string_view line) {
        stdoutLines.Add(line);
    };
    // Prints the lines not printed yet: all of them, or the rest of those
    // that a results file which failed part-way copied.
    const auto printResults = [&] {
        if (!options.quiet && host.Results()) {
            const std::int64_t printed = stdoutLines.LineCount();
            host.Results()->Lines(printed, host.Results()->LineCount() - printed, printLine);
        }
        stdoutLines.Flush();
    };
    bool finished = false;
    try {
        finished = RunComputation(host, session);
    } catch (const CliStop& stop) {
        if (stop.PrintsResults()) printResults();
        std::cerr << stop.what() << std::endl;
        return 2;
    } catch (const NumericError& error) {
        return ReportNumericFailure(error);
    }

    std::vector<std::string> failures;
    if (finished && options.resultsFile) {
        // The results file on standard output follows the text, not line by line inside it.
        const bool toStandardOutput = ResolveSaveTarget(*options.resultsFile).descriptor == STDOUT_FILENO;
        if (toStandardOutput) printResults();
        try {
            SaveResults(*options.resultsFile, *host.Results(), options.quiet || toStandardOutput ? nullptr : printLine);
        } catch (const std::exception& e) {
            failures.emplace_back(e.what());
        }
    }
    printResults();
    if (!finished) return 2;

    for (std::string& failure : WriteEquationFiles(options, host.Equation())) failures.push_back(std::move(failure));
    for (const std::string& failure : failures) std::cerr << "zirivorividerad-cli: " << failure << "\n";
    return failures.empty() ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv)
{
    KeepStandardDescriptorsTaken();
    zv::TurnWriteSignalsIntoErrors();
    zv::StdoutLines stdoutLines;
    const int code = Run(argc, argv, stdoutLines);
    return FinishStandardOutput(stdoutLines.Error()) ? code : 2;
}
