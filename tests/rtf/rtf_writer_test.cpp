// Writing styled runs as RTF: the exact bytes of a small document, and that
// reading the output gives back the same runs.
#include "rtf/rtf_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "rtf/rtf_reader.h"
#include "rtf/rtf_styled.h"
#include "io/text_encoding.h"
#include "rtf_test_runs.h"

namespace zv {
namespace {

// Unlike kRtfHeader, this header declares code page 1250 and a matching font charset. It ends with
// a space that closes the last control word before the body.
const std::string kHeader =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset238 Arial;}}\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs24 ";

// Each byte is read as unsigned char, because plain char may be signed and would then never exceed
// 127.
bool IsAscii(const std::string& text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) > 127) return false;
    return true;
}

// Control words appear only where the style changes between runs. From bold "J=" to subscript "1"
// the writer emits \sub and then \b0. A subscript still open at a paragraph is closed with
// \nosupersub before \par. An empty list gives only the header and the closing brace.
TEST(RtfWriterTest, WritesOnlyStyleChanges)
{
    const StyledText runs = {Bold("J="), Sub("1"),   Plain("("), Italic("a"), Sub("12"), Sup("2"),
                             Plain(")"), Par(),      Italic("L"), Sup("-0.5"), Par()};
    EXPECT_EQ(WriteRtf(runs), kHeader +
                                  "\\b J=\\sub \\b0 1\\nosupersub (\\i a\\sub \\i0 12\\nosupersub \\super 2"
                                  "\\nosupersub )\\par\n\\i L\\super \\i0 -0.5\\nosupersub \\par\n}\n");
    EXPECT_EQ(WriteRtf({}), kHeader + "}\n");
}

TEST(RtfWriterTest, EscapesAndEncodesText)
{
    struct Case {
        std::string text;
        std::string rtf;
    };
    const Case cases[] = {
        {"a\\b{c}d", "a\\\\b\\{c\\}d"},
        {"nulová čŘ", "nulov\\'e1 \\'e8\\'d8"},
        {"€„", "\\'80\\'84"},
        {"ñ中", "\\u241?\\u20013?"},
        {"\xEF\xBF\xBD", "\\u-3?"},
        {"😊", "\\u-10179?\\u-8694?"},
        {"x\ty", "x\\tab y"},
        {"1 2", "1 2"},
        {"p\u00A0=\u00A03", "p\\~=\\~3"},
    };
    for (const Case& c : cases) {
        const std::string rtf = WriteRtf({Plain(c.text)});
        EXPECT_EQ(rtf, kHeader + c.rtf + "}\n") << c.text;
        // The output must be pure ASCII whatever the input is.
        EXPECT_TRUE(IsAscii(rtf)) << c.text;
    }
}

TEST(RtfWriterTest, RoundTripsRunLists)
{
    // The lists cover an empty document, text that looks like control words, styled paragraph
    // marks, and runs made only of spaces, which must not be swallowed as the delimiter after a
    // control word.
    const std::vector<StyledText> lists = {
        {},
        {Plain("H2O")},
        {Par()},
        {Par(), Par(), Plain("x"), Par()},
        {Plain("Výstupní rovnice: žluťoučký kůň úpěl ďábelské ódy"), Par(), Bold("ČŘŽŠĚŮŇŤĎÚÝÁÍÉ")},
        {Plain("{\\}"), Bold("\\par"), Italic("\\'e1"), Sub("{"), Sup("}")},
        {Sup("-0.5"), Sub("10"), Sup("2"), Plain("1 "), Sub(" 2"), Par(VerticalPosition::Superscript, true, true)},
        {Plain("ñ中😊\xEF\xBF\xBD"), Italic("\t"), Plain("?")},
        {Styled(" ", VerticalPosition::Subscript, true, false), Styled("  ", VerticalPosition::Subscript, false, true)},
    };
    for (const StyledText& runs : lists) {
        const std::string rtf = WriteRtf(runs);
        EXPECT_TRUE(IsAscii(rtf));
        // The comparison needs the reader to return exactly these runs, so no two text runs side
        // by side in these lists share a style.
        EXPECT_EQ(ReadRtf(rtf), runs) << rtf;
    }
}

// Random lists over every style and every transition between styles.
TEST(RtfWriterTest, RoundTripsRandomRuns)
{
    const char* const pieces[] = {"a", "1", " ", "  ", "-", "=", "(", ")", "{", "}", "\\", "\t", "?", "č", "Ř",
                                  "á", "ů", "€", "ñ", "ß", "中", "😊", "\\u", "\\'", "\\par ", "0.25"};
    // A fixed seed makes the 500 rounds the same on every run, so a failure can be repeated.
    std::mt19937 random(1250);
    for (int round = 0; round < 500; ++round) {
        StyledText runs;
        // Each list has 0 to 11 runs; a run is a paragraph one time in five and otherwise one to
        // four pieces.
        const int count = int(random() % 12);
        for (int i = 0; i < count; ++i) {
            const auto position = static_cast<VerticalPosition>(random() % 3);
            const bool bold = random() % 2;
            const bool italic = random() % 2;
            std::string text;
            if (random() % 5 == 0) {
                text = "\n";
            } else {
                for (int k = 1 + int(random() % 4); k > 0; --k) text += pieces[random() % std::size(pieces)];
            }
            // Neighbours of equal style are one run: merge them as the reader does.
            if (!runs.empty() && text != "\n" && runs.back().text != "\n" && runs.back().position == position &&
                runs.back().bold == bold && runs.back().italic == italic)
                runs.back().text += text;
            else
                runs.push_back(Styled(text, position, bold, italic));
        }
        const std::string rtf = WriteRtf(runs);
        // ASSERT ends the test at the first failing round instead of reporting up to 500 of them.
        ASSERT_TRUE(IsAscii(rtf));
        ASSERT_EQ(ReadRtf(rtf), runs) << rtf;
    }
}

// What the view shows of a computed equation is saved and read back unchanged.
TEST(RtfWriterTest, SavedEquationReadsBackAsShown)
{
    // RtfStyled writes its text unescaped and in UTF-8.
    const std::string body = RtfStyled("J ", kBaseline, true) + RtfStyled("je identicky nulová", kBaseline) +
                             kRtfParagraph + RtfStyled("L", kBaseline, false, true) + RtfStyled("1", kSubscript) +
                             RtfStyled("=", kBaseline) + RtfStyled("K", kBaseline, false, true) +
                             RtfStyled("1", kSubscript) + RtfStyled("-1", kSuperscript);
    // The document is converted to code page 1250 before reading, since its text was not escaped.
    // The trailer's \par gives the final Par().
    const StyledText shown = ReadRtf(Utf8ToCp1250(RtfDocument(body)));
    ASSERT_EQ(shown, (StyledText{Bold("J "), Plain("je identicky nulová"), Par(), Italic("L"), Sub("1"), Plain("="),
                                 Italic("K"), Sub("1"), Sup("-1"), Par()}));
    // Writing what was read and reading it again must give the same runs.
    EXPECT_EQ(ReadRtf(WriteRtf(shown)), shown);
}

}  // namespace
}  // namespace zv
