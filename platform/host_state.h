// State of the DOS stand-in shared between its files, and the reset of each
// part for host_init. Only platform/ includes this.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/dos_host.h"
#include "platform/host.h"

struct host_system_state {
    dos_version_number version;
    std::array<std::uint8_t, 256> psp;          // command tail at 80h
    std::array<std::uint8_t, 160> environment;  // see dos_environment
    std::size_t environment_size;
    std::string program_name;  // as the host started it, without folder; for messages on standard error
};
// Says `text` (one line, with its line end) on standard error, after the
// program's name and ": ", with every byte a terminal acts on escaped
// (visible_escapes.h). For what goes wrong on the host side of the layer,
// where no DOS call reports it.
void host_say(const std::string& text);
extern host_system_state host_system;

// One DOS drive: the host folder it stands for and its current directory.
struct drive_state {
    std::string root;     // symlink-resolved host folder; empty = not mapped
    std::string current;  // host names below the root, '/' between them; "" = root
    bool lost;            // the current directory lies below no drive
};
extern std::array<drive_state, 26> host_drives;
extern std::uint8_t host_current_drive;  // 0 = A

void host_drives_reset(const host_config& config);
void host_files_reset();   // closes every file handle, abandons staged files
void host_files_abandon_staged();  // removes the temporary files of staged handles
void host_files_unlink_staged_now();  // the same, safe in a signal handler that ends the program
void host_private_files_remove_now();  // removes the private temporary files; safe in a signal handler
// Passes a signal that ends the program on to the program it started and
// waits for (host_program_run), if one runs; safe in a signal handler.
void host_program_pass_signal_now(int signal_number);
// At the end of a run on a terminal whose output stopped past the start of a
// line: a line end there, so that the shell's prompt starts a line of its
// own. Safe in a signal handler.
void host_files_end_terminal_line_now();
// After a stop: the line the program's output on the terminal left
// unfinished (its prompt) is written again from its start, so that the
// question it waits for an answer to is on the screen again.
void host_files_show_terminal_line_again();
void host_memory_reset();  // empty arena, first-fit strategy
void host_system_reset();  // extended error, critical-error handler
