// Entry into the host stand-in for one program run, and its re-initialisation
// for in-process tests.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/dos_host.h"

// Records the command line as the DOS command tail (at most 126 bytes,
// arguments joined by one blank, CR at the end) and sets up the drive map
// from KES_DRIVE_A .. KES_DRIVE_Z and the host working directory. Test builds
// also read KES_FAULT (host_faults.h) and KES_TEST_DOS_VERSION (2 makes the
// layer report DOS 2.0).
//
// A KES_DRIVE_x that is set but empty, or names no folder, is said on
// standard error (naming the variable) and ends the program at once with
// `refused_status`: the program itself never starts. The DOS programs end
// with 0 then too, as they always do; the companion with its own status.
void host_start(int argc, char** argv, int refused_status = 0);

// What the layer starts from.
struct host_config {
    std::array<std::string, 26> drives;  // host folder of A: .. Z:; empty = not mapped
                                         // (none mapped: C: is the host root "/")
    std::string working_dir;             // host working directory; empty = the process's
    dos_version_number version{5, 0};
};

// Puts the layer into its starting state for `config`: drive map, current
// drive and directories, handle table (every file handle closed), memory
// arena and strategy, extended error, critical-error handler. Reads no
// environment variable and never changes the process's working directory.
void host_init(const host_config& config);

// Fills the PSP's command tail and the environment block's program path from
// the host command line.
void host_set_command_line(int argc, char** argv);
