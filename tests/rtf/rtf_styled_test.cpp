// Control words around equation tokens and the document frame.
#include "rtf/rtf_styled.h"

#include <gtest/gtest.h>

#include <string>

namespace zv {
namespace {

// The cases fix the order of the control words: position, then bold, then italic before the text,
// and the closing words in that same order after it. A kind other than the subscript or
// superscript constant adds no position word. Plain text gets no words and no trailing space.
TEST(RtfStyledTest, PrefixAndSuffixOrder)
{
    struct Case {
        std::string text;
        int kind;
        bool bold;
        bool italic;
        std::string expected;
    };
    const Case cases[] = {
        {"a", kBaseline, false, true, "\\i a\\i0 "},
        {"2", kSubscript, false, false, "\\sub 2\\nosupersub "},
        {"J=", kBaseline, true, false, "\\b J=\\b0 "},
        {"3", kSuperscript, false, false, "\\super 3\\nosupersub "},
        {"x", kSubscript, true, false, "\\sub \\b x\\nosupersub \\b0 "},
        {"y", kSuperscript, false, true, "\\super \\i y\\nosupersub \\i0 "},
        {"z", kSubscript, true, true, "\\sub \\b \\i z\\nosupersub \\b0 \\i0 "},
        {"plain", kBaseline, false, false, "plain"},
        {"any other kind", 7, false, false, "any other kind"},
        {"", -1, true, false, "\\b \\b0 "},
        // The text passes unescaped.
        {"{\\}", kBaseline, false, false, "{\\}"},
    };
    // Each failure prints its case's text, so the failing case can be told apart.
    for (const Case& c : cases) EXPECT_EQ(RtfStyled(c.text, c.kind, c.bold, c.italic), c.expected) << c.text;
}

TEST(RtfStyledTest, DocumentFrame)
{
    const std::string header =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}}\n\\viewkind4\\uc1\\pard\\f0\\fs24";
    EXPECT_EQ(kRtfHeader, header);
    EXPECT_STREQ(kRtfParagraph, "\\par\n");
    EXPECT_STREQ(kRtfTrailer, "\\par\n}\n");
    // RtfDocument puts the body between kRtfHeader and kRtfTrailer and adds nothing else, so even
    // an empty body ends in one paragraph mark.
    EXPECT_EQ(RtfDocument(""), header + "\\par\n}\n");
    EXPECT_EQ(RtfDocument("\\b J=\\b0 "), header + "\\b J=\\b0 \\par\n}\n");
}

}  // namespace
}  // namespace zv
