#include "inspector/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "inspector/display_text.h"
#include "platform/host_calls.h"
#include "platform/scope_guard.h"

namespace {

constexpr std::size_t piece_size = 1 << 16;

std::string because(const std::string& path, const std::string& reason) { return escaped_bytes(path) + ": " + reason; }

}  // namespace

std::optional<std::uint64_t> read_host_file(const std::string& path,
                                            const std::function<bool(std::span<const char>)>& take,
                                            std::string& why) {
    const char* const name = path.c_str();
    // Without waiting: a FIFO opens at once, and is then refused.
    const int fd = host_open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY, 0, name);
    if (fd < 0) {
        why = because(path, std::strerror(errno));
        return std::nullopt;
    }
    const scope_guard close_file([&] { host_close(fd, name); });
    struct stat info {};
    if (host_fstat(fd, &info, name) != 0) {
        why = because(path, std::strerror(errno));
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) {
        why = because(path, "is a folder, not a file");
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        why = because(path, "is not a regular file");
        return std::nullopt;
    }

    const auto size = static_cast<std::uint64_t>(info.st_size);
    std::vector<char> piece(piece_size);
    for (std::uint64_t read = 0; read < size;) {
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(piece.size(), size - read));
        const ssize_t count = host_read(fd, piece.data(), wanted, name);
        if (count < 0) {
            why = because(path, std::string("cannot be read (") + std::strerror(errno) + ")");
            return std::nullopt;
        }
        if (count == 0) break;  // the file is shorter now than it was
        read += static_cast<std::uint64_t>(count);
        if (!take(std::span<const char>(piece.data(), static_cast<std::size_t>(count)))) break;
    }
    return size;
}
