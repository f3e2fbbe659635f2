#include "platform/host_file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/host_calls.h"
#include "platform/scope_guard.h"

namespace {

constexpr std::size_t piece_size = 1 << 16;

}  // namespace

host_file_reading host_read_file(const std::string& path, const std::function<bool(std::span<const char>)>& take) {
    using outcome = host_file_reading::outcome;
    host_file_reading reading;
    const char* const name = path.c_str();
    // Without waiting: a FIFO opens at once, and is then refused.
    const int fd = host_open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY, 0, name);
    if (fd < 0) {
        reading.error = errno;
        return reading;
    }
    const scope_guard closed([fd, name] { host_close(fd, name); });
    struct stat info {};
    if (host_fstat(fd, &info, name) != 0) {
        reading.error = errno;
        return reading;
    }
    if (!S_ISREG(info.st_mode)) {
        reading.result = S_ISDIR(info.st_mode) ? outcome::folder : outcome::not_regular;
        return reading;
    }

    reading.size = static_cast<std::uint64_t>(info.st_size);
    std::vector<char> piece(piece_size);
    for (std::uint64_t read = 0; read < reading.size;) {
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(piece.size(), reading.size - read));
        const ssize_t count = host_read(fd, piece.data(), wanted, name);
        if (count < 0) {
            reading.result = outcome::read_failed;
            reading.error = errno;
            return reading;
        }
        if (count == 0) break;  // the file is shorter now than it was
        read += static_cast<std::uint64_t>(count);
        if (!take(std::span<const char>(piece.data(), static_cast<std::size_t>(count)))) break;
    }
    reading.result = outcome::read;
    return reading;
}

bool host_output_is_terminal() { return host_isatty(STDOUT_FILENO, nullptr) == 1; }
