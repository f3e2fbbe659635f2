// Private temporary files: made new with mode 0600 and removed on every way
// out. Their names are kept in fixed slots, so that a signal handler that
// ends the program can remove them.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/dos_failure.h"
#include "platform/dos_paths.h"
#include "platform/host_calls.h"
#include "platform/host_path_files.h"
#include "platform/host_state.h"
#include "platform/scope_guard.h"

namespace {

// A slot holds one file's path, NUL-terminated; `used` is a signal-safe flag, so a handler that
// reads the table sees only finished entries.
struct private_slot {
    volatile std::sig_atomic_t used;
    std::array<char, 4096> path;
};
// Four slots: a fifth live file fails with too_many_open_files until one is removed.
std::array<private_slot, 4> files{};
// Counts every name tried; with the process id it keeps names of this run distinct.
unsigned serial = 0;
// The exit hook is registered on the first create only, so it is never added twice.
bool removal_at_exit = false;

void remove_at_exit() { host_private_files_remove_now(); }

private_slot* free_slot() {
    for (private_slot& file : files)
        if (!file.used) return &file;
    return nullptr;
}

std::string temporary_folder() {
    const char* folder = std::getenv("TMPDIR");
    // TMPDIR counts only when it is an absolute path; empty or relative values fall back to /tmp.
    return folder != nullptr && folder[0] == '/' ? folder : "/tmp";
}

}  // namespace

private_file host_private_file_create(std::string_view stem, std::string_view suffix, std::span<const std::uint8_t> bytes) {
    private_slot* slot = free_slot();
    if (slot == nullptr) return {{}, dos_fail(dos_code::too_many_open_files)};
    if (!removal_at_exit) {
        removal_at_exit = true;
        std::atexit(remove_at_exit);
    }
    const std::string folder = temporary_folder();
    std::string path;
    int fd = -1;
    auto code = host_attempt(host_op::other, [&] {
        // Up to 100 names are tried; only a name that already exists (EEXIST) leads to another
        // try, and any other failure ends the loop.
        for (int tries = 0; tries < 100; ++tries) {
            path = host_join(folder, std::string(stem) + "." + std::to_string(::getpid()) + "-" +
                                         std::to_string(++serial) + std::string(suffix));
            fd = host_open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600, path.c_str());
            if (fd >= 0 || errno != EEXIST) break;
        }
        return fd >= 0;
    });
    if (code) return {{}, code};
    // The path must fit with its terminator: a 4096-character path needs 4097 bytes and is
    // refused.
    if (path.size() >= slot->path.size()) {
        host_close(fd, path.c_str());
        host_unlink(path.c_str());
        return {{}, dos_fail(dos_code::path_not_found)};
    }
    std::memcpy(slot->path.data(), path.c_str(), path.size() + 1);
    // Marked used only after the whole path is copied, so a signal handler never unlinks a partial
    // name.
    slot->used = 1;
    scope_guard remove_unless_written([&] {
        if (fd >= 0) host_close(fd, path.c_str());
        host_private_file_remove(path);
    });
    for (std::size_t done = 0; done < bytes.size();) {
        ssize_t count = 0;
        bool disk_full = false;
        code = host_attempt(host_op::write, [&] {
            count = host_write(fd, bytes.data() + done, bytes.size() - done, path.c_str());
            // A write of zero bytes, ENOSPC or EDQUOT is reported as a full disk (the third
            // field), not as a failure code.
            disk_full = count == 0 || (count < 0 && (errno == ENOSPC || errno == EDQUOT));
            return count > 0 || disk_full;
        });
        if (code) return {{}, code};
        if (disk_full) return {{}, 0, true};
        done += static_cast<std::size_t>(count);
    }
    // fd is cleared first so that the guard, if it still runs, does not close it a second time.
    const int written = fd;
    fd = -1;
    // An interrupted close (EINTR) is not counted as a failure.
    if (host_close(written, path.c_str()) != 0 && errno != EINTR) return {{}, host_failed_once(host_op::write)};
    remove_unless_written.release();
    return {path};
}

void host_private_file_remove(const std::string& path) {
    for (private_slot& file : files) {
        if (!file.used || path != file.path.data()) continue;
        // One that cannot be removed now is tried again at exit.
        if (host_unlink(path.c_str()) == 0 || errno == ENOENT) file.used = 0;
    }
}

void host_private_files_remove_now() {
    // Also inside a signal handler: the table's own entry, no fault check.
    for (private_slot& file : files) {
        if (!file.used) continue;
        // The unlink result is not checked: the slot is freed either way.
        host_calls.unlink(file.path.data());
        file.used = 0;
    }
}
