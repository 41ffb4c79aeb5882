#include "io/save_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <filesystem>
#include <string_view>

namespace zv {
namespace {

// The number after prefix when the rest of name is only digits.
int DescriptorAfter(std::string_view name, std::string_view prefix)
{
    if (name.substr(0, prefix.size()) != prefix) return -1;
    const std::string_view digits = name.substr(prefix.size());
    int fd = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), fd);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return -1;
    return fd;
}

// What the kernel follows a link with: the link's own folder before a relative target.
std::string LinkTarget(const std::string& link, const std::string& target)
{
    if (!target.empty() && target.front() == '/') return target;
    const std::size_t slash = link.find_last_of('/');
    return slash == std::string::npos ? target : link.substr(0, slash + 1) + target;
}

// The longest chain of links the kernel follows.
constexpr int kMaxLinks = 40;

}  // namespace

int DescriptorNamedBy(const std::string& path)
{
    if (path.empty() || path.front() != '/' || path.back() == '/') return -1;
    // Only repeated slashes and "." are folded: ".." may cross a link.
    std::string name;
    for (const auto& part : std::filesystem::path(path).relative_path()) {
        const std::string piece = part.string();
        if (piece.empty() || piece == ".") continue;
        name += '/' + piece;
    }
    if (name == "/dev/stdin") return 0;
    if (name == "/dev/stdout") return 1;
    if (name == "/dev/stderr") return 2;
    for (const std::string& prefix :
         {std::string("/dev/fd/"), std::string("/proc/self/fd/"), std::string("/proc/thread-self/fd/"),
          "/proc/" + std::to_string(::getpid()) + "/fd/"}) {
        const int fd = DescriptorAfter(name, prefix);
        if (fd >= 0) return fd;
    }
    return -1;
}

SaveTarget ResolveSaveTarget(const std::string& path)
{
    std::string current = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        SaveTarget target;
        target.descriptor = DescriptorNamedBy(current);
        if (target.descriptor >= 0) return target;
        target.file = current;
        struct stat info;
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
        std::string linked(std::max<std::size_t>(std::size_t(info.st_size), PATH_MAX) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), linked.data(), linked.size());
        // A link that changed meanwhile is saved through by its name.
        if (length < 0 || std::size_t(length) >= linked.size()) return target;
        linked.resize(std::size_t(length));
        current = LinkTarget(current, linked);
    }
    SaveTarget loop;
    loop.error = ELOOP;
    return loop;
}

}  // namespace zv
