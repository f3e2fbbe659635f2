// What the companion reads of the host beside the DOS programs' own files:
// a host file read as the programs read theirs, and whether its standard
// output is a terminal. Both go through the host table (host_calls.h), so
// fault rules reach them as they reach every other host call.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

struct host_file_reading {
    enum class outcome : unsigned char {
        read,          // every byte up to `size` given (or the taker stopped)
        failed,        // opening or looking at the file failed (error holds the errno)
        folder,        // the path names a folder
        not_regular,   // a device, a pipe, a socket: not read (it might never end)
        read_failed,   // a read failed part way (error holds its errno)
    };
    outcome result = outcome::failed;
    int error = 0;
    std::uint64_t size = 0;  // the file's size when it was opened
};

// Gives the bytes of the regular file at the host path `path` to `take`, a
// piece at a time, up to the file's size when it was opened or until `take`
// returns false: neither a large file nor one that keeps growing is ever
// held or read without end. A folder, a FIFO, a device or a socket is
// refused at once, never waited on.
host_file_reading host_read_file(const std::string& path, const std::function<bool(std::span<const char>)>& take);

// Whether standard output is a terminal.
bool host_output_is_terminal();
