#include "platform/host_file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/host_calls.h"
#include "platform/scope_guard.h"

host_file_contents host_read_whole_file(const std::string& path) {
    using outcome = host_file_contents::outcome;
    host_file_contents contents;
    // Looked at before it is opened: opening a pipe would wait for a writer.
    struct stat info {};
    if (host_stat(path.c_str(), &info) != 0) {
        contents.error = errno;
        return contents;
    }
    if (S_ISDIR(info.st_mode)) {
        contents.result = outcome::folder;
        return contents;
    }
    if (!S_ISREG(info.st_mode)) {
        contents.result = outcome::not_regular;
        return contents;
    }
    const int fd = host_open(path.c_str(), O_RDONLY | O_NOCTTY, 0, path.c_str());
    if (fd < 0) {
        contents.error = errno;
        return contents;
    }
    const scope_guard closed([fd, &path] { host_close(fd, path.c_str()); });
    // What was opened may not be what was looked at.
    if (host_fstat(fd, &info, path.c_str()) != 0) {
        contents.error = errno;
        return contents;
    }
    if (!S_ISREG(info.st_mode)) {
        contents.result = S_ISDIR(info.st_mode) ? outcome::folder : outcome::not_regular;
        return contents;
    }
    contents.bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::array<char, 16384> piece;
    for (;;) {
        const ssize_t count = host_read(fd, piece.data(), piece.size(), path.c_str());
        if (count < 0) {
            contents.result = outcome::read_failed;
            contents.error = errno;
            contents.bytes.clear();
            return contents;
        }
        if (count == 0) break;
        contents.bytes.insert(contents.bytes.end(), piece.data(), piece.data() + count);
    }
    contents.result = outcome::read;
    return contents;
}

bool host_output_is_terminal() { return host_isatty(STDOUT_FILENO, nullptr) == 1; }
