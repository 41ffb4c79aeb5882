/*
 * Keeps the results text as an ordered list of blocks, each tagged with the document line where it
 * starts. Runs of plain lines share one text block, and other blocks produce their lines on
 * demand. Line lookup binary-searches the start lines, while range reads walk the overlapping
 * blocks and give each its local offset and count.
 */
#include "report/results_document.h"

#include <algorithm>

namespace zv {

void ResultsBlock::Lines(std::int64_t first, std::int64_t count,
                         const std::function<void(std::string_view)>& out) const
{
    // The default calls Line one index at a time; TextBlock overrides this to pass its stored
    // strings as views.
    for (std::int64_t i = first; i < first + count; ++i) out(Line(i));
}

namespace {

// Byte offset of character index in UTF-8 text; the text's length when it is shorter.
std::size_t CharacterOffset(std::string_view text, std::int64_t index)
{
    index = std::max<std::int64_t>(index, 0);
    for (std::size_t at = 0; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && index-- == 0) return at;
    return text.size();
}

}  // namespace

void ResultsBlock::LineSlices(std::int64_t first, std::int64_t count, std::int64_t column, std::int64_t width,
                              const LineSliceSink& out) const
{
    Lines(first, count, [&](std::string_view line) {
        std::int64_t length = 0;
        // Length counts characters, not bytes, and is reported for the whole line rather than for
        // the slice.
        for (char c : line) length += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        const std::size_t begin = CharacterOffset(line, column);
        // A negative width counts as zero, and a column past the end yields an empty slice.
        const std::size_t end = std::max(begin, CharacterOffset(line, column + std::max<std::int64_t>(width, 0)));
        out(line.substr(begin, end - begin), length);
    });
}

// Consecutive plain lines, kept as strings.
class ResultsDocument::TextBlock : public ResultsBlock {
public:
    std::int64_t LineCount() const override { return std::int64_t(lines.size()); }
    std::string Line(std::int64_t i) const override { return lines[std::size_t(i)]; }
    void Lines(std::int64_t first, std::int64_t count,
               const std::function<void(std::string_view)>& out) const override
    {
        for (std::int64_t i = first; i < first + count; ++i) out(lines[std::size_t(i)]);
    }
    std::vector<std::string> lines;
};

void ResultsDocument::Clear()
{
    entries_.clear();
    openText_ = nullptr;
    lineCount_ = 0;
}

ResultsDocument::TextBlock& ResultsDocument::OpenTextBlock()
{
    if (!openText_) {
        auto block = std::make_shared<TextBlock>();
        openText_ = block.get();
        entries_.push_back({lineCount_, std::move(block)});
    }
    return *openText_;
}

void ResultsDocument::AddLine(std::string line)
{
    OpenTextBlock().lines.push_back(std::move(line));
    ++lineCount_;
}

void ResultsDocument::AddBlock(std::shared_ptr<const ResultsBlock> block)
{
    const std::int64_t count = block->LineCount();
    // An empty block gets no entry, so every entry covers at least one line and the searches below
    // land inside one.
    if (count == 0) return;
    openText_ = nullptr;  // the next plain line starts a new text block
    entries_.push_back({lineCount_, std::move(block)});
    lineCount_ += count;
}

std::string ResultsDocument::Line(std::int64_t i) const
{
    // Finds the first entry starting after i and steps back to the entry containing it; i must lie
    // in [0, lineCount_).
    auto it = std::upper_bound(entries_.begin(), entries_.end(), i,
                               [](std::int64_t line, const Entry& e) { return line < e.firstLine; });
    --it;
    return it->block->Line(i - it->firstLine);
}

void ResultsDocument::ForEachBlockRange(
    std::int64_t first, std::int64_t count,
    const std::function<void(const ResultsBlock& block, std::int64_t local, std::int64_t take)>& visit) const
{
    first = std::max<std::int64_t>(first, 0);
    const std::int64_t end = std::min(lineCount_, first + std::max<std::int64_t>(count, 0));
    if (first >= end) return;
    auto it = std::upper_bound(entries_.begin(), entries_.end(), first,
                               [](std::int64_t line, const Entry& e) { return line < e.firstLine; });
    --it;
    for (std::int64_t line = first; line < end; ++it) {
        const std::int64_t local = line - it->firstLine;
        // Takes the rest of this block or the rest of the range, whichever is smaller, then moves
        // on to the next block.
        const std::int64_t take = std::min(it->block->LineCount() - local, end - line);
        visit(*it->block, local, take);
        line += take;
    }
}

void ResultsDocument::Lines(std::int64_t first, std::int64_t count,
                            const std::function<void(std::string_view)>& out) const
{
    ForEachBlockRange(first, count, [&](const ResultsBlock& block, std::int64_t local, std::int64_t take) {
        block.Lines(local, take, out);
    });
}

void ResultsDocument::LineSlices(std::int64_t first, std::int64_t count, std::int64_t column, std::int64_t width,
                                 const LineSliceSink& out) const
{
    ForEachBlockRange(first, count, [&](const ResultsBlock& block, std::int64_t local, std::int64_t take) {
        block.LineSlices(local, take, column, width, out);
    });
}

void ResultsDocument::ForEachLine(const std::function<void(std::string_view)>& out) const
{
    Lines(0, lineCount_, out);
}

}  // namespace zv
