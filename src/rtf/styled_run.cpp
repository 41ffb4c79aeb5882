// Plain text of styled runs.
#include "rtf/styled_run.h"

namespace zv {

std::string PlainText(const StyledText& runs)
{
    std::size_t size = 0;
    for (const StyledRun& run : runs) size += run.text.size();
    std::string text;
    text.reserve(size);
    // A paragraph break is a run of its own holding "\n", so joining the runs
    // separates the paragraphs.
    for (const StyledRun& run : runs) text += run.text;
    return text;
}

}  // namespace zv
