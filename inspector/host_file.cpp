#include "inspector/host_file.h"

#include <algorithm>
#include <cstring>

#include "inspector/display_text.h"
#include "platform/host_file_read.h"

std::optional<std::uint64_t> read_host_file(const std::string& path,
                                            const std::function<bool(std::span<const char>)>& take,
                                            std::string& why) {
    const host_file_reading reading = host_read_file(path, take);
    using outcome = host_file_reading::outcome;
    const std::string shown = escaped_bytes(path);
    switch (reading.result) {
        case outcome::read: return reading.size;
        case outcome::failed: why = shown + ": " + std::strerror(reading.error); break;
        case outcome::folder: why = shown + ": is a folder, not a file"; break;
        case outcome::not_regular: why = shown + ": is not a regular file"; break;
        case outcome::read_failed: why = shown + ": cannot be read (" + std::strerror(reading.error) + ")"; break;
    }
    return std::nullopt;
}

std::optional<std::vector<char>> read_whole_host_file(const std::string& path, std::size_t limit, std::string& why) {
    std::vector<char> bytes;
    const auto taken = [&](std::span<const char> piece) {
        bytes.insert(bytes.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(std::min(piece.size(), limit + 1 - bytes.size())));
        return bytes.size() <= limit;
    };
    const std::optional<std::uint64_t> size = read_host_file(path, taken, why);
    if (!size) return std::nullopt;
    if (bytes.size() > limit) {
        why = escaped_bytes(path) + ": " + std::to_string(*size) + " bytes, more than cfgi reads (" + std::to_string(limit) + ")";
        return std::nullopt;
    }
    return bytes;
}
