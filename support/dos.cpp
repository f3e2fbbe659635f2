#include "support/dos.h"

#include <array>

#include "platform/dos_host.h"

dos_error_state last_dos_error = {0, nullptr};

namespace {

// The DOS error texts by extended error code; capitalisation and the
// backquote of code 7 are DOS's own.
constexpr std::array<const char*, 35> dos_error_texts = {
    "Success",                                 // 0
    "Invalid Function #",                      // 1
    "File Not Found",                          // 2
    "Path Not Found",                          // 3
    "Too Many Open Files",                     // 4
    "Access Denied",                           // 5
    "Invalid Handle",                          // 6
    "MCB`s Trashed",                           // 7
    "Insufficient Memory",                     // 8
    "Invalid Memory Block",                    // 9
    "Invalid Environment",                     // 10
    "Invalid Format",                          // 11
    "Invalid Access Code",                     // 12
    "Invalid Data",                            // 13
    "Reserved",                                // 14
    "Invalid Drive",                           // 15
    "Removing Current Directory Not Allowed",  // 16
    "Device Not Same",                         // 17
    "No More Files",                           // 18
    "Disk Write-Protected",                    // 19
    "Unknown unit",                            // 20
    "Drive not ready",                         // 21
    "Unknown command",                         // 22
    "Data (CRC) error",                        // 23
    "Bad structure length",                    // 24
    "Seek error",                              // 25
    "Unknown media type",                      // 26
    "Sector not found",                        // 27
    "Printer out of paper",                    // 28
    "Write error",                             // 29
    "Read error",                              // 30
    "General failure",                         // 31
    "Sharing Violation",                       // 32
    "Lock Violation",                          // 33
    "Invalid Disk Change",                     // 34
};

// The clearing step at the start of most wrappers.
void dos_error_clear() { last_dos_error = {0, nullptr}; }

// The result of a call, or 0 with the failure recorded.
template <typename T>
T value_or_record(dos_result<T> result) {
    if (result.error) {
        dos_error_record();
        return 0;
    }
    return result.value;
}

// The result of a call of a wrapper that clears the record at its start. A
// call that succeeds leaves the record empty, also when the critical-error
// handler recorded an error on the way that a retry then overcame.
template <typename T>
T outcome_of(dos_result<T> result) {
    if (!result.error) dos_error_clear();
    return value_or_record(result);
}

}  // namespace

const char* dos_error_text_of(std::uint8_t code) {
    return code < dos_error_texts.size() ? dos_error_texts[code] : nullptr;
}

// The recording step every wrapper runs when DOS reports a failure.
void dos_error_record() { dos_error_text(); }

const char* dos_error_text() {
    std::uint8_t code = dos_extended_error();
    const char* text = dos_error_text_of(code);
    if (!text) return nullptr;  // above 34: the record stays as it is
    last_dos_error = {code, text};
    return text;
}

dos_handle file_create(const char* name, std::uint16_t attributes) {
    dos_error_clear();
    return outcome_of(dos_create(name, attributes));
}

dos_handle file_open(const char* name, std::uint8_t mode) {
    dos_error_clear();
    return outcome_of(dos_open(name, mode));
}

void file_close(dos_handle handle) {
    if (handle == 0) return;
    dos_error_clear();
    if (dos_close(handle))
        dos_error_record();
    else
        dos_error_clear();
}

std::uint16_t file_read(void* buffer, std::uint16_t count, dos_handle handle) {
    dos_error_clear();
    return outcome_of(dos_read(handle, std::span<std::uint8_t>(static_cast<std::uint8_t*>(buffer), count)));
}

std::uint16_t file_write(const void* buffer, std::uint16_t count, dos_handle handle) {
    dos_error_clear();
    return outcome_of(dos_write(handle, std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(buffer), count)));
}

std::uint32_t file_seek(dos_handle handle, std::int32_t offset, std::uint8_t method) {
    dos_error_clear();
    return outcome_of(dos_seek(handle, offset, method));
}

dos_handle file_create_staged(const char* name, std::uint16_t attributes) {
    dos_error_clear();
    return outcome_of(dos_create_staged(name, attributes));
}

int file_commit(dos_handle handle) {
    dos_error_clear();
    if (dos_commit(handle)) {
        dos_error_record();
        return 0;
    }
    dos_error_clear();
    return 1;
}

void file_abandon(dos_handle handle) {
    if (handle != 0) dos_abandon(handle);
}

std::uint16_t file_device_info(dos_handle handle) {
    dos_error_clear();
    return outcome_of(dos_device_info(handle));
}

std::string file_host_name(const char* path) { return dos_host_name(path); }

bool console_mid_line() { return dos_terminal_mid_line(); }

mem_block mem_alloc(std::uint16_t size) {
    // Counted in 32 bits, so that sizes above 65520 still round up.
    auto paragraphs = static_cast<std::uint16_t>((std::uint32_t{size} + 15) / 16);
    return value_or_record(dos_alloc(paragraphs));
}

mem_block mem_free(mem_block block) {
    if (block != 0 && dos_free(block)) dos_error_record();
    return block;
}

std::span<std::uint8_t> mem_bytes(mem_block block) {
    if (block == 0) return {};
    return dos_block_bytes(block);
}

char* dir_current(char* buffer) {
    dos_error_clear();
    buffer[0] = static_cast<char>('A' + dos_current_drive());
    buffer[1] = ':';
    buffer[2] = '\\';
    if (dos_current_dir(0, std::span<char, 65>(buffer + 3, 65))) {
        dos_error_record();
        return nullptr;
    }
    if (buffer[3] == '\0') buffer[2] = '\0';  // the root is the bare drive prefix
    return buffer;
}

const char* dir_change(const char* path) {
    dos_error_clear();
    if (path[0] != '\0' && path[1] == ':') {
        auto letter = static_cast<unsigned char>(path[0]);
        if (letter >= 'a') letter = static_cast<unsigned char>(letter - 0x20);
        // An invalid letter leaves the drive as it is, without an error.
        dos_select_drive(static_cast<std::uint8_t>(letter - 'A'));
        if (path[2] == '\0') return path;
    }
    if (dos_change_dir(path)) {
        dos_error_record();
        return nullptr;
    }
    return path;
}

const char* dir_restore(const char* remembered) {
    if (remembered[0] != '\0' && remembered[1] == ':' && remembered[2] == '\0') {
        // dir_change of a drive alone only selects it; the backslash makes
        // the change go to its root as well.
        const char root[] = {remembered[0], ':', '\\', '\0'};
        return dir_change(root) != nullptr ? remembered : nullptr;
    }
    return dir_change(remembered);
}

const char* dir_make(const char* path) {
    if (dos_make_dir(path)) dos_error_record();
    return path;
}

std::uint8_t dir_make_check(const char* path, directory_plan& plan) { return dos_make_dir_check(path, plan.made); }

std::uint8_t dir_change_check(const char* path, const directory_plan& plan) {
    return dos_change_dir_check(path, plan.made);
}

int drive_select(std::uint8_t drive) {
    if (dos_select_drive(drive).error) {
        dos_error_record();
        return 0;
    }
    return 1;
}
