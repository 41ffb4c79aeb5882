// Builds styled runs piece by piece, as the equation view shows them: a piece
// joins the run before it when their styles agree, and a paragraph break is a
// run of its own.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "rtf/styled_run.h"

namespace zv {

class StyledTextBuilder {
public:
    // An empty piece adds nothing.
    void Append(std::string_view text, VerticalPosition position = VerticalPosition::Baseline, bool bold = false,
                bool italic = false);
    void AppendInteger(long long value, VerticalPosition position);
    void AppendParagraphBreak();

    std::size_t RunCount() const { return runCount_; }

    // The runs, in a text of their exact size with room for spareRuns more,
    // so that a caller can append without moving a long text. The runs of a
    // long equation (over half a million) collect in blocks and move once,
    // each block released as it is emptied, instead of being held twice while
    // a vector doubles. Leaves the builder empty.
    StyledText Finish(std::size_t spareRuns = 0);

private:
    // Large enough that the system takes a freed block back at once.
    static constexpr std::size_t kChunkRuns = 1 << 16;
    void Push(StyledRun run);
    StyledRun& Last() { return chunks_.back().back(); }

    std::vector<StyledText> chunks_;  // each of kChunkRuns runs but the last
    std::size_t runCount_ = 0;
    bool lastIsBreak_ = false;
};

}  // namespace zv
