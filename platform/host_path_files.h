// Files named by host paths, for what runs on this host beside the DOS
// programs: output files replaced the way the DOS programs replace theirs,
// and private temporary files. Both reach the host through the table of
// host calls, so that the same faults reach them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/dos_host.h"

// dos_create_staged for a host path (relative to the host working
// directory): the new file goes to a temporary file beside the target, and
// takes its place on dos_commit, with the old file's permission bits, owner
// and group; dos_abandon leaves the target as it was. A symbolic link at
// the name is followed. Code 5 when the target is read-only or no regular
// file. Written with dos_write, as any DOS handle.
dos_result<std::uint16_t> host_create_staged(const std::string& path);

// A new file only this user may read and write (mode 0600), in TMPDIR or
// else /tmp, holding `bytes`; its name is `stem`, the process id and a
// number, then `suffix` ("cfgi-edit.4711-1.CTL"). It is removed at exit and
// when a signal ends the program, or before with host_private_file_remove.
// On failure nothing is left: the DOS code of the failure, or a full disk.
struct private_file {
    std::string path;
    std::uint8_t error = 0;  // DOS extended error code; 0 = made
    bool disk_full = false;  // not made: the disk took only part of it
};
private_file host_private_file_create(std::string_view stem, std::string_view suffix, std::span<const std::uint8_t> bytes);
void host_private_file_remove(const std::string& path);
