// The entry point of the PDF module (see pdf_module.h).
#include "rich_text/pdf_module.h"

#include "rich_text/equation_pdf.h"

extern "C" __attribute__((visibility("default"))) void ZvEquationPdf(const zv::StyledText& runs, std::string& pdf)
{
    zv::gui::GuiSession session;
    pdf = zv::gui::EquationPdf(runs);
}

// The entry point must match the type the command line calls it through.
static_assert(std::is_same_v<decltype(&ZvEquationPdf), zv::PdfModuleEntry>);
