// What the command-line tests share: reading a whole file, quoting for the
// shell, and a scratch folder of the test's own that is removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zv::test {

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string ShellQuote(const std::string& s)
{
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// A fixture whose tests write into a fresh folder named after the fixture and
// the process, so parallel test processes never share one.
class ScratchFolderTest : public ::testing::Test {
protected:
    explicit ScratchFolderTest(const std::string& prefix)
        : work_(std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid())))
    {
    }
    void SetUp() override
    {
        std::filesystem::remove_all(work_);
        std::filesystem::create_directories(work_);
    }
    void TearDown() override { std::filesystem::remove_all(work_); }

    std::string Path(const std::string& name) const { return (work_ / name).string(); }

    std::filesystem::path work_;
};

}  // namespace zv::test
