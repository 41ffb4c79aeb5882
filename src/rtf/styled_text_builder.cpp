// Styled runs built piece by piece, equal styles joined.
#include "rtf/styled_text_builder.h"

#include <charconv>
#include <iterator>

namespace zv {

void StyledTextBuilder::Append(std::string_view text, VerticalPosition position, bool bold, bool italic)
{
    if (text.empty()) return;
    // A break run holds "\n" alone, so text after a break always starts a new run instead of
    // joining it.
    if (runCount_ > 0 && !lastIsBreak_) {
        StyledRun& last = Last();
        if (last.position == position && last.bold == bold && last.italic == italic && !last.verbatim) {
            last.text += text;
            return;
        }
    }
    Push({std::string(text), position, bold, italic});
    lastIsBreak_ = false;
}

void StyledTextBuilder::Push(StyledRun run)
{
    // A new block starts when none exists or the last is full; reserving kChunkRuns up front keeps
    // a block from ever reallocating.
    if (chunks_.empty() || chunks_.back().size() == kChunkRuns) chunks_.emplace_back().reserve(kChunkRuns);
    chunks_.back().push_back(std::move(run));
    ++runCount_;
}

void StyledTextBuilder::AppendInteger(long long value, VerticalPosition position)
{
    // The longest long long, "-9223372036854775808", is 20 characters, so 24 always suffices.
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Append(std::string_view(digits, std::size_t(end - digits)), position);
}

void StyledTextBuilder::AppendParagraphBreak()
{
    Push({"\n"});
    lastIsBreak_ = true;
}

StyledText StyledTextBuilder::Finish(std::size_t spareRuns)
{
    StyledText text;
    text.reserve(runCount_ + spareRuns);
    for (StyledText& chunk : chunks_) {
        std::move(chunk.begin(), chunk.end(), std::back_inserter(text));
        // Swapping with an empty vector frees this block's storage right after its runs move out,
        // so peak memory stays near one copy plus one block.
        StyledText().swap(chunk);
    }
    chunks_.clear();
    runCount_ = 0;
    lastIsBreak_ = false;
    return text;
}

}  // namespace zv
