// Exchange with a real word processor: a document LibreOffice wrote (from
// data/libreoffice_source.html) reads into the right runs, and what our
// writer produces comes back from LibreOffice with the same styles.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "io/file_io.h"
#include "rtf/rtf_reader.h"
#include "rtf/rtf_writer.h"
#include "rtf_test_runs.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// The equation of the fixture, paragraph breaks at the baseline as LibreOffice writes them.
StyledText ExpectedEquation()
{
    return {Bold("J=k"),  Sub("10"),  Plain("("), Italic("a"), Sub("1"),
            Sup("2"),     Plain("-"), Italic("L"), Sub("1"),   Plain(")"),
            Par(),        Plain("žluťoučký kůň è ñ 中 {x} \\ "),
            Styled("BI", VerticalPosition::Baseline, true, true),
            Styled("sup", VerticalPosition::Superscript, false, true),
            Styled("sub", VerticalPosition::Subscript, true, false),
            Par()};
}

TEST(RtfLibreOfficeTest, ReadsDocumentWrittenByLibreOffice)
{
    EXPECT_EQ(ReadRtf(ReadWholeFile(ZV_RTF_TEST_DATA "/libreoffice_written.rtf")), ExpectedEquation());
}

// Runs only where LibreOffice is installed: it reads our RTF and writes its
// own, which must hold the same runs.
TEST(RtfLibreOfficeTest, LibreOfficeReadsWrittenDocument)
{
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "LibreOffice is not installed";
    const fs::path dir = fs::temp_directory_path() / ("zv_rtf_lo_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "out");
    const StyledText runs = ExpectedEquation();
    SaveFileAtomically((dir / "equation.rtf").string(), WriteRtf(runs));

    const std::string command = "cd '" + dir.string() + "' && timeout 180 soffice -env:UserInstallation=file://" +
                                dir.string() +
                                "/profile --headless --convert-to rtf --outdir out equation.rtf >convert.log 2>&1";
    const int status = std::system(command.c_str());
    const std::string converted = (dir / "out" / "equation.rtf").string();
    ASSERT_TRUE(status == 0 && fs::exists(converted)) << ReadWholeFile((dir / "convert.log").string());
    const std::string rtf = ReadWholeFile(converted);
    EXPECT_NE(rtf.find("LibreOffice"), std::string::npos);  // really rewritten, not copied
    EXPECT_EQ(ReadRtf(rtf), runs) << rtf;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zv
