// Saving the intermediate results with progress: the reports while it runs,
// and a cancel that stops the formatting at once and keeps the old file.
#include "io/results_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace zv {
namespace {

namespace fs = std::filesystem;

// 200,000 lines of about 40 bytes: several pieces of a megabyte. Counts the
// lines it was asked for.
class CountingLines : public ResultsBlock {
public:
    mutable std::atomic<std::int64_t> formatted{0};
    std::int64_t LineCount() const override { return 200000; }
    std::string Line(std::int64_t i) const override
    {
        ++formatted;
        return "   1.5   -2.25   0.125   " + std::to_string(i) + "   7   -8";
    }
};

class ResultsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("zv_results_file_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        doc_.AddLine("Matice L12:");
        doc_.AddBlock(block_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const char* name) const { return (dir_ / name).string(); }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
    std::shared_ptr<CountingLines> block_ = std::make_shared<CountingLines>();
    ResultsDocument doc_;
};

TEST_F(ResultsFileTest, ProgressIsReportedAsThePiecesAreWritten)
{
    std::vector<std::int64_t> reports;
    SaveProgress progress;
    progress.report = [&](std::int64_t lines) { reports.push_back(lines); };
    SaveResults(Path("mezi.txt"), doc_, nullptr, progress);
    ASSERT_GE(reports.size(), 4u);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_LT(reports.back(), doc_.LineCount());
    const std::string written = Read(Path("mezi.txt"));
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), doc_.LineCount());
    EXPECT_TRUE(written.ends_with("   199999   7   -8\r\n"));
}

TEST_F(ResultsFileTest, CancelStopsAtOnceAndKeepsTheOldFile)
{
    std::ofstream(Path("mezi.txt"), std::ios::binary) << "last week\r\n";
    SaveCancellation cancel;
    int reports = 0;
    SaveProgress progress;
    progress.report = [&](std::int64_t) {
        if (++reports == 2) cancel.Request();  // "Storno" pressed while the save runs
    };
    progress.cancel = &cancel;
    EXPECT_THROW(SaveResults(Path("mezi.txt"), doc_, nullptr, progress), SaveCancelled);
    EXPECT_EQ(reports, 2);
    EXPECT_LT(block_->formatted.load(), doc_.LineCount() / 2);  // no line formatted in vain
    EXPECT_EQ(Read(Path("mezi.txt")), "last week\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace zv
