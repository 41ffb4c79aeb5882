// A PDF module that aborts, as Qt does when it cannot start its platform: the
// command line must report it and go on with its other files.
#include <cstdlib>

#include "rich_text/pdf_module.h"

extern "C" __attribute__((visibility("default"))) void ZvEquationPdf(const zv::StyledText&, std::string&)
{
    std::abort();
}
