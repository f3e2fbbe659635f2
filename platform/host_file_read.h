// What the companion reads of the host beside the DOS programs' own files:
// a host file read as the programs read theirs, or a stream (a pipe, a
// FIFO, its standard input) read to its end within a bound, and whether its
// standard output is a terminal. Both go through the host table (host_calls.h), so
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
        not_regular,   // a device or a socket: not read (it might never end)
        read_failed,   // a read failed part way (error holds its errno)
        too_long,      // a stream went on past the bound it is read to
    };
    outcome result = outcome::failed;
    int error = 0;
    std::uint64_t size = 0;  // the file's size when it was opened; for a stream the bytes read of it
    bool stream = false;     // read as a stream: a pipe, a FIFO, a terminal
};

using host_piece_taker = std::function<bool(std::span<const char>)>;

// Gives the bytes of the file at the host path `path` to `take`, a piece at
// a time, until `take` returns false or, for a regular file, up to its size
// when it was opened: neither a large file nor one that keeps growing is
// ever held or read without end. A FIFO (a named pipe, a shell's <(...)) is
// read as a stream to its end, once a writer has opened it, and refused as
// too long past `stream_bound` bytes. A folder, a device or a socket is
// refused at once, never waited on.
host_file_reading host_read_file(const std::string& path, const host_piece_taker& take, std::uint64_t stream_bound);

// The same for standard input: a file it is redirected from, or a pipe or a
// terminal read as a stream.
host_file_reading host_read_standard_input(const host_piece_taker& take, std::uint64_t stream_bound);

// Whether standard output is a terminal.
bool host_output_is_terminal();

// The columns of the terminal on standard output; 0 when it is none or does
// not say.
unsigned host_output_columns();
