// The places where the equation document's lines may break: between the
// equation's terms only, after spaces and before factors elsewhere.
#include <gtest/gtest.h>

#include "rtf/line_breaks.h"
#include "rtf_test_runs.h"

namespace zv {
namespace {

// The plain text of runs with "|" at every break point.
std::string Marked(const StyledText& runs)
{
    const std::vector<RunPosition> points = LineBreakPoints(runs);
    std::string text;
    std::size_t next = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        for (std::size_t k = 0; k <= runs[i].text.size(); ++k) {
            if (next < points.size() && points[next] == RunPosition{i, k}) {
                text += '|';
                ++next;
            }
            if (k < runs[i].text.size()) text += runs[i].text[k];
        }
    }
    EXPECT_EQ(next, points.size()) << "break points out of order or outside the runs";
    return text;
}

TEST(LineBreaks, TermsAreUnitsAndOtherParagraphsBreakAtSpacesAndFactors)
{
    struct Case {
        StyledText runs;
        std::string marked;
    };
    const std::vector<Case> cases = {
        // The sign of a term shares a run with the bracket before it; signs inside brackets do not count.
        {{Bold("J=k"), Sub("210"),  Plain("("),  Italic("a"), Sub("1"),    Sup("2"),   Italic("a"), Sub("2"),
          Plain("-"),  Italic("L"), Sub("1"),    Plain(")+"), Bold("k"),   Sub("011"), Plain("("),  Italic("a"),
          Sub("2"),    Plain("-"),  Italic("a"), Sub("3"),    Plain(")-"), Bold("k"),  Sub("000"),  Italic("L"),
          Sub("1"),    Sup("-1"),   Italic("a"), Sub("1"),    Par()},
         "J=k210(a12a2-L1)|+k011(a2-a3)|-k000L1-1a1\n"},
        // Terms without brackets keep their factors together; a raised minus is no sign of a term.
        {{Bold("J=k"), Sub("010"), Italic("a"), Sub("2"), Plain("+"), Bold("k"), Sub("001"), Italic("a"), Sub("3"),
          Sup("-2"), Plain("\xE2\x88\x92"), Bold("k"), Sub("1"), Italic("a"), Sub("1")},
         "J=k010a2|+k001a3-2|\xE2\x88\x92k1a1"},
        // The identically zero equation breaks between its words.
        {{Bold("J "), Plain("je identicky nulová")}, "J |je |identicky |nulová"},
        // A coefficient line breaks before each K, not after its equals sign.
        {{Par(), Italic("L"), Sub("1"), Plain("="), Italic("K"), Sub("1"), Sup("-0.25"), Italic("K"), Sub("2"),
          Sup("2"), Par()},
         "\nL1=K1-0.25|K22\n"},
        // The legend: after ", " and "; ", never beside "=", brackets of a formula ignored.
        {{Italic("a"), Sub("1"), Plain(" = "), Verbatim("Ca(OH)2"), Verbatim(", "), Italic("a"), Sub("2"), Plain(" = "),
          Verbatim("H2O"), Verbatim("; stupeň polynomu "), Italic("p"), Plain(" = 3"), Par()},
         "a1 = Ca(OH)2, |a2 = H2O; |stupeň |polynomu |p = 3\n"},
        // The legend as the engine writes it: non-breaking spaces around "=" are no break either.
        {{Italic("a"), Sub("1"), Plain("\u00A0=\u00A0"), Verbatim("H2"), Verbatim(", "), Italic("a"), Sub("2"),
          Plain("\u00A0=\u00A0"), Verbatim("O2; stupeň polynomu "), Italic("p"), Plain("\u00A0=\u00A03"), Par()},
         "a1\u00A0=\u00A0H2, |a2\u00A0=\u00A0O2; |stupeň |polynomu |p\u00A0=\u00A03\n"},
        // Each paragraph starts afresh: no break at its start, brackets closed.
        {{Bold("J=k"), Sub("1"), Plain("("), Par(), Italic("L"), Plain("+"), Par(), Bold("J"), Plain("-x")},
         "J=k1(\nL+\nJ|-x"},
        {{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Marked(c.runs), c.marked);
}

}  // namespace
}  // namespace zv
