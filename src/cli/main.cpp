// zirivorividerad-cli: the computation of the desktop program for scripts and tests.
#include <cstdio>
#include <iostream>

#include "cli/cli_host.h"
#include "cli/cli_options.h"
#include "engine/computation_driver.h"
#include "io/compound_list_file.h"
#include "io/file_io.h"
#include "io/results_file.h"
#include "rtf/rtf_writer.h"

namespace {

void PrintResults(const zv::ResultsDocument& doc)
{
    std::string buffer;
    doc.ForEachLine([&](std::string_view line) {
        buffer.append(line);
        buffer += '\n';
        if (buffer.size() > (1 << 20)) {
            std::fwrite(buffer.data(), 1, buffer.size(), stdout);
            buffer.clear();
        }
    });
    std::fwrite(buffer.data(), 1, buffer.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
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
        if (options.matrixFile) matrixText = ReadWholeFile(*options.matrixFile);
    } catch (const std::exception& e) {
        std::cerr << "zirivorividerad-cli: " << e.what() << "\n";
        return 2;
    }

    CliHost host(fields, matrixText, options.exclusions);
    Session session;
    session.polynomialDegree = options.degree;
    bool finished = false;
    try {
        finished = RunComputation(host, session);
    } catch (const CliStop& stop) {
        if (stop.PrintsResults() && host.Results()) PrintResults(*host.Results());
        std::cerr << stop.what() << std::endl;
        return 2;
    }
    if (host.Results()) PrintResults(*host.Results());
    if (!finished) return 2;

    try {
        if (options.resultsFile) SaveResults(*options.resultsFile, *host.Results());
        if (options.equationFile) SaveFileAtomically(*options.equationFile, WriteRtf(host.Equation()));
    } catch (const std::exception& e) {
        std::cerr << "zirivorividerad-cli: " << e.what() << "\n";
        return 2;
    }
    return 0;
}
