// The intermediate results: a document of blocks that produce their lines on
// demand, so that even a results text of hundreds of megabytes is never held
// as one string.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Receives a window onto one line and the line's length in characters.
using LineSliceSink = std::function<void(std::string_view slice, std::int64_t lineLength)>;

class ResultsBlock {
public:
    virtual ~ResultsBlock() = default;
    virtual std::int64_t LineCount() const = 0;
    // Line i (0 ≤ i < LineCount()), UTF-8, without line end.
    virtual std::string Line(std::int64_t i) const = 0;
    // Writes the lines first … first + count − 1 into out in order; blocks
    // override it when whole ranges are cheaper than single lines.
    virtual void Lines(std::int64_t first, std::int64_t count,
                       const std::function<void(std::string_view)>& out) const;
    // Characters column … column + width − 1 of lines first … first + count − 1,
    // each cut to its line, with the line's whole length in characters: what
    // a view shows of lines far wider than itself. Blocks whose lines are long
    // override it to produce the window without the whole line.
    virtual void LineSlices(std::int64_t first, std::int64_t count, std::int64_t column, std::int64_t width,
                            const LineSliceSink& out) const;
};

class ResultsDocument {
public:
    ResultsDocument() = default;
    // Views and hosts share one document through a pointer; a copy would
    // share its open text block.
    ResultsDocument(const ResultsDocument&) = delete;
    ResultsDocument& operator=(const ResultsDocument&) = delete;

    void Clear();
    void AddLine(std::string line);
    void AddBlock(std::shared_ptr<const ResultsBlock> block);

    std::int64_t LineCount() const { return lineCount_; }
    std::string Line(std::int64_t i) const;
    // Every line in order: the way saving and printing stream the document.
    void ForEachLine(const std::function<void(std::string_view)>& out) const;
    // Lines first … first + count − 1 (clipped to the document).
    void Lines(std::int64_t first, std::int64_t count, const std::function<void(std::string_view)>& out) const;
    // Windows onto lines first … first + count − 1 (clipped to the document),
    // see ResultsBlock::LineSlices.
    void LineSlices(std::int64_t first, std::int64_t count, std::int64_t column, std::int64_t width,
                    const LineSliceSink& out) const;

private:
    struct Entry {
        std::int64_t firstLine;
        std::shared_ptr<const ResultsBlock> block;
    };
    // Plain lines are gathered into a text block until the next matrix block.
    class TextBlock;
    TextBlock& OpenTextBlock();
    // Calls visit for the part of each block within lines first … first + count − 1.
    void ForEachBlockRange(
        std::int64_t first, std::int64_t count,
        const std::function<void(const ResultsBlock& block, std::int64_t local, std::int64_t take)>& visit) const;

    std::vector<Entry> entries_;
    TextBlock* openText_ = nullptr;  // the last entry, while it is a text block
    std::int64_t lineCount_ = 0;
};

}  // namespace zv
