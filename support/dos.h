// DOS file, directory and memory services with one shared failure record.
//
// Every operation returns a neutral value on failure (0 or null) and leaves
// the reason in `last_dos_error`. Nothing here prints.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

using dos_handle = std::uint16_t;  // 0 is never an open file
using mem_block = std::uint16_t;   // 0 is never a block

struct dos_error_state {
    std::uint8_t code;  // DOS extended error code; 0 = nothing recorded
    const char* text;   // entry of the error text table, or nullptr
};
extern dos_error_state last_dos_error;

inline constexpr dos_handle console_handle = 1;

// DOS access modes and attributes used by the programs.
inline constexpr std::uint8_t open_read_only = 0;
inline constexpr std::uint8_t open_read_write = 2;
inline constexpr std::uint16_t attribute_normal = 0;

// Records the extended error of the last DOS call into last_dos_error: its
// code and text (codes 0..34); a code above 34 changes nothing.
void dos_error_record();
// Records as dos_error_record does and returns the text, for printing;
// nullptr when the code is above 34.
const char* dos_error_text();
// Text of a given code, nullptr above 34 (table lookup only, records nothing).
const char* dos_error_text_of(std::uint8_t code);

dos_handle file_create(const char* name, std::uint16_t attributes);
dos_handle file_open(const char* name, std::uint8_t mode);
void file_close(dos_handle handle);
std::uint16_t file_read(void* buffer, std::uint16_t count, dos_handle handle);
std::uint16_t file_write(const void* buffer, std::uint16_t count, dos_handle handle);
// New position; on failure 0 with the error recorded (0 never passes a
// length test of a parameter file).
std::uint32_t file_seek(dos_handle handle, std::int32_t offset, std::uint8_t method);

// Safe replacement of an output file: the data goes to a temporary file in
// the same folder, which takes the place of `name` only on commit. Creating
// over a read-only file fails with code 5 as file_create does; the old
// file's permission bits are kept.
dos_handle file_create_staged(const char* name, std::uint16_t attributes);
// Closes the staged file and puts it in place; 0 on failure (recorded).
int file_commit(dos_handle handle);
// Closes and removes the staged file; the old file stays as it was.
void file_abandon(dos_handle handle);

// Device information of a handle (IOCTL 4400h): bit 7 for a device, bits 0
// and 1 for the console; 0 for a file, and on failure (recorded).
inline constexpr std::uint16_t device_console = 0x83;  // device, console input and output
std::uint16_t file_device_info(dos_handle handle);
// Whether the program's last output on the terminal (standard output or
// error) ended past the start of a line.
bool console_mid_line();
// The name of the file a DOS path names, as the host knows it (relative to
// the host working directory where it lies below it), for messages meant
// for the person at the host; empty when the path cannot be resolved.
std::string file_host_name(const char* path);

mem_block mem_alloc(std::uint16_t size);
mem_block mem_free(mem_block block);
// Host view of a block's bytes (the requested size rounded up to whole
// paragraphs); empty for block 0 or a block that is not allocated.
std::span<std::uint8_t> mem_bytes(mem_block block);

// Current drive and directory as "C:\DIR\SUB" or "C:" at a root; the buffer
// must hold at least 68 bytes. nullptr on failure.
char* dir_current(char* buffer);
const char* dir_change(const char* path);
// Changes back to a directory as dir_current gave it: the drive alone ("C:",
// a root) is that drive's root directory, not merely the drive. The argument,
// or nullptr when the change fails.
const char* dir_restore(const char* remembered);
const char* dir_make(const char* path);  // returns the path in every case

// For the companion's look at directories on this host, which makes none:
// the directories a walk that makes a path level by level would have made.
struct directory_plan {
    std::vector<std::string> made;  // as the layer names them
};
// The code dir_make would record for `path` (0 when the directory would be
// made, which the plan then holds), by the same resolution and the same
// rights; nothing is made and no critical error is raised.
std::uint8_t dir_make_check(const char* path, directory_plan& plan);
// The code dir_change would record for `path` (0 when it would enter it,
// 3 when it is missing), the plan's directories taken as made; the current
// directory stays as it is.
std::uint8_t dir_change_check(const char* path, const directory_plan& plan);
int drive_select(std::uint8_t drive);    // 0 = A; 1 on success, 0 on failure
