// What the companion reads of the host beside the DOS programs' own files:
// a host file read whole, and whether its standard output is a terminal.
// Both go through the host table (host_calls.h), so fault rules reach them
// as they reach every other host call.
#pragma once

#include <string>
#include <vector>

struct host_file_contents {
    enum class outcome : unsigned char {
        read,          // bytes holds the whole file
        failed,        // error holds the errno of the call that failed
        folder,        // the path names a folder
        not_regular,   // a device, a pipe, a socket: not read (it might never end)
        read_failed,   // a read failed part way (error holds its errno)
    };
    outcome result = outcome::failed;
    int error = 0;
    std::vector<char> bytes;
};

// Reads the regular file at the host path `path` (the size it has when it is
// opened is a hint only: it is read to its end).
host_file_contents host_read_whole_file(const std::string& path);

// Whether standard output is a terminal.
bool host_output_is_terminal();
