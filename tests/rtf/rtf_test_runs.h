// Short ways to write expected styled runs in the RTF tests.
#pragma once

#include <ostream>
#include <string>

#include "rtf/styled_run.h"

namespace zv {

// Every style argument defaults to baseline, not bold and not italic, so each shorter helper below
// sets just one of them.
inline StyledRun Styled(std::string text, VerticalPosition position = VerticalPosition::Baseline, bool bold = false,
                     bool italic = false)
{
    return StyledRun{std::move(text), position, bold, italic};
}
inline StyledRun Plain(std::string text) { return Styled(std::move(text)); }
inline StyledRun Bold(std::string text) { return Styled(std::move(text), VerticalPosition::Baseline, true); }
inline StyledRun Italic(std::string text) { return Styled(std::move(text), VerticalPosition::Baseline, false, true); }
inline StyledRun Sub(std::string text) { return Styled(std::move(text), VerticalPosition::Subscript); }
inline StyledRun Sup(std::string text) { return Styled(std::move(text), VerticalPosition::Superscript); }
// A compound's formula or the program's words, quoted as they stand.
inline StyledRun Verbatim(std::string text)
{
    StyledRun run = Plain(std::move(text));
    run.verbatim = true;
    return run;
}
// A paragraph is a run whose text is a single newline. It keeps a style, so a test can expect the
// formatting that is in force at the paragraph mark.
inline StyledRun Par(VerticalPosition position = VerticalPosition::Baseline, bool bold = false, bool italic = false)
{
    return Styled("\n", position, bold, italic);
}

// Readable failure messages.
inline void PrintTo(const StyledRun& run, std::ostream* os)
{
    // The array is indexed by the position's integer value, so it names the values 0 to 2.
    static const char* const positions[] = {"base", "sub", "super"};
    *os << "{\"" << (run.text == "\n" ? std::string("\\n") : run.text) << "\" "
        << positions[static_cast<int>(run.position)] << (run.bold ? " bold" : "") << (run.italic ? " italic" : "")
        << (run.verbatim ? " verbatim" : "") << "}";
}

}  // namespace zv
