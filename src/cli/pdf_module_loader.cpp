#include "cli/pdf_module_loader.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "io/descriptor_writer.h"
#include "io/file_messages.h"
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

[[noreturn]] void Fail(const std::string& reason)
{
    throw std::runtime_error(std::string("PDF nelze vytvořit: ") + reason);
}

// What the child process says by its end.
std::string ChildFailure(int status)
{
    const std::string module = std::string("sazba v modulu ") + kPdfModuleFile + " selhala";
    if (WIFSIGNALED(status)) {
        const char* name = sigabbrev_np(WTERMSIG(status));
        return module + " (signál " + (name ? std::string("SIG") + name : std::to_string(WTERMSIG(status))) + ")";
    }
    return module;
}

// Runs the entry in a child process and takes the PDF from it through a pipe.
std::string TypesetInChild(PdfModuleEntry entry, const StyledText& runs)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) Fail(FailureReason(errno));
    Descriptor reading(ends[0]);
    Descriptor writing(ends[1]);
    std::fflush(nullptr);  // nothing buffered is written twice
    const pid_t child = ::fork();
    if (child < 0) Fail(FailureReason(errno));
    if (child == 0) {
        reading.Reset(-1);
        std::string pdf;
        try {
            entry(runs, pdf);
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(!pdf.empty() && WriteAll(writing.Get(), pdf.data(), pdf.size()) ? 0 : 4);
    }
    writing.Reset(-1);  // the end of the PDF is the child's end
    std::string pdf;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(reading.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        pdf.append(buffer, std::size_t(count));
    }
    reading.Reset(-1);  // a child still writing then fails instead of waiting
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Fail(ChildFailure(status));
    return pdf;
}

}  // namespace

std::string EquationPdfThroughModule(const StyledText& runs)
{
    static const PdfModuleEntry entry = LoadEntry();
    return TypesetInChild(entry, runs);
}

}  // namespace zv
