// The equation files of the command line beyond the golden cases: the PDF
// read back by pdftotext, the RTF read by LibreOffice (where these tools are
// installed), files that cannot be written, the platform of the environment
// and a missing or failing PDF module.
#include <gtest/gtest.h>

#include "cli_test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rtf/rtf_reader.h"

namespace fs = std::filesystem;

namespace {

using zv::test::ReadFile;

bool Installed(const char* tool)
{
    return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

class EquationFiles : public zv::test::ScratchFolderTest {
protected:
    EquationFiles() : ScratchFolderTest("zv-equation-files") {}

    // Exit code of the program run on the water system at degree 3; its
    // standard error goes to the file "stderr".
    int RunWater(const std::vector<std::string>& args, const std::string& environment = "")
    {
        std::string command = environment + " '" + std::string(ZV_CLI_PATH) + "' -q -p 3";
        for (const std::string& arg : args) command += " '" + arg + "'";
        command += " H2 O2 H2O 2>'" + Path("stderr") + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(EquationFiles, PdfHoldsTheEquationTheCoefficientAndTheLegend)
{
    if (!Installed("pdftotext")) GTEST_SKIP() << "pdftotext is not installed (Debian: poppler-utils)";
    // No display and no platform named: the program typesets offscreen by itself.
    ASSERT_EQ(RunWater({"--pdf", Path("equation.pdf")}, "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"), 0)
        << ReadFile(Path("stderr"));
    EXPECT_EQ(ReadFile(Path("stderr")), "");
    EXPECT_EQ(ReadFile(Path("equation.pdf")).substr(0, 5), "%PDF-");
    ASSERT_EQ(
        std::system(("pdftotext -enc UTF-8 '" + Path("equation.pdf") + "' '" + Path("equation.txt") + "'").c_str()), 0);
    const std::string text = ReadFile(Path("equation.txt"));
    // Sub- and superscripts come out as plain digits after their letter.
    for (const char* line :
         {"J=k210(a12a2-L12a32)\n", "L1=K1-0.25\n", "a1 = H2, a2 = O2, a3 = H2O; stupeň polynomu p = 3\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " not in:\n" << text;
}

// Every file asked for is attempted; each failure is one line on standard
// error, in the order RTF, LaTeX, HTML, PDF, and the exit code is 2.
TEST_F(EquationFiles, EveryFileIsAttemptedAndEachFailureReported)
{
    std::ofstream(Path("equation.html")) << "old";
    const std::string missing = Path("no such folder/equation.tex");
    const std::string missingPdf = Path("no such folder/equation.pdf");
    EXPECT_EQ(RunWater({"--pdf", missingPdf, "--html", Path("equation.html"), "--latex", missing, "-e",
                        Path("equation.rtf")}),
              2);
    EXPECT_EQ(ReadFile(Path("stderr")),
              "zirivorividerad-cli: Soubor " + missing + " nelze uložit: soubor nebo složka neexistuje\n" +
                  "zirivorividerad-cli: Soubor " + missingPdf + " nelze uložit: soubor nebo složka neexistuje\n");
    EXPECT_TRUE(fs::exists(Path("equation.rtf")));
    EXPECT_NE(ReadFile(Path("equation.html")).find("<html"), std::string::npos);  // attempted after the failure
    for (const auto& entry : fs::directory_iterator(work_))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// The PDF is typeset on Qt's offscreen platform whatever QT_QPA_PLATFORM
// names: a platform without its display, another one or a misspelt one.
TEST_F(EquationFiles, PdfIgnoresThePlatformOfTheEnvironment)
{
    for (const std::string platform : {"xcb", "wayland", "nonsense"}) {
        SCOPED_TRACE(platform);
        const std::string pdf = Path(platform + ".pdf");
        EXPECT_EQ(RunWater({"--pdf", pdf}, "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=" + platform), 0)
            << ReadFile(Path("stderr"));
        EXPECT_EQ(ReadFile(Path("stderr")), "");
        EXPECT_EQ(ReadFile(pdf).substr(0, 5), "%PDF-");
    }
}

// A program installed without its PDF module, or with one that aborts, says
// so and writes no PDF; its other files are written as usual.
TEST_F(EquationFiles, AMissingOrFailingPdfModuleIsReported)
{
    const std::string lonely = Path("zirivorividerad-cli");
    fs::copy_file(ZV_CLI_PATH, lonely);
    const struct {
        const char* module;  // put beside the program, or none
        std::string message;
    } cases[] = {
        {nullptr, "PDF nelze vytvořit: modul libzirivorividerad-pdf.so se nepodařilo načíst"},
        {ZV_ABORTING_PDF_MODULE,
         "PDF nelze vytvořit: sazba v modulu libzirivorividerad-pdf.so selhala (signál SIGABRT)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        if (c.module) fs::copy_file(c.module, Path("libzirivorividerad-pdf.so"));
        fs::remove(Path("equation.rtf"));
        const std::string command = "'" + lonely + "' -q -p 3 -e '" + Path("equation.rtf") + "' --pdf '" +
                                    Path("equation.pdf") + "' H2 O2 H2O 2>'" + Path("stderr") + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        EXPECT_EQ(ReadFile(Path("stderr")), "zirivorividerad-cli: " + c.message + "\n");
        EXPECT_TRUE(fs::exists(Path("equation.rtf")));
        EXPECT_FALSE(fs::exists(Path("equation.pdf")));
    }
}

// A word processor reads the legend with its styles: LibreOffice converts the
// RTF into its own RTF, which holds the same styled runs.
TEST_F(EquationFiles, LibreOfficeReadsTheLegend)
{
    if (!Installed("soffice")) GTEST_SKIP() << "LibreOffice is not installed";
    ASSERT_EQ(RunWater({"-e", Path("equation.rtf")}), 0);
    const std::string command = "cd '" + work_.string() + "' && timeout 180 soffice -env:UserInstallation=file://" +
                                work_.string() + "/profile --headless --convert-to rtf --outdir out " +
                                "equation.rtf >convert.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadFile(Path("convert.log"));
    const std::string converted = ReadFile(work_ / "out" / "equation.rtf");
    ASSERT_NE(converted.find("LibreOffice"), std::string::npos) << converted;  // really rewritten
    const zv::StyledText ours = zv::ReadRtf(ReadFile(Path("equation.rtf")));
    EXPECT_EQ(zv::ReadRtf(converted), ours) << converted;
    // The legend's non-breaking spaces come back as such.
    EXPECT_NE(zv::PlainText(ours).find("a1\u00A0=\u00A0H2, a2\u00A0=\u00A0O2, a3\u00A0=\u00A0H2O; stupeň polynomu "
                                       "p\u00A0=\u00A03\n"),
              std::string::npos);
}

}  // namespace
