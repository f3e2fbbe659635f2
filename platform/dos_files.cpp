// File services of the DOS stand-in over a handle table of its own: create,
// open, close, read, write, seek, and staged replacement of output files.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <limits>
#include <string>
#include <utility>

#include "platform/dos_failure.h"
#include "platform/dos_host.h"
#include "platform/dos_paths.h"
#include "platform/host_calls.h"
#include "platform/host_state.h"
#include "platform/scope_guard.h"

namespace {

constexpr std::uint8_t access_read = 0;
constexpr std::uint8_t access_write = 1;
constexpr std::uint8_t access_both = 2;
constexpr std::uint16_t attribute_read_only = 0x01;
constexpr std::uint16_t attributes_not_a_file = 0x18;  // volume label, directory
constexpr std::uint16_t first_file_handle = 5;        // 1, 2: standard output and error

struct handle_entry {
    bool open;
    int fd;
    std::uint8_t access;
    bool standard;     // one of the process's own descriptors 1 and 2: never closed
    bool regular;      // a regular file: a read is repeated until it is complete
    std::string path;  // host path, also the name fault rules match
    // A staged file: `path` is the temporary file that replaces `target`.
    bool staged;
    std::string target;
    bool target_existed;
    mode_t target_mode;
    bool read_only;  // the new file gets the read-only attribute
    int terminal = -1;  // standard output or error: 1 when it is the terminal (-1: not asked yet)
};

// DOS gives a program 20 handles.
std::array<handle_entry, 20> handles{};
// The last byte written to the terminal through standard output or error
// left the cursor past the start of a line.
bool terminal_mid_line = false;
unsigned staged_serial = 0;

bool read_only_file(const struct stat& info) { return (info.st_mode & 0222) == 0; }

handle_entry* entry_of(std::uint16_t handle) {
    if (handle >= handles.size() || !handles[handle].open) return nullptr;
    return &handles[handle];
}

// The lowest free file handle, or 0 when the table is full.
std::uint16_t free_handle() {
    for (std::uint16_t h = first_file_handle; h < handles.size(); ++h) {
        if (!handles[h].open) return h;
    }
    return 0;
}

std::uint16_t take_handle(std::uint16_t handle, int fd, std::uint8_t access, const std::string& path) {
    struct stat info;
    bool regular = host_fstat(fd, &info, path.c_str()) != 0 || S_ISREG(info.st_mode);
    handles[handle] = handle_entry{true, fd, access, false, regular, path, false, {}, false, 0, false, -1};
    return handle;
}

void release(handle_entry& entry) { entry = handle_entry{}; }

struct creation {
    resolved_path target;
    std::uint16_t handle;  // the free handle the new file will get
};

// The checks DOS makes before it creates over a file: a directory or a file
// with the read-only attribute refuses, also to root; and a handle must be
// free.
dos_result<creation> prepare_creation(const char* path, std::uint16_t attributes) {
    auto target = resolve_dos_path(path);
    if (target.error) return {{}, target.error};
    const resolved_path& found = target.value;
    if ((attributes & attributes_not_a_file) ||
        (found.exists && (S_ISDIR(found.info.st_mode) || read_only_file(found.info)))) {
        return {{}, dos_fail(dos_code::access_denied)};
    }
    std::uint16_t handle = free_handle();
    if (handle == 0) return {{}, dos_fail(dos_code::too_many_open_files)};
    return {{std::move(target.value), handle}, dos_code::success};
}

std::string folder_of(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// Removes a staged file's temporary file without recording anything.
void discard_staged(handle_entry& entry) {
    if (entry.fd >= 0) host_close(entry.fd, entry.target.c_str());
    host_unlink(entry.path.c_str());
    release(entry);
}

}  // namespace

dos_result<std::uint16_t> dos_create(const char* path, std::uint16_t attributes) {
    auto prepared = prepare_creation(path, attributes);
    if (prepared.error) return {0, prepared.error};
    const std::string& host = prepared.value.target.host;
    int flags = prepared.value.target.exists ? O_RDWR | O_TRUNC : O_RDWR | O_CREAT | O_EXCL;
    mode_t mode = (attributes & attribute_read_only) ? 0444 : 0666;
    int fd = -1;
    auto code = host_attempt(host_op::other, [&] { return (fd = host_open(host.c_str(), flags, mode, host.c_str())) >= 0; });
    if (code) return {0, code};
    return {take_handle(prepared.value.handle, fd, access_both, host), dos_code::success};
}

dos_result<std::uint16_t> dos_open(const char* path, std::uint8_t mode) {
    std::uint8_t access = mode & 0x07;
    if (access > access_both) return {0, dos_fail(dos_code::invalid_access_code)};
    auto target = resolve_dos_path(path);
    if (target.error) return {0, target.error};
    if (!target.value.exists) return {0, dos_fail(dos_code::file_not_found)};
    if (S_ISDIR(target.value.info.st_mode)) return {0, dos_fail(dos_code::access_denied)};
    if (access != access_read && read_only_file(target.value.info)) return {0, dos_fail(dos_code::access_denied)};
    std::uint16_t handle = free_handle();
    if (handle == 0) return {0, dos_fail(dos_code::too_many_open_files)};

    const std::string& host = target.value.host;
    int flags = access == access_read ? O_RDONLY : access == access_write ? O_WRONLY : O_RDWR;
    int fd = -1;
    auto code = host_attempt(host_op::other, [&] { return (fd = host_open(host.c_str(), flags, 0, host.c_str())) >= 0; });
    if (code) return {0, code};
    return {take_handle(handle, fd, access, host), dos_code::success};
}

dos_status dos_close(std::uint16_t handle) {
    handle_entry* entry = entry_of(handle);
    if (!entry) return dos_fail(dos_code::invalid_handle);
    if (entry->staged) return dos_commit(handle);
    if (entry->standard) {
        release(*entry);
        return dos_code::success;
    }
    std::string path = entry->path;
    int fd = entry->fd;
    release(*entry);
    // The descriptor is gone after close whatever it reports; EINTR is no failure.
    if (host_close(fd, path.c_str()) != 0 && errno != EINTR) return host_failed_once(host_op::write);
    return dos_code::success;
}

dos_result<std::uint16_t> dos_read(std::uint16_t handle, std::span<std::uint8_t> buffer) {
    handle_entry* entry = entry_of(handle);
    if (!entry) return {0, dos_fail(dos_code::invalid_handle)};
    if (entry->access == access_write) return {0, dos_fail(dos_code::access_denied)};
    std::size_t total = 0;
    while (total < buffer.size()) {
        ssize_t count = 0;
        auto code = host_attempt(host_op::read, [&] {
            count = host_read(entry->fd, buffer.data() + total, buffer.size() - total, entry->path.c_str());
            return count >= 0;
        });
        if (code) return {0, code};
        if (count == 0) break;  // end of file
        total += static_cast<std::size_t>(count);
        if (!entry->regular) break;  // a device gives what it has
    }
    return {static_cast<std::uint16_t>(total), dos_code::success};
}

dos_result<std::uint16_t> dos_write(std::uint16_t handle, std::span<const std::uint8_t> buffer) {
    handle_entry* entry = entry_of(handle);
    if (!entry) return {0, dos_fail(dos_code::invalid_handle)};
    if (entry->access == access_read) return {0, dos_fail(dos_code::access_denied)};
    const char* name = entry->staged ? entry->target.c_str() : entry->path.c_str();
    std::size_t total = 0;
    while (total < buffer.size()) {
        ssize_t count = 0;
        bool disk_full = false;
        auto code = host_attempt(host_op::write, [&] {
            count = host_write(entry->fd, buffer.data() + total, buffer.size() - total, name);
            // A full disk is no error on DOS: the caller sees the short count.
            if (count < 0 && (errno == ENOSPC || errno == EDQUOT)) disk_full = true;
            return count >= 0 || disk_full;
        });
        if (code) return {0, code};
        if (disk_full || count == 0) break;
        total += static_cast<std::size_t>(count);
    }
    if (entry->standard && total > 0) {
        if (entry->terminal < 0) entry->terminal = host_isatty(entry->fd, name) == 1 ? 1 : 0;
        if (entry->terminal == 1) terminal_mid_line = buffer[total - 1] != '\n';
    }
    return {static_cast<std::uint16_t>(total), dos_code::success};
}

bool dos_terminal_mid_line() { return terminal_mid_line; }

dos_result<std::uint32_t> dos_seek(std::uint16_t handle, std::int32_t offset, std::uint8_t method) {
    handle_entry* entry = entry_of(handle);
    if (!entry) return {0, dos_fail(dos_code::invalid_handle)};
    if (method > 2) return {0, dos_fail(dos_code::invalid_function)};
    // From the start the offset is an unsigned 32-bit position, as on DOS.
    off_t distance = method == 0 ? static_cast<off_t>(static_cast<std::uint32_t>(offset)) : static_cast<off_t>(offset);
    int whence = method == 0 ? SEEK_SET : method == 1 ? SEEK_CUR : SEEK_END;
    const char* name = entry->staged ? entry->target.c_str() : entry->path.c_str();
    off_t position = -1;
    auto code = host_attempt(host_op::other, [&] { return (position = host_lseek(entry->fd, distance, whence, name)) >= 0; });
    if (code) return {0, code};
    constexpr off_t largest = std::numeric_limits<std::uint32_t>::max();
    return {static_cast<std::uint32_t>(position > largest ? largest : position), dos_code::success};
}

dos_result<std::uint16_t> dos_create_staged(const char* path, std::uint16_t attributes) {
    auto prepared = prepare_creation(path, attributes);
    if (prepared.error) return {0, prepared.error};
    const resolved_path& target = prepared.value.target;
    const std::uint16_t handle = prepared.value.handle;
    const std::string& host = target.host;
    std::string folder = folder_of(host);
    std::string name = name_of(host);
    std::string temporary;
    int fd = -1;
    auto code = host_attempt(host_op::other, [&] {
        // A fresh name in the target's folder, so that the rename stays on one file system.
        for (int tries = 0; tries < 100; ++tries) {
            temporary = host_join(folder, "." + name + "." + std::to_string(::getpid()) + "-" +
                                              std::to_string(++staged_serial) + ".tmp");
            fd = host_open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL, 0666, host.c_str());
            if (fd >= 0 || errno != EEXIST) break;
        }
        return fd >= 0;
    });
    if (code) return {0, code};
    take_handle(handle, fd, access_both, temporary);
    handle_entry& entry = handles[handle];
    entry.staged = true;
    entry.target = host;
    entry.target_existed = target.exists;
    entry.target_mode = target.info.st_mode & 07777;
    entry.read_only = (attributes & attribute_read_only) != 0;
    return {handle, dos_code::success};
}

dos_status dos_commit(std::uint16_t handle) {
    handle_entry* entry = entry_of(handle);
    if (!entry || !entry->staged) return dos_fail(dos_code::invalid_handle);
    const char* target = entry->target.c_str();
    // A commit that fails anywhere leaves the old file as it was.
    scope_guard discard_on_failure([entry] { discard_staged(*entry); });

    // The target may have become read-only since the staged file was made.
    struct stat now;
    if (host_stat(target, &now) == 0 && (S_ISDIR(now.st_mode) || read_only_file(now))) {
        return dos_fail(dos_code::access_denied);
    }
    // The bytes are on the disk before the name points at them.
    if (host_fsync(entry->fd, target) != 0) return host_failed_once(host_op::write);
    mode_t mode = entry->read_only ? 0444 : entry->target_mode;
    if (entry->target_existed || entry->read_only) {
        auto code = host_attempt(host_op::other, [&] { return host_fchmod(entry->fd, mode, target) == 0; });
        if (code) return code;
    }
    int fd = entry->fd;
    entry->fd = -1;
    if (host_close(fd, target) != 0 && errno != EINTR) return host_failed_once(host_op::write);
    auto code = host_attempt(host_op::other, [&] { return host_rename(entry->path.c_str(), target) == 0; });
    if (code) return code;
    discard_on_failure.release();
    release(*entry);
    return dos_code::success;
}

void dos_abandon(std::uint16_t handle) {
    handle_entry* entry = entry_of(handle);
    if (!entry) return;
    if (entry->staged) {
        discard_staged(*entry);
    } else {
        if (!entry->standard) host_close(entry->fd, entry->path.c_str());
        release(*entry);
    }
}

void host_files_unlink_staged_now() {
    // Called from a signal handler: only reads the handle table and unlinks
    // through the host table's entry, both safe there (the fault table of
    // the wrapper is not); the process ends right after.
    for (const auto& entry : handles) {
        if (entry.open && entry.staged) host_calls.unlink(entry.path.c_str());
    }
}

dos_result<std::uint16_t> dos_device_info(std::uint16_t handle) {
    const handle_entry* entry = entry_of(handle);
    if (entry == nullptr) return {0, dos_fail(dos_code::invalid_handle)};
    const char* const name = entry->path.c_str();
    if (host_isatty(entry->fd, name) == 1) return {device_is_device | device_console_in | device_console_out, dos_code::success};
    struct stat info {};
    if (host_fstat(entry->fd, &info, name) == 0 && !S_ISREG(info.st_mode)) return {device_is_device, dos_code::success};
    return {0, dos_code::success};
}

std::string dos_host_name(const char* path) {
    const auto resolved = resolve_dos_path(path);
    if (resolved.error) return {};
    const std::string& host = resolved.value.host;
    std::array<char, 4096> working{};
    if (host_getcwd(working.data(), working.size()) == nullptr) return host;
    const std::string folder = std::string(working.data()) + (working[1] == '\0' ? "" : "/");
    return host.compare(0, folder.size(), folder) == 0 ? host.substr(folder.size()) : host;
}

void host_files_abandon_staged() {
    for (auto& entry : handles) {
        if (entry.open && entry.staged) discard_staged(entry);
    }
}

void host_files_reset() {
    for (auto& entry : handles) {
        if (!entry.open) continue;
        if (entry.staged) {
            discard_staged(entry);
        } else {
            if (!entry.standard) host_close(entry.fd, entry.path.c_str());
            release(entry);
        }
    }
    // Standard output and error. Handle 0 is never an open file of the layer
    // (the keyboard is read through the BIOS), and DOS's AUX and PRN (3, 4)
    // are not there.
    for (std::uint16_t h = 1; h < 3; ++h) {
        handles[h] = handle_entry{true, h, access_both, true, false, {}, false, {}, false, 0, false, -1};
    }
    terminal_mid_line = false;
}
