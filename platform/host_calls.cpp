/*
 * Wraps each host system call the layer makes. Every wrapper first asks host_fault_check whether a
 * test rule makes this call fail, and otherwise calls through host_calls, a table of function
 * pointers that tests may replace and host_calls_restore sets back to the real calls. Most calls
 * that a signal interrupts before they do anything are repeated, so EINTR from those does not
 * reach the DOS side. The file argument is the path fault rules match against; it is null where no
 * path applies.
 */
#include "platform/host_calls.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/host_faults.h"
#include "platform/scope_guard.h"

namespace {

// Indexed by host_service value. host_service_name and host_service_of translate between these
// strings and the enum, so the order must follow the enum.
constexpr std::array<const char*, host_service_count> service_names = {
    "open",  "close",  "read",   "write",  "lseek",   "stat",    "fstat",    "mkdir",
    "rename", "unlink", "fsync", "fchmod", "opendir", "readdir", "closedir",
    "realpath", "getcwd", "isatty", "tcgetattr", "tcsetattr", "poll", "ioctl",
    "fcntl", "kill", "readlink", "fchown", "flock", "access", "spawn", "waitpid",
};

// Lambdas give open, stat, ioctl and fcntl a fixed signature. access goes through faccessat with
// AT_EACCESS, so it checks the effective user and group IDs.
const host_call_table host_defaults = {
    [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
    ::close,
    ::read,
    ::write,
    ::lseek,
    [](const char* path, struct stat* info) { return ::stat(path, info); },
    ::fstat,
    ::mkdir,
    ::rename,
    ::unlink,
    ::fsync,
    ::fchmod,
    ::opendir,
    ::readdir,
    ::closedir,
    ::realpath,
    ::getcwd,
    ::isatty,
    ::tcgetattr,
    ::tcsetattr,
    ::poll,
    [](int fd, unsigned long request, void* argument) { return ::ioctl(fd, request, argument); },
    [](int fd, int command, int argument) { return ::fcntl(fd, command, argument); },
    ::kill,
    ::readlink,
    ::fchown,
    ::flock,
    [](const char* path, int mode) { return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS); },
    ::posix_spawn,
    ::waitpid,
};

// True when a failed call must fail with `error` because a fault rule says so.
bool injected(host_service service, const char* file) {
    // A result of 0 means no rule applies to this call.
    int error = host_fault_check(service, file);
    if (error == 0) return false;
    errno = error;
    return true;
}

// For a read or a write: true when it must fail (errno set); a rule that
// shortens it halves `count` instead (rounded up: one byte stays one).
bool injected_or_shortened(host_service service, const char* file, std::size_t& count) {
    const int fault = host_fault_check(service, file);
    if (fault == host_fault_short) {
        // Takes off the lower half: 5 becomes 3 and 1 stays 1, so a shortened call of one byte or
        // more still moves at least one byte.
        count -= count / 2;
        return false;
    }
    if (fault == 0) return false;
    errno = fault;
    return true;
}

// Repeats a call that a signal interrupted before it did anything (EINTR);
// DOS calls are never interrupted half-way from the program's point of view.
template <typename Call>
auto retry_interrupted(Call call) {
    for (;;) {
        auto result = call();
        // Compares against -1 of the result's own type, so this works for int, ssize_t and pid_t
        // results alike.
        if (!(result == decltype(result)(-1) && errno == EINTR)) return result;
    }
}

}  // namespace

// Tests may assign single entries; host_calls_restore puts back all of them.
host_call_table host_calls = host_defaults;

void host_calls_restore() { host_calls = host_defaults; }

const char* host_service_name(host_service service) {
    auto index = static_cast<std::size_t>(service);
    // Values past the table give null.
    return index < service_names.size() ? service_names[index] : nullptr;
}

bool host_service_of(std::string_view name, host_service& service) {
    // Matches exact, case-sensitive names only.
    for (std::size_t i = 0; i < service_names.size(); ++i) {
        if (name == service_names[i]) {
            service = static_cast<host_service>(i);
            return true;
        }
    }
    return false;
}

int host_open(const char* path, int flags, mode_t mode, const char* file) {
    if (injected(host_service::open, file)) return -1;
    // O_CLOEXEC is added to every open, so the descriptors are not inherited by spawned programs.
    return retry_interrupted([&] { return host_calls.open(path, flags | O_CLOEXEC, mode); });
}

// close is never repeated: after EINTR the descriptor is already gone.
int host_close(int fd, const char* file) {
    if (injected(host_service::close, file)) {
        // Puts back the injected errno after the real close, which may overwrite it.
        const scope_guard keep_errno([error = errno] { errno = error; });
        host_calls.close(fd);  // the descriptor must not leak behind the fault
        return -1;
    }
    return host_calls.close(fd);
}

ssize_t host_read(int fd, void* buffer, std::size_t count, const char* file) {
    if (injected_or_shortened(host_service::read, file, count)) return -1;
    // The possibly halved count is what reaches the real read.
    return retry_interrupted([&] { return host_calls.read(fd, buffer, count); });
}

ssize_t host_write(int fd, const void* buffer, std::size_t count, const char* file) {
    if (injected_or_shortened(host_service::write, file, count)) return -1;
    return retry_interrupted([&] { return host_calls.write(fd, buffer, count); });
}

off_t host_lseek(int fd, off_t offset, int whence, const char* file) {
    if (injected(host_service::lseek, file)) return -1;
    return host_calls.lseek(fd, offset, whence);
}

int host_stat(const char* path, struct stat* info) {
    if (injected(host_service::stat, path)) return -1;
    return retry_interrupted([&] { return host_calls.stat(path, info); });
}

int host_fstat(int fd, struct stat* info, const char* file) {
    if (injected(host_service::fstat, file)) return -1;
    return host_calls.fstat(fd, info);
}

int host_mkdir(const char* path, mode_t mode) {
    if (injected(host_service::mkdir, path)) return -1;
    return retry_interrupted([&] { return host_calls.mkdir(path, mode); });
}

int host_rename(const char* from, const char* to) {
    // Fault rules for rename match the destination path.
    if (injected(host_service::rename, to)) return -1;
    return retry_interrupted([&] { return host_calls.rename(from, to); });
}

int host_unlink(const char* path) {
    if (injected(host_service::unlink, path)) return -1;
    return retry_interrupted([&] { return host_calls.unlink(path); });
}

int host_fsync(int fd, const char* file) {
    if (injected(host_service::fsync, file)) return -1;
    return retry_interrupted([&] { return host_calls.fsync(fd); });
}

int host_fchmod(int fd, mode_t mode, const char* file) {
    if (injected(host_service::fchmod, file)) return -1;
    return retry_interrupted([&] { return host_calls.fchmod(fd, mode); });
}

DIR* host_opendir(const char* path) {
    if (injected(host_service::opendir, path)) return nullptr;
    // opendir fails with null rather than -1, so it does not fit retry_interrupted's test and is
    // repeated here by hand.
    for (;;) {
        DIR* dir = host_calls.opendir(path);
        if (dir || errno != EINTR) return dir;
    }
}

struct dirent* host_readdir(DIR* dir, const char* path) {
    if (injected(host_service::readdir, path)) return nullptr;
    // Clears errno so the caller can tell the end of the directory (null with errno 0) from a
    // failure.
    errno = 0;
    return host_calls.readdir(dir);
}

int host_closedir(DIR* dir, const char* path) {
    if (injected(host_service::closedir, path)) {
        const scope_guard keep_errno([error = errno] { errno = error; });
        host_calls.closedir(dir);
        return -1;
    }
    return host_calls.closedir(dir);
}

char* host_realpath(const char* path, char* resolved) {
    if (injected(host_service::realpath, path)) return nullptr;
    return host_calls.realpath(path, resolved);
}

char* host_getcwd(char* buffer, std::size_t size) {
    // getcwd has no path, so only rules that need no file can match it.
    if (injected(host_service::getcwd, nullptr)) return nullptr;
    return host_calls.getcwd(buffer, size);
}

int host_isatty(int fd, const char* file) {
    // An injected fault makes the descriptor report "not a terminal" (0), as isatty reports
    // failure.
    if (injected(host_service::isatty, file)) return 0;
    return host_calls.isatty(fd);
}

int host_tcgetattr(int fd, termios* modes, const char* file) {
    if (injected(host_service::tcgetattr, file)) return -1;
    return host_calls.tcgetattr(fd, modes);
}

int host_tcsetattr(int fd, int when, const termios* modes, const char* file) {
    if (injected(host_service::tcsetattr, file)) return -1;
    return retry_interrupted([&] { return host_calls.tcsetattr(fd, when, modes); });
}

int host_poll(pollfd* fds, nfds_t count, int timeout_ms, const char* file) {
    if (injected(host_service::poll, file)) return -1;
    return host_calls.poll(fds, count, timeout_ms);
}

int host_ioctl(int fd, unsigned long request, void* argument, const char* file) {
    if (injected(host_service::ioctl, file)) return -1;
    return host_calls.ioctl(fd, request, argument);
}

int host_fcntl(int fd, int command, int argument, const char* file) {
    if (injected(host_service::fcntl, file)) return -1;
    return retry_interrupted([&] { return host_calls.fcntl(fd, command, argument); });
}

int host_kill(pid_t process, int signal_number) {
    if (injected(host_service::kill, nullptr)) return -1;
    return host_calls.kill(process, signal_number);
}

ssize_t host_readlink(const char* path, char* buffer, std::size_t size) {
    if (injected(host_service::readlink, path)) return -1;
    return host_calls.readlink(path, buffer, size);
}

int host_fchown(int fd, uid_t owner, gid_t group, const char* file) {
    if (injected(host_service::fchown, file)) return -1;
    return retry_interrupted([&] { return host_calls.fchown(fd, owner, group); });
}

int host_flock(int fd, int operation, const char* file) {
    if (injected(host_service::flock, file)) return -1;
    return retry_interrupted([&] { return host_calls.flock(fd, operation); });
}

int host_access(const char* path, int mode) {
    if (injected(host_service::access, path)) return -1;
    return retry_interrupted([&] { return host_calls.access(path, mode); });
}

int host_spawn(pid_t* process, const char* path, const posix_spawn_file_actions_t* actions,
               const posix_spawnattr_t* attributes, char* const argv[], char* const environment[]) {
    // posix_spawn reports failure by its return value. An injected fault returns the errno it set,
    // to match.
    if (injected(host_service::spawn, path)) return errno;
    const int error = host_calls.spawn(process, path, actions, attributes, argv, environment);
    // errno is also set, so callers that read errno see the same error.
    errno = error;
    return error;
}

pid_t host_waitpid(pid_t process, int* status, int options) {
    if (injected(host_service::waitpid, nullptr)) return -1;
    return retry_interrupted([&] { return host_calls.waitpid(process, status, options); });
}
