// What the file tests share: a scratch folder of the test's own, the names
// in it, the message of a failed file operation, and running a piece of a
// test as an ordinary user (root may write anywhere).
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "io/file_io.h"

namespace zv::test {

class ScratchFolder : public ::testing::Test {
protected:
    explicit ScratchFolder(const std::string& prefix) : prefix_(prefix) {}
    void SetUp() override
    {
        dir_ =
            std::filesystem::temp_directory_path() / (prefix_ + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override
    {
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        std::filesystem::remove_all(dir_);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    static void Write(const std::string& path, const std::string& content)
    {
        std::ofstream(path, std::ios::binary) << content;
    }
    // Names in a folder: a failed save must not leave a temporary file.
    std::vector<std::string> Entries(const std::string& sub = "") const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_ / sub))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

public:
    template <class F>
    static std::string ErrorOf(F&& action)
    {
        try {
            action();
        } catch (const FileError& error) {
            return error.what();
        }
        return "no error";
    }

protected:
    std::string prefix_;
    std::filesystem::path dir_;
};

// The user nobody, whom root becomes in a child process.
inline constexpr uid_t kOrdinaryUser = 65534;

// Runs action as an ordinary user (root gives up its rights in a child
// process); true when it returned true.
template <class F>
bool AsOrdinaryUser(F&& action)
{
    if (::geteuid() != 0) return action();
    const pid_t child = ::fork();
    if (child == 0) {
        const bool ok = ::setgid(kOrdinaryUser) == 0 && ::setuid(kOrdinaryUser) == 0 && action();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace zv::test
