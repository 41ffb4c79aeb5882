/*
 * Builds and saves each equation file the options name. Each path is paired with a function that
 * builds that format's text, so a format is built only when its file is asked for. A failing file
 * only adds its message.
 */
#include "cli/equation_files.h"

#include <exception>
#include <functional>
#include <optional>

#include "cli/pdf_module_loader.h"
#include "io/file_io.h"
#include "rtf/html_writer.h"
#include "rtf/latex_text.h"
#include "rtf/rtf_styled.h"
#include "rtf/rtf_writer.h"

namespace zv {

std::vector<std::string> WriteEquationFiles(const CliOptions& options, const StyledText& equation)
{
    std::vector<std::string> failures;
    const std::pair<const std::optional<std::string>*, std::function<std::string()>> files[] = {
        {&options.equationFile, [&] { return WriteRtf(equation); }},
        {&options.latexFile, [&] { return LatexDocument(equation); }},
        {&options.htmlFile, [&] { return WriteHtml(equation, kEquationDocumentTitle); }},
        {&options.pdfFile, [&] { return EquationPdfThroughModule(equation); }},
    };
    for (const auto& [path, contents] : files) {
        if (!*path) continue;
        try {
            // contents() runs inside the try, so a failure to build the text is reported like a
            // failure to save it.
            SaveFileAtomically(**path, contents());
        } catch (const std::exception& e) {
            failures.emplace_back(e.what());
        }
    }
    return failures;
}

}  // namespace zv
