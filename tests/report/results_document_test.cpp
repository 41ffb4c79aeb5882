// The results document and the printed matrix layout.
#include <gtest/gtest.h>

#include "report/matrix_printing.h"
#include "report/results_document.h"

namespace zv {
namespace {

// Copies each line handed to ForEachLine into a std::string, so the vector owns its text after the
// callback's string_view is gone; lines come back in document order.
std::vector<std::string> AllLines(const ResultsDocument& doc)
{
    std::vector<std::string> lines;
    doc.ForEachLine([&](std::string_view l) { lines.emplace_back(l); });
    return lines;
}

TEST(ResultsDocument, LinesComeFromTextAndMatrixBlocksInOrder)
{
    ResultsDocument doc;
    doc.AddLine("first");
    // Each printed matrix adds an empty line and its title with a colon, then one line per row, as
    // the expected lines below show.
    NRMat<double> m(2, 2);
    m[0][0] = 1.0;
    m[0][1] = -0.5;
    m[1][0] = 123.0;
    // In the expected row, negative zero keeps its minus sign ("-0") and 123.0 appears in exponent
    // form as 1.2e+02.
    m[1][1] = -0.0;
    PrintRealMatrix(doc, m, "Matice");
    doc.AddLine("last");
    // Only the first entry is set; the expected row shows the other two as 0.
    NRMat<int> e(1, 3);
    e[0][0] = 12345;
    PrintIntMatrix(doc, e, "Celá");

    const std::vector<std::string> expected = {
        "first", "", "Matice:", "       1  -0.5", "    1.2e+02    -0", "last", "", "Celá:", "    12345     0     0"};
    EXPECT_EQ(AllLines(doc), expected);
    ASSERT_EQ(doc.LineCount(), std::int64_t(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(doc.Line(std::int64_t(i)), expected[i]);

    std::vector<std::string> middle;
    // Lines takes a start index and a count: 3 and 4 give the lines at indexes 3 through 6.
    doc.Lines(3, 4, [&](std::string_view l) { middle.emplace_back(l); });
    EXPECT_EQ(middle, std::vector<std::string>(expected.begin() + 3, expected.begin() + 7));
    std::vector<std::string> clipped;
    // A count past the end is clipped rather than rejected: from index 7 of nine lines only two
    // come back.
    doc.Lines(7, 100, [&](std::string_view l) { clipped.emplace_back(l); });
    EXPECT_EQ(clipped.size(), 2u);
}

// Windows count characters, not bytes: "Nás1" is four characters wide.
TEST(ResultsDocument, LineSlicesCutEveryLineByCharacters)
{
    ResultsDocument doc;
    doc.AddLine("Matice Nás1:");
    NRMat<int> m(1, 2);
    m[0][0] = 7;
    m[0][1] = 123456;
    PrintIntMatrix(doc, m, "Kombinací");
    struct Case {
        std::int64_t column, width;
        std::vector<std::string> slices;
    };
    const Case cases[] = {
        {0, 100, {"Matice Nás1:", "", "Kombinací:", "       7  123456"}},
        {8, 3, {"ás1", "", "í:", "  1"}},
        {9, 1, {"s", "", ":", " "}},
        {10, 0, {"", "", "", ""}},
        {12, 50, {"", "", "", "3456"}},
    };
    // The length passed with each slice is the whole line's length in characters, not bytes:
    // "Kombinací:" counts 10 although its accented letter takes two bytes in UTF-8.
    const std::vector<std::int64_t> lengths = {12, 0, 10, 16};
    for (const Case& c : cases) {
        std::vector<std::string> slices;
        std::vector<std::int64_t> seenLengths;
        // Ten lines are asked for but the document holds four, so the callback runs four times; a
        // column at or past a line's end yields an empty slice, and column 12 of the 16-character
        // row leaves "3456".
        doc.LineSlices(0, 10, c.column, c.width, [&](std::string_view slice, std::int64_t length) {
            slices.emplace_back(slice);
            seenLengths.push_back(length);
        });
        EXPECT_EQ(slices, c.slices) << c.column << " " << c.width;
        EXPECT_EQ(seenLengths, lengths);
    }
}

TEST(ResultsDocument, PrintedCopyDoesNotFollowLaterChangesOfTheMatrix)
{
    ResultsDocument doc;
    NRMat<double> m(1, 1);
    m[0][0] = 2.0;
    PrintRealMatrix(doc, m, "A");
    m[0][0] = 3.0;
    // Index 2 is the row after the empty line and the title; it keeps the 2 printed before the
    // change.
    EXPECT_EQ(doc.Line(2), "       2");
}

TEST(MatrixPrinting, RowAndColumnCounts)
{
    NRMat<int> m(3, 2);
    m[0][0] = 1;
    m[1][1] = 2;
    ResultsDocument none;
    // A row count of 0 prints only the empty line and the title.
    PrintIntMatrix(none, m, "Matice VT", 0);
    EXPECT_EQ(AllLines(none), (std::vector<std::string>{"", "Matice VT:"}));
    ResultsDocument some;
    // Two rows and one column: the first column's entries 1 and 0 print, and the 2 in the second
    // column is left out.
    PrintIntMatrix(some, m, "Matice VT", 2, 1);
    EXPECT_EQ(AllLines(some), (std::vector<std::string>{"", "Matice VT:", "       1", "       0"}));
    ResultsDocument empty;
    PrintRealMatrix(empty, NRMat<double>(0, 3), "Prázdná");
    EXPECT_EQ(AllLines(empty), (std::vector<std::string>{"", "Prázdná:"}));
}

TEST(ResultsDocument, ClearStartsOver)
{
    ResultsDocument doc;
    doc.AddLine("a");
    doc.Clear();
    EXPECT_EQ(doc.LineCount(), 0);
    doc.AddLine("b");
    EXPECT_EQ(AllLines(doc), std::vector<std::string>{"b"});
}

}  // namespace
}  // namespace zv
