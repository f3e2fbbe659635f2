// Every call the DOS stand-in makes into the host, as one table of named,
// swappable entries, and the thin wrappers the layer uses instead of calling
// the entries itself.
//
// A wrapper retries a call interrupted by a signal, consults the fault table
// of test builds first (host_faults.h), and otherwise only passes the host's
// result and errno through: translating errno into DOS codes is done in one
// place, host_errors.h.
//
// Left outside the table on purpose: calls that fail only when handed
// invalid arguments (the signal handling calls, getpid, the clock, the
// terminal's foreground query tcgetpgrp / getpgrp), and the sleeps,
// which the callers already treat as cut short whenever they return early.
#pragma once

#include <dirent.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <termios.h>

#include <cstddef>
#include <string_view>

// The services, by name; the names are the ones fault rules use.
enum class host_service : unsigned char {
    open, close, read, write, lseek, stat, fstat, mkdir, rename, unlink,
    fsync, fchmod, opendir, readdir, closedir,
    realpath, getcwd, isatty, tcgetattr, tcsetattr, poll, ioctl, fcntl, kill,
    readlink, fchown, flock, access, spawn, waitpid,
};
inline constexpr std::size_t host_service_count = 30;

// Name of a service ("open", "write", ...); nullptr for an invalid value.
const char* host_service_name(host_service service);
// The service of a name, matched exactly; false when there is none.
bool host_service_of(std::string_view name, host_service& service);

struct host_call_table {
    int (*open)(const char* path, int flags, mode_t mode);
    int (*close)(int fd);
    ssize_t (*read)(int fd, void* buffer, std::size_t count);
    ssize_t (*write)(int fd, const void* buffer, std::size_t count);
    off_t (*lseek)(int fd, off_t offset, int whence);
    int (*stat)(const char* path, struct stat* info);
    int (*fstat)(int fd, struct stat* info);
    int (*mkdir)(const char* path, mode_t mode);
    int (*rename)(const char* from, const char* to);
    int (*unlink)(const char* path);
    int (*fsync)(int fd);
    int (*fchmod)(int fd, mode_t mode);
    DIR* (*opendir)(const char* path);
    struct dirent* (*readdir)(DIR* dir);
    int (*closedir)(DIR* dir);
    char* (*realpath)(const char* path, char* resolved);
    char* (*getcwd)(char* buffer, std::size_t size);
    int (*isatty)(int fd);
    int (*tcgetattr)(int fd, termios* modes);
    int (*tcsetattr)(int fd, int when, const termios* modes);
    int (*poll)(pollfd* fds, nfds_t count, int timeout_ms);
    int (*ioctl)(int fd, unsigned long request, void* argument);
    int (*fcntl)(int fd, int command, int argument);
    int (*kill)(pid_t process, int signal_number);
    ssize_t (*readlink)(const char* path, char* buffer, std::size_t size);
    int (*fchown)(int fd, uid_t owner, gid_t group);
    int (*flock)(int fd, int operation);
    int (*access)(const char* path, int mode);  // with the effective user's rights
    // posix_spawn: 0, or the error number (it sets no errno).
    int (*spawn)(pid_t* process, const char* path, const posix_spawn_file_actions_t* actions,
                 const posix_spawnattr_t* attributes, char* const argv[], char* const environment[]);
    pid_t (*waitpid)(pid_t process, int* status, int options);
};

// The entries in use. Tests may replace any entry; host_calls_restore puts
// the host's own calls back.
extern host_call_table host_calls;
void host_calls_restore();

// The wrappers. `file` names the file a call is about (for descriptor calls
// the path the descriptor was opened for); fault rules match its last
// component. Each returns what the host call returns, with errno set on
// failure.
int host_open(const char* path, int flags, mode_t mode, const char* file);
int host_close(int fd, const char* file);
ssize_t host_read(int fd, void* buffer, std::size_t count, const char* file);
ssize_t host_write(int fd, const void* buffer, std::size_t count, const char* file);
off_t host_lseek(int fd, off_t offset, int whence, const char* file);
int host_stat(const char* path, struct stat* info);
int host_fstat(int fd, struct stat* info, const char* file);
int host_mkdir(const char* path, mode_t mode);
int host_rename(const char* from, const char* to);  // matched on `to`
int host_unlink(const char* path);
int host_fsync(int fd, const char* file);
int host_fchmod(int fd, mode_t mode, const char* file);
DIR* host_opendir(const char* path);
// nullptr at the end of the directory (errno unchanged) or on failure (errno set).
struct dirent* host_readdir(DIR* dir, const char* path);
int host_closedir(DIR* dir, const char* path);
// `resolved` holds PATH_MAX bytes; matched on `path`.
char* host_realpath(const char* path, char* resolved);
char* host_getcwd(char* buffer, std::size_t size);
// 0 with errno set when `fd` is no terminal or the call fails.
int host_isatty(int fd, const char* file);
int host_tcgetattr(int fd, termios* modes, const char* file);
int host_tcsetattr(int fd, int when, const termios* modes, const char* file);
// Not repeated after EINTR: a signal ends a wait, so that the caller looks
// at what the signal did.
int host_poll(pollfd* fds, nfds_t count, int timeout_ms, const char* file);
int host_ioctl(int fd, unsigned long request, void* argument, const char* file);
// fcntl with an int argument (F_GETFL, F_SETFL).
int host_fcntl(int fd, int command, int argument, const char* file);
// kill(process, 0) asks whether a process is there: ESRCH when it is gone.
int host_kill(pid_t process, int signal_number);
// EINVAL when `path` is no symbolic link.
ssize_t host_readlink(const char* path, char* buffer, std::size_t size);
int host_fchown(int fd, uid_t owner, gid_t group, const char* file);
// A lock that must be waited for is waited for, signals or not; matched on
// `file`, the folder locked.
int host_flock(int fd, int operation, const char* file);
// Whether the process may use `path` as `mode` (R_OK, W_OK, X_OK) asks, by
// its effective user and group: a look that changes nothing.
int host_access(const char* path, int mode);

// Starts the program at `path` (no search of PATH); 0, or the error number,
// which errno holds too. Matched on `path`.
int host_spawn(pid_t* process, const char* path, const posix_spawn_file_actions_t* actions,
               const posix_spawnattr_t* attributes, char* const argv[], char* const environment[]);
// Waits for a child to end; repeated after EINTR.
pid_t host_waitpid(pid_t process, int* status, int options);

// The names fault rules use for the descriptors that stand for devices.
inline constexpr const char* host_input_name = "CON";          // standard input
inline constexpr const char* host_terminal_path = "/dev/tty";  // the controlling terminal: TTY
