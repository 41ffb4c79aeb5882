#include "cli/pdf_module_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "rich_text/pdf_module.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// Beside the program (the build tree), then where installing puts it.
std::vector<fs::path> ModuleCandidates()
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return {kPdfModuleFile};
    const fs::path folder = program.parent_path();
    return {folder / kPdfModuleFile, folder / ZV_INSTALLED_PDF_MODULE_DIR / kPdfModuleFile};
}

PdfModuleEntry LoadEntry()
{
    std::string failures;
    for (const fs::path& candidate : ModuleCandidates()) {
        if (!fs::exists(candidate)) continue;
        // Kept loaded to the end: Qt does not expect to be unloaded.
        void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            failures += std::string(" (") + dlerror() + ")";
            continue;
        }
        if (void* entry = dlsym(module, kPdfModuleEntry)) return reinterpret_cast<PdfModuleEntry>(entry);
        failures += std::string(" (") + candidate.string() + ": chybí " + kPdfModuleEntry + ")";
    }
    throw std::runtime_error(std::string("PDF nelze vytvořit: modul ") + kPdfModuleFile + " se nepodařilo načíst" +
                             failures);
}

}  // namespace

std::string EquationPdfThroughModule(const StyledText& runs)
{
    static const PdfModuleEntry entry = LoadEntry();
    std::string pdf;
    entry(runs, pdf);
    return pdf;
}

}  // namespace zv
