// Reading RTF into styled runs: the documents the computation frames, the
// parts of RTF other writers use, and malformed input.
#include "rtf/rtf_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "rtf/rtf_styled.h"
#include "io/text_encoding.h"
#include "rtf_test_runs.h"

namespace zv {
namespace {

// The body of a document as the computation writes it, the text in Windows-1250.
StyledText ReadFramed(const std::string& body) { return ReadRtf(Utf8ToCp1250(RtfDocument(body))); }

// Shorthands for RtfStyled at a given position; RtfItalic passes bold off and italic on, while
// RtfSub and RtfSup leave the style flags to RtfStyled's defaults.
std::string RtfItalic(const char* text) { return RtfStyled(text, kBaseline, false, true); }
std::string RtfSub(const char* text) { return RtfStyled(text, kSubscript); }
std::string RtfSup(const char* text) { return RtfStyled(text, kSuperscript); }

TEST(RtfReaderTest, EquationDocument)
{
    // Neighbouring groups of one style merge on reading: the two bold groups give Bold("J=k") and
    // the subscripts 1 and 0 give Sub("10"); the bare "(" and "-" between groups read as plain
    // runs.
    const std::string body = RtfStyled("J=", kBaseline, true) + RtfStyled("k", kBaseline, true) + RtfSub("1") +
                             RtfSub("0") + "(" + RtfItalic("a") + RtfSub("1") + RtfSup("2") + "-" +
                             RtfItalic("L") + RtfSub("1") + RtfItalic("a") + RtfSub("2") + ")" + kRtfParagraph +
                             RtfItalic("L") + RtfSub("1") + RtfStyled("=", kBaseline) + RtfItalic("K") + RtfSub("1") +
                             RtfSup("-0.5");
    const StyledText expected = {Bold("J=k"), Sub("10"), Plain("("),  Italic("a"), Sub("1"),   Sup("2"),
                                 Plain("-"),  Italic("L"), Sub("1"),  Italic("a"), Sub("2"),   Plain(")"),
                                 Par(),       Italic("L"), Sub("1"),  Plain("="),  Italic("K"), Sub("1"),
                                 Sup("-0.5"), Par()};
    EXPECT_EQ(ReadFramed(body), expected);
    // PlainText drops the styles and writes each Par as a newline.
    EXPECT_EQ(PlainText(expected), "J=k10(a12-L1a2)\nL1=K1-0.5\n");
}

TEST(RtfReaderTest, IdenticallyZeroEquationWithRawWindows1250Byte)
{
    const std::string document =
        Utf8ToCp1250(RtfDocument(RtfStyled("J ", kBaseline, true) + RtfStyled("je identicky nulová", kBaseline)));
    // The assertion makes sure the accented letter reaches the reader as a raw byte, not as an RTF
    // escape, so the raw-byte path is the one tested.
    ASSERT_NE(document.find("nulov\xE1"), std::string::npos);
    EXPECT_EQ(ReadRtf(document), (StyledText{Bold("J "), Plain("je identicky nulová"), Par()}));
}

TEST(RtfReaderTest, EmptyBodyIsOneEmptyParagraph)
{
    // The frame supplies a closing paragraph, so even an empty body reads as one Par; an empty
    // string and a bare {\rtf1} give no runs.
    EXPECT_EQ(ReadFramed(""), StyledText{Par()});
    EXPECT_EQ(ReadRtf(""), StyledText{});
    EXPECT_EQ(ReadRtf("{\\rtf1}"), StyledText{});
}

struct ReaderCase {
    const char* name;
    std::string rtf;
    StyledText expected;
};

void ExpectCases(const std::vector<ReaderCase>& cases)
{
    // Each failure names the case and shows its RTF source.
    for (const ReaderCase& c : cases) EXPECT_EQ(ReadRtf(c.rtf), c.expected) << c.name << ": " << c.rtf;
}

TEST(RtfReaderTest, StylesAndGroups)
{
    // A group saves the character style on entry and restores it when it closes; \pard leaves the
    // character style alone while \plain resets it, a Par carries the style in force, and a group
    // still open at the end of input is closed there.
    ExpectCases({
        {"group restores style", "{\\rtf1 a{\\b b{\\i c}d}e}", {Plain("a"), Bold("b"), Styled("c", VerticalPosition::Baseline, true, true), Bold("d"), Plain("e")}},
        {"switch off", "{\\rtf1\\b\\i x\\b0 y\\i0 z}", {Styled("x", VerticalPosition::Baseline, true, true), Italic("y"), Plain("z")}},
        {"numeric on", "{\\rtf1\\b1 x\\b2 y\\b0 z}", {Bold("xy"), Plain("z")}},
        {"plain resets", "{\\rtf1\\b\\i\\super x\\plain y}", {Styled("x", VerticalPosition::Superscript, true, true), Plain("y")}},
        {"pard keeps character style", "{\\rtf1\\b x\\pard y}", {Bold("xy")}},
        {"sub super nosupersub", "{\\rtf1\\sub 1\\super 2\\nosupersub 3}", {Sub("1"), Sup("2"), Plain("3")}},
        {"up and dn", "{\\rtf1\\up6 a\\up0 b\\dn4 c\\dn0 d}", {Sup("a"), Plain("b"), Sub("c"), Plain("d")}},
        {"equal styles merge", "{\\rtf1\\b a\\b0\\b b{\\b c}}", {Bold("abc")}},
        {"paragraph keeps its style", "{\\rtf1\\b x\\par\\par y}", {Bold("x"), Par(VerticalPosition::Baseline, true), Par(VerticalPosition::Baseline, true), Bold("y")}},
        {"line and newline symbol", "{\\rtf1 a\\line b\\\nc}", {Plain("a"), Par(), Plain("b"), Par(), Plain("c")}},
        {"tab", "{\\rtf1 a\\tab b\tc}", {Plain("a\tb\tc")}},
        {"unbalanced group ends at the end", "{\\rtf1 a{\\b b", {Plain("a"), Bold("b")}},
        {"stray closing brace ignored", "}a}b", {Plain("ab")}},
        {"text after the document ignored", "{\\rtf1 a}b", {Plain("a")}},
    });
}

TEST(RtfReaderTest, ControlWordSyntax)
{
    // One space after a control word is its delimiter and is consumed, later spaces are text;
    // digits after the letters are the parameter, so \b12abc is bold with text "abc"; the explicit
    // length 26 keeps the embedded NUL in the input.
    ExpectCases({
        {"space delimiter is eaten", "{\\rtf1\\b  x}", {Bold(" x")}},
        {"only one space is eaten", "{\\rtf1\\b0   x}", {Plain("  x")}},
        {"parameter ends at non-digit", "{\\rtf1\\b0x}", {Plain("x")}},
        {"negative parameter", "{\\rtf1\\u-3913?}", {Plain("\xEF\x82\xB7")}},  // U+F0B7
        {"unknown words ignored", "{\\rtf1\\fs24\\lang1029\\qc\\foo-12 x\\cf1 y}", {Plain("xy")}},
        {"letters are the name, digits the parameter", "{\\rtf1\\b12abc}", {Bold("abc")}},
        {"CR and LF in the source ignored", "{\\rtf1 ab\r\ncd\ne\rf}", {Plain("abcdef")}},
        {"control symbols", "{\\rtf1 \\\\\\{\\}a\\~b\\-c\\_d}", {Plain("\\{}a\xC2\xA0" "bc\xE2\x80\x91" "d")}},
        {"named characters", "{\\rtf1\\ldblquote x\\rdblquote\\emdash\\bullet}", {Plain("\xE2\x80\x9Cx\xE2\x80\x9D\xE2\x80\x94\xE2\x80\xA2")}},
        {"control characters dropped", std::string("{\\rtf1 a\x01\0b\\'0d\\'00c\\u7?d}", 26), {Plain("abcd")}},
    });
}

TEST(RtfReaderTest, CharactersAndCodePages)
{
    ExpectCases({
        {"hex as Windows-1250", "{\\rtf1 nulov\\'e1 \\'e8\\'f8\\'9e\\'C8}", {Plain("nulová čřžČ")}},
        {"raw bytes as Windows-1250", "{\\rtf1 \xE8\xF8\x9E\xF9\xEC}", {Plain("čřžůě")}},
        {"undefined byte", "{\\rtf1 \\'81}", {Plain("\xEF\xBF\xBD")}},
        {"unicode with one fallback", "{\\rtf1\\uc1 \\u269?\\u345\\'3fx}", {Plain("čřx")}},
        {"unicode with two fallbacks", "{\\rtf1\\uc2 \\u269 cc\\u382\\'9e\\'3fx}", {Plain("čžx")}},
        {"unicode without fallback", "{\\rtf1\\uc0 \\u269\\u345 x}", {Plain("čřx")}},
        {"skip count restored with the group", "{\\rtf1\\uc1{\\uc0 \\u269}\\u269?x}", {Plain("ččx")}},
        {"fallback ends at a group", "{\\rtf1\\uc3 \\u269{x}y}", {Plain("čxy")}},
        {"control word counts as a fallback", "{\\rtf1\\u269\\b x}", {Plain("čx")}},
        {"negative means above 32767", "{\\rtf1\\u-3?}", {Plain("\xEF\xBF\xBD")}},
        {"surrogate pair", "{\\rtf1\\u-10179?\\u-8694?}", {Plain("\xF0\x9F\x98\x8A")}},
        {"lone surrogates", "{\\rtf1\\u-10179?x\\u-8694?}", {Plain("\xEF\xBF\xBDx\xEF\xBF\xBD")}},
        {"document code page", "{\\rtf1\\ansi\\ansicpg1252 \\'e8\\'80}", {Plain("è€")}},
        {"font charset beats document code page",
         "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset238 Arial CE;}{\\f2\\fcharset204 Arial Cyr;}}"
         "\\f0\\'e8{\\f1\\'e8}\\f2\\'e8\\plain\\'e8}",
         {Plain("èčиè")}},
        {"unknown code page falls back", "{\\rtf1\\ansicpg99999 \\'e8}", {Plain("č")}},
    });
}

TEST(RtfReaderTest, SkippedDestinations)
{
    // A group opened by a table, info, header, picture or \* destination is dropped with all it
    // nests; \binN skips N bytes as data, so after "\bin6 " the six bytes }{{\\} are passed over
    // and the next } closes the picture. Only the \fldrslt text of a field shows, and a style
    // change inside a dropped group does not leak out.
    ExpectCases({
        {"font and color tables, stylesheet, info",
         "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}}"
         "{\\info{\\title T}{\\author A}}x}",
         {Plain("x")}},
        {"ignorable destinations", "{\\rtf1{\\*\\generator Writer;}{\\*\\unknownthing {nested} text}x}", {Plain("x")}},
        {"header and footer", "{\\rtf1{\\header h}{\\footer f}{\\headerl hl}x}", {Plain("x")}},
        {"picture with binary data", "{\\rtf1{\\pict\\bin6 }{{\\\\}}x}", {Plain("x")}},
        {"hex picture", "{\\rtf1{\\pict\\pngblip 89504e47}x}", {Plain("x")}},
        {"binary outside picture skipped too", "{\\rtf1 a\\bin3 {}}b}", {Plain("ab")}},
        {"field result shown, instruction not",
         "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}}", {Plain("link")}},
        {"style survives a skipped group", "{\\rtf1\\b{\\*\\x \\b0}y}", {Bold("y")}},
    });
}

TEST(RtfReaderTest, MalformedInputNeverFails)
{
    ExpectCases({
        {"truncated hex", "{\\rtf1 a\\'e", {Plain("ae")}},
        {"hex with one digit", "{\\rtf1 a\\'eg}", {Plain("aeg")}},
        {"backslash at the end", "a\\", {Plain("a")}},
        {"huge parameter", "{\\rtf1\\b99999999999999999999999 x\\u99999999999999999999?y}", {Bold("x\xEF\xBF\xBDy")}},
        {"huge binary length", "{\\rtf1 a\\bin99999999999999999999 b}", {Plain("a")}},
        {"huge skip count", "{\\rtf1\\uc99999999 \\u269 abcdefghijklmnopqrstuvwxyz}", {Plain("čqrstuvwxyz")}},
        {"minus without digits", "{\\rtf1\\b- x}", {Bold("- x")}},
        {"only braces", "{{{{}}}}}}}{{{", {}},
    });
    // 100000 groups opened and never closed must still read to the single x.
    std::string deep(100000, '{');
    deep += "x";
    EXPECT_EQ(ReadRtf(deep), StyledText{Plain("x")});
}

}  // namespace
}  // namespace zv
