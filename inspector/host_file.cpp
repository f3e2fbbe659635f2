#include "inspector/host_file.h"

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
