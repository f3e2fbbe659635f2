// File services of the DOS stand-in over a handle table of its own: create,
// open, close, read, write, seek, and staged replacement of output files.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dos_failure.h"
#include "platform/dos_host.h"
#include "platform/dos_paths.h"
#include "platform/folder_lock.h"
#include "platform/host_calls.h"
#include "platform/host_path_files.h"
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
    bool open = false;
    int fd = -1;
    std::uint8_t access = 0;
    bool standard = false;  // one of the process's own descriptors 1 and 2: never closed
    std::string path{};     // host path, also the name fault rules match
    // A staged file: `path` is the temporary file that replaces `target`
    // (the file itself: a link at the name the program gave is followed).
    bool staged = false;
    std::string target{};
    bool target_existed = false;
    mode_t target_mode = 0;
    uid_t target_owner = 0;
    gid_t target_group = 0;
    bool read_only = false;      // the new file gets the read-only attribute
    std::string locked_folder{};  // the folder of the name given, locked while the file is staged
    int terminal = -1;  // standard output or error: 1 when it is the terminal (-1: not asked yet)
};

// DOS gives a program 20 handles.
std::array<handle_entry, 20> handles{};
// The last byte written to the terminal through standard output or error
// left the cursor past the start of a line; and the descriptor it went to.
// Read by the end of the run, also inside a signal handler.
volatile std::sig_atomic_t terminal_mid_line = 0;
volatile std::sig_atomic_t terminal_mid_line_fd = -1;
// The bytes of that unfinished line (a prompt, while the program waits for
// its answer), to be shown again after a stop; empty when they did not fit.
std::array<std::uint8_t, 160> terminal_line{};
std::size_t terminal_line_length = 0;
bool terminal_line_kept = true;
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
    handles[handle] = handle_entry{.open = true, .fd = fd, .access = access, .path = path};
    return handle;
}

// Opens a host file that must be a regular file. A FIFO, a device or a
// socket is no file a program of DOS's can read or replace: it is refused
// with code 5, and never waited on. The open itself does not block
// (O_NONBLOCK: a FIFO without a writer would wait for one), the descriptor
// is checked, not the path (which may have been swapped since it was looked
// at), and only a regular file is made blocking again.
dos_result<int> open_regular(const std::string& host, int flags, mode_t mode) {
    const char* const name = host.c_str();
    int fd = -1;
    auto code = host_attempt(host_op::other, [&] { return (fd = host_open(name, flags | O_NONBLOCK, mode, name)) >= 0; });
    if (code) return {-1, code};
    scope_guard close_unless_taken([&] { host_close(fd, name); });
    struct stat info {};
    code = host_attempt(host_op::other, [&] { return host_fstat(fd, &info, name) == 0; });
    if (code) return {-1, code};
    if (!S_ISREG(info.st_mode)) return {-1, dos_fail(dos_code::access_denied)};
    // F_SETFL takes the status flags alone; access mode and creation flags are ignored.
    code = host_attempt(host_op::other, [&] { return host_fcntl(fd, F_SETFL, flags & ~O_NONBLOCK, name) == 0; });
    if (code) return {-1, code};
    close_unless_taken.release();
    return {fd, dos_code::success};
}

bool regular_or_missing(const resolved_path& found) { return !found.exists || S_ISREG(found.info.st_mode); }

std::string folder_of(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

void release(handle_entry& entry) {
    if (entry.staged && !entry.locked_folder.empty()) unlock_folder(entry.locked_folder);
    entry = handle_entry{};
}

struct creation {
    resolved_path target;  // `host` is the file itself, links followed
    std::string folder;    // the folder of the name as the program gave it
    std::uint16_t handle;  // the free handle the new file will get
};

// The checks DOS makes before it creates a file: the name must be one DOS
// allows (code 3 otherwise, as for a path DOS cannot follow); a directory
// (or here anything else that is no regular file) or a file with the
// read-only attribute refuses, also to root; and a handle must be free.
dos_result<creation> prepare_creation(const char* path, std::uint16_t attributes) {
    auto target = resolve_dos_path(path);
    if (target.error) return {{}, target.error};
    const resolved_path& found = target.value;
    if (!dos_name_allowed(found.name)) return {{}, dos_fail(dos_code::path_not_found)};
    if ((attributes & attributes_not_a_file) || !regular_or_missing(found) ||
        (found.exists && read_only_file(found.info))) {
        return {{}, dos_fail(dos_code::access_denied)};
    }
    std::uint16_t handle = free_handle();
    if (handle == 0) return {{}, dos_fail(dos_code::too_many_open_files)};
    auto file = host_link_target(found.host);
    if (file.error) return {{}, file.error};
    creation made{std::move(target.value), {}, handle};
    made.folder = folder_of(made.target.host);
    made.target.host = std::move(file.value);
    return {std::move(made), dos_code::success};
}

// The temporary file of a staged output: ".NAME.PID-N.tmp" beside the
// target, so that the rename stays on one file system and the name tells
// whose it is.
std::string temporary_name(const std::string& name, pid_t process, unsigned serial) {
    return "." + name + "." + std::to_string(process) + "-" + std::to_string(serial) + ".tmp";
}

// The process whose temporary file for `name` an entry is, or 0 when it is
// none. Names are compared as DOS compares them, without regard to case.
pid_t temporary_owner(std::string_view entry, const std::string& name) {
    // Appended, not "." + ...: GCC 12 warns falsely (-Wrestrict) about the
    // copy inside operator+ of a literal and a temporary string.
    std::string prefix = ".";
    prefix.append(dos_upper(name)).append(".");
    constexpr std::string_view suffix = ".tmp";
    if (entry.size() <= prefix.size() + suffix.size() || dos_upper(entry.substr(0, prefix.size())) != prefix ||
        !entry.ends_with(suffix))
        return 0;
    const std::string_view middle = entry.substr(prefix.size(), entry.size() - prefix.size() - suffix.size());
    const std::size_t dash = middle.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 9 || dash + 1 == middle.size()) return 0;
    pid_t process = 0;
    for (std::size_t i = 0; i < middle.size(); ++i) {
        if (i == dash) continue;
        if (middle[i] < '0' || middle[i] > '9') return 0;
        if (i < dash) process = process * 10 + (middle[i] - '0');
    }
    return process;
}

// Removes the temporary files for `name` in `folder` that runs now gone left
// behind: a run killed outright (SIGKILL, a power cut) cannot remove its own.
// A process that is still there, or that cannot be asked about (kill fails
// for any other reason than ESRCH), keeps its files. Housekeeping only:
// nothing is recorded, and a folder that cannot be read is left as it is.
void remove_abandoned_temporaries(const std::string& folder, const std::string& name) {
    const char* const path = folder.c_str();
    DIR* dir = host_opendir(path);
    if (dir == nullptr) return;
    std::vector<std::string> abandoned;
    {
        const scope_guard close_folder([&] { host_closedir(dir, path); });
        while (const struct dirent* entry = host_readdir(dir, path)) {
            const pid_t owner = temporary_owner(entry->d_name, name);
            if (owner > 0 && host_kill(owner, 0) != 0 && errno == ESRCH) abandoned.emplace_back(entry->d_name);
        }
    }
    for (const std::string& entry : abandoned) host_unlink(host_join(folder, entry).c_str());
}

// Gives the new file of a staged entry the old file's owner and group, where
// the process may (root may; an owner may give one of its own groups);
// where it may not, the new file stays the process's. False with errno set
// when the host fails otherwise.
bool keep_owner(const handle_entry& entry) {
    const char* const name = entry.target.c_str();
    if (host_fchown(entry.fd, entry.target_owner, entry.target_group, name) == 0) return true;
    if (errno != EPERM) return false;
    return host_fchown(entry.fd, static_cast<uid_t>(-1), entry.target_group, name) == 0 || errno == EPERM;
}

// Follows what went to the terminal: the bytes after its last line feed.
void keep_terminal_line(std::span<const std::uint8_t> written) {
    const auto line_feed = std::find(written.rbegin(), written.rend(), '\n');
    if (line_feed != written.rend()) {
        written = written.last(static_cast<std::size_t>(line_feed - written.rbegin()));
        terminal_line_length = 0;
        terminal_line_kept = true;
    }
    if (written.size() > terminal_line.size() - terminal_line_length) {
        terminal_line_kept = false;
        return;
    }
    std::copy(written.begin(), written.end(), terminal_line.begin() + static_cast<std::ptrdiff_t>(terminal_line_length));
    terminal_line_length += written.size();
}

// Removes a staged file's temporary file without recording anything.
void discard_staged(handle_entry& entry) {
    if (entry.fd >= 0) host_close(entry.fd, entry.target.c_str());
    host_unlink(entry.path.c_str());
    release(entry);
}

// Makes the temporary file of a staged output for a prepared creation and
// gives it its handle.
dos_result<std::uint16_t> stage(const creation& prepared, std::uint16_t attributes) {
    const resolved_path& target = prepared.target;
    const std::uint16_t handle = prepared.handle;
    const std::string& host = target.host;
    std::string folder = folder_of(host);
    std::string name = name_of(host);
    lock_folder(prepared.folder);
    scope_guard unlock_unless_staged([&] { unlock_folder(prepared.folder); });
    remove_abandoned_temporaries(folder, name);
    std::string temporary;
    int fd = -1;
    auto code = host_attempt(host_op::other, [&] {
        for (int tries = 0; tries < 100; ++tries) {
            temporary = host_join(folder, temporary_name(name, ::getpid(), ++staged_serial));
            fd = host_open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL, 0666, host.c_str());
            if (fd >= 0 || errno != EEXIST) break;
        }
        if (fd < 0 && errno == ENOENT) errno = ENOTDIR;  // the folder a link leads into is not there
        // DOS would write the file in place; here the folder must take the
        // new file beside it, and it is the folder that refuses: it is named.
        if (fd < 0 && (errno == EACCES || errno == EPERM)) {
            const int error = errno;
            host_say(name + ": the folder " + folder + " cannot be written to (" + std::strerror(error) + ")\n");
            errno = error;
        }
        return fd >= 0;
    });
    if (code) return {0, code};
    unlock_unless_staged.release();
    take_handle(handle, fd, access_both, temporary);
    handle_entry& entry = handles[handle];
    entry.staged = true;
    entry.target = host;
    entry.target_existed = target.exists;
    entry.target_mode = target.info.st_mode & 07777;
    entry.target_owner = target.info.st_uid;
    entry.target_group = target.info.st_gid;
    entry.read_only = (attributes & attribute_read_only) != 0;
    entry.locked_folder = prepared.folder;
    return {handle, dos_code::success};
}

// The same checks for a file named by a host path (relative to the host
// working directory): a file with the read-only attribute, or anything that
// is no regular file, refuses; a link at the name is followed.
dos_result<creation> prepare_host_creation(const std::string& path) {
    if (path.empty()) return {{}, dos_fail(dos_code::path_not_found)};
    std::string absolute = path;
    if (absolute.front() != '/') {
        std::array<char, 4096> working{};
        // A working folder the host cannot name cannot hold the file either.
        if (host_getcwd(working.data(), working.size()) == nullptr) return {{}, dos_fail(dos_code::path_not_found)};
        absolute = host_join(working.data(), path);
    }
    const std::uint16_t handle = free_handle();
    if (handle == 0) return {{}, dos_fail(dos_code::too_many_open_files)};
    auto file = host_link_target(absolute);
    if (file.error) return {{}, file.error};
    creation made{{}, folder_of(absolute), handle};
    made.target.host = std::move(file.value);
    made.target.name = name_of(made.target.host);
    const auto code = host_attempt(host_op::other, [&] {
        if (host_stat(made.target.host.c_str(), &made.target.info) == 0) return made.target.exists = true;
        return errno == ENOENT;
    });
    if (code) return {{}, code};
    if (!regular_or_missing(made.target) || (made.target.exists && read_only_file(made.target.info)))
        return {{}, dos_fail(dos_code::access_denied)};
    return {std::move(made), dos_code::success};
}

}  // namespace

dos_result<std::uint16_t> dos_create(const char* path, std::uint16_t attributes) {
    auto prepared = prepare_creation(path, attributes);
    if (prepared.error) return {0, prepared.error};
    const std::string& host = prepared.value.target.host;
    int flags = prepared.value.target.exists ? O_RDWR | O_TRUNC : O_RDWR | O_CREAT | O_EXCL;
    mode_t mode = (attributes & attribute_read_only) ? 0444 : 0666;
    auto opened = open_regular(host, flags, mode);
    if (opened.error) return {0, opened.error};
    return {take_handle(prepared.value.handle, opened.value, access_both, host), dos_code::success};
}

dos_result<std::uint16_t> dos_open(const char* path, std::uint8_t mode) {
    std::uint8_t access = mode & 0x07;
    if (access > access_both) return {0, dos_fail(dos_code::invalid_access_code)};
    auto target = resolve_dos_path(path);
    if (target.error) return {0, target.error};
    if (!target.value.exists) return {0, dos_fail(dos_code::file_not_found)};
    if (!regular_or_missing(target.value)) return {0, dos_fail(dos_code::access_denied)};
    if (access != access_read && read_only_file(target.value.info)) return {0, dos_fail(dos_code::access_denied)};
    std::uint16_t handle = free_handle();
    if (handle == 0) return {0, dos_fail(dos_code::too_many_open_files)};

    const std::string& host = target.value.host;
    int flags = access == access_read ? O_RDONLY : access == access_write ? O_WRONLY : O_RDWR;
    auto opened = open_regular(host, flags, 0);
    if (opened.error) return {0, opened.error};
    return {take_handle(handle, opened.value, access, host), dos_code::success};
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
        if (entry->terminal == 1) {
            terminal_mid_line = buffer[total - 1] != '\n';
            terminal_mid_line_fd = entry->fd;
            keep_terminal_line(buffer.first(total));
        }
    }
    return {static_cast<std::uint16_t>(total), dos_code::success};
}

void host_files_show_terminal_line_again() {
    if (!terminal_mid_line || terminal_mid_line_fd < 0 || !terminal_line_kept || terminal_line_length == 0) return;
    std::string again = "\r";
    again.append(terminal_line.begin(), terminal_line.begin() + static_cast<std::ptrdiff_t>(terminal_line_length));
    for (std::size_t at = 0; at < again.size();) {
        const ssize_t count = host_write(terminal_mid_line_fd, again.data() + at, again.size() - at, nullptr);
        if (count <= 0) return;  // not shown: the program goes on as if it were
        at += static_cast<std::size_t>(count);
    }
}

bool dos_terminal_mid_line() { return terminal_mid_line != 0; }

void host_files_end_terminal_line_now() {
    if (!terminal_mid_line || terminal_mid_line_fd < 0) return;
    // Written past the fault table, as the rest of putting the terminal back.
    static constexpr char line_end[] = "\r\n";
    if (host_calls.write(terminal_mid_line_fd, line_end, sizeof line_end - 1) == sizeof line_end - 1)
        terminal_mid_line = 0;
}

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
    return stage(prepared.value, attributes);
}

dos_result<std::uint16_t> host_create_staged(const std::string& path) {
    auto prepared = prepare_host_creation(path);
    if (prepared.error) return {0, prepared.error};
    return stage(prepared.value, 0);
}

dos_status dos_commit(std::uint16_t handle) {
    handle_entry* entry = entry_of(handle);
    if (!entry || !entry->staged) return dos_fail(dos_code::invalid_handle);
    const char* target = entry->target.c_str();
    // A commit that fails anywhere leaves the old file as it was.
    scope_guard discard_on_failure([entry] { discard_staged(*entry); });

    // The target may have become read-only (or no file) since the staged
    // file was made.
    struct stat now;
    if (host_stat(target, &now) == 0 && (!S_ISREG(now.st_mode) || read_only_file(now))) {
        return dos_fail(dos_code::access_denied);
    }
    // The bytes are on the disk before the name points at them.
    if (host_fsync(entry->fd, target) != 0) return host_failed_once(host_op::write);
    // Owner and group first: a change of owner clears the set-id bits.
    if (entry->target_existed) {
        auto code = host_attempt(host_op::other, [&] { return keep_owner(*entry); });
        if (code) return code;
    }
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
    folder_locks_reset();
    // Standard output and error. Handle 0 is never an open file of the layer
    // (the keyboard is read through the BIOS), and DOS's AUX and PRN (3, 4)
    // are not there.
    for (std::uint16_t h = 1; h < 3; ++h) {
        handles[h] = handle_entry{.open = true, .fd = h, .access = access_both, .standard = true};
    }
    terminal_mid_line = 0;
    terminal_mid_line_fd = -1;
    terminal_line_length = 0;
    terminal_line_kept = true;
}
