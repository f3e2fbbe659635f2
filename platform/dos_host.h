// The DOS services of the host stand-in: files, directories and drives,
// memory, version, allocation strategy, the extended error and the program
// segment prefix. The support library's `dos` module is their one user.
//
// Every call returns its result together with the DOS extended error code of
// the call (0 = success); a failure's code is also kept for the extended
// error query, as DOS function 59h keeps it. Paths are DOS paths: an optional
// drive prefix, `\` or `/` between names, absolute or relative to the drive's
// current directory; names are found without regard to letter case.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

template <typename T>
struct dos_result {
    T value;             // meaningful only when error is 0 (see each call)
    std::uint8_t error;  // DOS extended error code; 0 = success
};
using dos_status = std::uint8_t;  // DOS extended error code of a call without a value

// --- files (3Ch create, 3Dh open, 3Eh close, 3Fh read, 40h write, 42h seek)

// Only regular host files are files here: a directory, a FIFO, a device or
// a socket is refused with code 5 by create and open, and never waited on.

// Creates the file, or truncates an existing one; a new file gets the name
// in upper case. Attribute bit 0 makes the new file read-only. Code 5 when
// the file is read-only or no regular file; code 3 for a name DOS does not
// allow (a control character or one of " * + , : ; < = > ? [ ] |).
dos_result<std::uint16_t> dos_create(const char* path, std::uint16_t attributes);
// Access mode in the low three bits: 0 read, 1 write, 2 read/write (else 12);
// the sharing bits are accepted and ignored. Code 5 for write access to a
// read-only file, also when the host would allow it (as root), and for what
// is no regular file.
dos_result<std::uint16_t> dos_open(const char* path, std::uint8_t mode);
// Closing a staged file (below) commits it.
dos_status dos_close(std::uint16_t handle);
// Bytes read, fewer than asked only at the end of the file.
dos_result<std::uint16_t> dos_read(std::uint16_t handle, std::span<std::uint8_t> buffer);
// Bytes written; a full disk gives a shorter count and no error.
dos_result<std::uint16_t> dos_write(std::uint16_t handle, std::span<const std::uint8_t> buffer);
// Method 0 from the start, 1 from the current position, 2 from the end.
// The new position; a position past 4 GiB reads as 0xFFFFFFFF.
dos_result<std::uint32_t> dos_seek(std::uint16_t handle, std::int32_t offset, std::uint8_t method);

// --- devices (44h, function 00h: get device information)

inline constexpr std::uint16_t device_is_device = 0x80;    // not a file on a disk
inline constexpr std::uint16_t device_console_in = 0x01;   // the console: the terminal
inline constexpr std::uint16_t device_console_out = 0x02;
// The device information word of an open handle: a file gives 0 (no device
// bit), the terminal the device and console bits, any other device (a pipe,
// the null device) the device bit alone. Code 6 for a handle not open.
dos_result<std::uint16_t> dos_device_info(std::uint16_t handle);

// Whether the last byte written to the terminal through standard output or
// error left the cursor past the start of a line.
bool dos_terminal_mid_line();

// For a message to the person at the host: the host name of the file a DOS
// path names, relative to the host working directory when it lies below it;
// empty when the path cannot be resolved.
std::string dos_host_name(const char* path);

// --- staged replacement of an output file

// Like dos_create, but the bytes go to a temporary file in the target's
// folder; the target is not touched before dos_commit. A symbolic link at
// the name is followed: the target is the file it leads to (made, when a
// dangling link names it), and the link stays. Code 5 when the target is
// read-only or no regular file, 3 for a name DOS does not allow. The
// temporary file's name holds the process id; temporary files of the same
// target that a process now gone left behind (a run that was killed) are
// removed first. From the first staged file in a folder to the last commit
// or abandon there, the process holds the folder's lock (folder_lock.h).
dos_result<std::uint16_t> dos_create_staged(const char* path, std::uint16_t attributes);
// Closes the staged file and puts it in place of the target in one step,
// keeping the old target's permission bits, and its owner and group where
// the process may give them. On failure the temporary file is removed and
// the target stays as it was.
dos_status dos_commit(std::uint16_t handle);
// Closes and removes a staged file; records nothing.
void dos_abandon(std::uint16_t handle);

// --- directories and drives (39h, 3Bh, 47h, 19h, 0Eh)

// 5 when the name exists, 3 for a name DOS does not allow (as dos_create).
dos_status dos_make_dir(const char* path);
dos_status dos_change_dir(const char* path);  // the drive's current directory; not the current drive
// What dos_make_dir would give, found without making anything: 0 when the
// directory would be made. `made` lists, by host path, the directories the
// checks before found would be made (a walk that makes a path level by
// level): they count as made, empty, and a directory may be made in them.
// The host path of a directory that would be made is added to it.
dos_status dos_make_dir_check(const char* path, std::vector<std::string>& made);
// What dos_change_dir would give (0: it would enter the path), `made` taken
// as made; it changes nothing.
dos_status dos_change_dir_check(const char* path, const std::vector<std::string>& made);
// The current directory of `drive` (0 = default, 1 = A), without drive and
// leading backslash, in upper case, NUL-terminated; empty at the root.
// Code 3 when it cannot be expressed in DOS (below no drive, over 64 chars).
dos_status dos_current_dir(std::uint8_t drive, std::span<char, 65> text);
std::uint8_t dos_current_drive();  // 0 = A
// 0 = A. The value is the number of drive letters; code 15 when not mapped.
dos_result<std::uint8_t> dos_select_drive(std::uint8_t drive);

// --- memory (48h, 49h, 58h)

// A block of `paragraphs` 16-byte paragraphs; code 8 when the arena cannot
// serve it, with the largest block available as the value.
dos_result<std::uint16_t> dos_alloc(std::uint16_t paragraphs);
dos_status dos_free(std::uint16_t block);  // 9 when it is not a block
// The bytes of an allocated block; empty otherwise.
std::span<std::uint8_t> dos_block_bytes(std::uint16_t block);
// Allocation strategy: 0 first fit, 1 best fit, 2 last fit.
dos_result<std::uint16_t> dos_get_strategy();
dos_status dos_set_strategy(std::uint16_t strategy);  // 1 for an unknown strategy

// --- the system (30h, 59h, PSP)

struct dos_version_number {
    std::uint8_t major;
    std::uint8_t minor;
};
dos_version_number dos_version();  // 5.0 (2.0 under KES_TEST_DOS_VERSION=2 in test builds)
// Code of the last DOS call that failed (59h); 0 before any failure.
std::uint8_t dos_extended_error();
// The 256-byte program segment prefix; its command tail is at 80h.
std::span<const std::uint8_t, 256> dos_psp();
// The command tail of the PSP (128 bytes from 80h): length byte, the
// arguments joined by one blank (at most 126 bytes), CR.
std::span<const std::uint8_t, 128> dos_command_tail();
// The environment block: no variables (one empty string), the word 1 and the
// program's path as a DOS path, NUL-terminated.
std::span<const std::uint8_t> dos_environment();

// --- critical errors (INT 24h)

// Called inside a failing call for a critical error (write-protected disk,
// drive not ready, read, write or general failure of the device) with its
// code, before the call returns. Return 1 to retry the host call, 3 to fail
// it. Without a handler (nullptr) the call fails.
using critical_error_handler = int (*)(std::uint8_t code);
void host_set_critical_error_handler(critical_error_handler handler);
inline constexpr int critical_retry = 1;
inline constexpr int critical_fail = 3;
