/*
 * Reads a whole file, or standard input, in 64 KiB pieces and hands each piece to the caller's
 * taker, recording in a host_file_reading how the read ended. host_read_file opens the path
 * without blocking to learn its kind, reopens a FIFO in blocking mode, and refuses anything other
 * than regular files and FIFOs. Both entry points then share read_descriptor. A regular file is
 * read up to the size fstat reported; a stream is read up to one byte past stream_bound so that
 * overlong input is noticed. Two further helpers report whether standard output is a terminal and
 * how many columns it has.
 */
#include "platform/host_file_read.h"

#include <fcntl.h>
#include <sys/ioctl.h>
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

namespace {

using outcome = host_file_reading::outcome;

// Reads `fd`, whose kind `info` gives, as the header says.
void read_descriptor(int fd, const struct stat& info, const char* name, const host_piece_taker& take,
                     std::uint64_t stream_bound, host_file_reading& reading) {
    reading.stream = !S_ISREG(info.st_mode);
    // For a stream, the extra byte tells too_long apart from input of exactly the bound. With
    // stream_bound 10 the loop asks for up to 11 bytes, and an 11th byte makes read exceed 10.
    const std::uint64_t bound = reading.stream ? stream_bound + 1 : static_cast<std::uint64_t>(info.st_size);
    std::vector<char> piece(piece_size);
    std::uint64_t read = 0;
    while (read < bound) {
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(piece.size(), bound - read));
        const ssize_t count = host_read(fd, piece.data(), wanted, name);
        if (count < 0) {
            reading.result = outcome::read_failed;
            reading.error = errno;
            return;
        }
        if (count == 0) break;  // the end of a stream, or a file shorter now than it was
        read += static_cast<std::uint64_t>(count);
        // The piece that crosses the bound is never passed to take.
        if (reading.stream && read > stream_bound) {
            reading.result = outcome::too_long;
            reading.size = read;
            return;
        }
        // A taker that returns false stops the reading early, and the result is still read.
        if (!take(std::span<const char>(piece.data(), static_cast<std::size_t>(count)))) break;
    }
    reading.result = outcome::read;
    reading.size = reading.stream ? read : static_cast<std::uint64_t>(info.st_size);
}

}  // namespace

host_file_reading host_read_file(const std::string& path, const host_piece_taker& take, std::uint64_t stream_bound) {
    host_file_reading reading;
    const char* const name = path.c_str();
    // Without waiting: a FIFO opens at once, whether or not it has a writer.
    int fd = host_open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY, 0, name);
    if (fd < 0) {
        reading.error = errno;
        return reading;
    }
    // The guard holds fd by reference, so after the FIFO swap below it closes the blocking
    // descriptor rather than the first one.
    const scope_guard closed([&fd, name] { host_close(fd, name); });
    struct stat info {};
    if (host_fstat(fd, &info, name) != 0) {
        reading.error = errno;
        return reading;
    }
    if (S_ISFIFO(info.st_mode)) {
        // Opened again to be read as a stream: this open waits for a writer,
        // as any reader of a FIFO does, and its reads wait for the data.
        const int blocking = host_open(name, O_RDONLY | O_NOCTTY, 0, name);
        if (blocking < 0 || host_fstat(blocking, &info, name) != 0) {
            reading.error = errno;
            if (blocking >= 0) host_close(blocking, name);
            return reading;
        }
        host_close(fd, name);
        fd = blocking;
    }
    if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode)) {
        reading.result = S_ISDIR(info.st_mode) ? outcome::folder : outcome::not_regular;
        return reading;
    }
    read_descriptor(fd, info, name, take, stream_bound, reading);
    return reading;
}

host_file_reading host_read_standard_input(const host_piece_taker& take, std::uint64_t stream_bound) {
    host_file_reading reading;
    struct stat info {};
    if (host_fstat(STDIN_FILENO, &info, nullptr) != 0) {
        reading.error = errno;
        return reading;
    }
    // A character device counts only when isatty reports a terminal. The name is null, so fault
    // rules that name a file never match these calls.
    const bool terminal = S_ISCHR(info.st_mode) && host_isatty(STDIN_FILENO, nullptr) == 1;
    if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode) && !terminal) {
        reading.result = S_ISDIR(info.st_mode) ? outcome::folder : outcome::not_regular;
        return reading;
    }
    read_descriptor(STDIN_FILENO, info, nullptr, take, stream_bound, reading);
    return reading;
}

bool host_output_is_terminal() { return host_isatty(STDOUT_FILENO, nullptr) == 1; }

unsigned host_output_columns() {
    winsize size{};
    // A result of 0 stands for an unknown width.
    if (!host_output_is_terminal() || host_ioctl(STDOUT_FILENO, TIOCGWINSZ, &size, nullptr) != 0) return 0;
    return size.ws_col;
}
