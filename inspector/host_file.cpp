/*
 * Reads host files and standard input for cfgi's commands and turns the platform reader's outcomes
 * into messages. read_host_file chooses the reader for standard input or for a path, both bounded
 * by stream_bound. It passes each piece to the caller's take, and on failure sets why to the shown
 * path and a reason. read_whole_host_file gathers a whole file through it, under the caller's
 * limit.
 */
#include "inspector/host_file.h"

#include <algorithm>
#include <cstring>

#include "inspector/display_text.h"
#include "platform/host_file_read.h"

std::string shown_path(const std::string& path) {
    return path == standard_input_name ? std::string("standard input") : escaped_bytes(path);
}

std::optional<std::uint64_t> read_host_file(const std::string& path,
                                            const std::function<bool(std::span<const char>)>& take,
                                            std::string& why, bool* stream) {
    const host_file_reading reading = path == standard_input_name ? host_read_standard_input(take, stream_bound)
                                                                  : host_read_file(path, take, stream_bound);
    using outcome = host_file_reading::outcome;
    // stream is set even when the read fails.
    if (stream != nullptr) *stream = reading.stream;
    const std::string shown = shown_path(path);
    switch (reading.result) {
        case outcome::read: return reading.size;
        case outcome::failed: why = shown + ": " + std::strerror(reading.error); break;
        case outcome::folder: why = shown + ": is a folder, not a file"; break;
        case outcome::not_regular: why = shown + ": is not a regular file, a pipe or a terminal"; break;
        case outcome::read_failed: why = shown + ": cannot be read (" + std::strerror(reading.error) + ")"; break;
        case outcome::too_long:
            why = shown + ": more than " + std::to_string(stream_bound) + " bytes, more than cfgi reads of a stream";
            break;
    }
    return std::nullopt;
}

std::optional<std::vector<char>> read_whole_host_file(const std::string& path, std::size_t limit, std::string& why) {
    std::vector<char> bytes;
    const auto taken = [&](std::span<const char> piece) {
        // At most limit + 1 bytes are kept; one byte past the limit is enough to know the file is
        // too long. Returning false then stops the read. For example, with limit 10 and a piece of
        // 50 bytes, 11 bytes are kept and reading stops.
        bytes.insert(bytes.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(std::min(piece.size(), limit + 1 - bytes.size())));
        return bytes.size() <= limit;
    };
    bool stream = false;
    const std::optional<std::uint64_t> size = read_host_file(path, taken, why, &stream);
    if (!size) return std::nullopt;
    if (bytes.size() > limit) {
        // A stream is read only as far as needed to know it is too long.
        const std::string length = stream ? "more than " + std::to_string(limit) + " bytes" : std::to_string(*size) + " bytes";
        why = shown_path(path) + ": " + length + ", more than cfgi reads (" + std::to_string(limit) + ")";
        return std::nullopt;
    }
    return bytes;
}
