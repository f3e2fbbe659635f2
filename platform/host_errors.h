// Host failures as DOS extended error codes: the one translation table of the
// DOS stand-in.
#pragma once

#include <cstdint>

// DOS extended error codes the layer produces itself.
namespace dos_code {
inline constexpr std::uint8_t success = 0;
inline constexpr std::uint8_t invalid_function = 1;
inline constexpr std::uint8_t file_not_found = 2;
inline constexpr std::uint8_t path_not_found = 3;
inline constexpr std::uint8_t too_many_open_files = 4;
inline constexpr std::uint8_t access_denied = 5;
inline constexpr std::uint8_t invalid_handle = 6;
inline constexpr std::uint8_t insufficient_memory = 8;
inline constexpr std::uint8_t invalid_memory_block = 9;
inline constexpr std::uint8_t invalid_access_code = 12;
inline constexpr std::uint8_t invalid_drive = 15;
inline constexpr std::uint8_t write_protected = 19;
inline constexpr std::uint8_t drive_not_ready = 21;
inline constexpr std::uint8_t write_fault = 29;
inline constexpr std::uint8_t read_fault = 30;
inline constexpr std::uint8_t general_failure = 31;
inline constexpr std::uint8_t sharing_violation = 32;
}  // namespace dos_code

// What the failed host call was doing; an input/output error is reported
// differently for each.
enum class host_op : unsigned char { read, write, other };

struct dos_error {
    std::uint8_t code;
    bool critical;  // goes through the critical-error handler first
};

// The DOS error for a host errno. ENOENT means the last name of the path is
// missing (the resolver reports directories on the way itself).
dos_error dos_error_from_errno(int host_errno, host_op op);
