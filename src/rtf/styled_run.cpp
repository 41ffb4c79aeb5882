// Plain text of styled runs, and their paragraphs.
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

std::vector<StyledText> SplitParagraphs(const StyledText& runs)
{
    std::vector<StyledText> paragraphs(1);
    for (const StyledRun& run : runs) {
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = run.text.find('\n', start);
            StyledRun piece = run;
            piece.text = run.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!piece.text.empty()) paragraphs.back().push_back(std::move(piece));
            if (end == std::string::npos) break;
            paragraphs.emplace_back();
            start = end + 1;
        }
    }
    if (paragraphs.size() > 1 && paragraphs.back().empty()) paragraphs.pop_back();
    return paragraphs;
}

}  // namespace zv
