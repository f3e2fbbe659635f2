// DOS path resolution of the stand-in: drive prefix, current directories,
// `.` and `..`, and names found without regard to letter case.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_host.h"

struct resolved_path {
    std::string host;        // host path of the named file or directory
    std::string below_root;  // the same below the drive's folder ("" = the root)
    std::string name;        // the path's last name as written; "" when it ends in a root or ".." 
    std::uint8_t drive;      // 0 = A
    bool exists;
    struct stat info;        // when it exists
};

// Resolves a DOS path. When the last name does not exist, `host` ends in
// that name in upper case (the name a new file gets). Code 3 for an empty
// path, a drive that is not mapped, a path that would leave its drive, or a
// directory on the way that does not exist or is a file.
//
// `taken_as_made`, when given, lists host paths of directories to take as
// made though they are not (what a walk that makes a path level by level
// would have made before): they exist, empty but for the others listed.
dos_result<resolved_path> resolve_dos_path(const char* path,
                                           const std::vector<std::string>* taken_as_made = nullptr);

// The entry of host directory `folder` that stands for `name`: an exact match
// wins, otherwise the first match without regard to ASCII case in byte
// order; empty when there is none. Fails when the folder cannot be read.
dos_result<std::string> find_host_name(const std::string& folder, std::string_view name);

// Whether DOS lets a new file or directory take this name: no control
// character and none of " * + , : ; < = > ? [ ] |. Its length is not checked:
// names longer than 8 + 3 characters are a convenience of this host.
bool dos_name_allowed(std::string_view name);

// The file a host path stands for: a symbolic link there is followed, link
// by link (as the host would, 40 at the most), to the path it leads to,
// which need not exist: a dangling link names the file to be made. Code 3
// for a chain of links that does not end.
dos_result<std::string> host_link_target(const std::string& host);

// `name` with ASCII letters in upper case, as DOS stores names.
std::string dos_upper(std::string_view name);
// folder + '/' + name, without doubling the slash of the host root.
std::string host_join(const std::string& folder, std::string_view name);
