// A file named by a host path, or standard input named "-", read as the
// programs read theirs: through the host's call table (so that a test build
// can make each call fail or fall short), a piece at a time, and never past
// the size a file had when it was opened, so that neither a large file nor
// one that keeps growing is ever held or read without end. A pipe (standard
// input, a FIFO, a shell's <(...)) is read as a stream, to its end or to
// stream_bound bytes, past which it is refused.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The name of standard input on a command line.
inline constexpr const char* standard_input_name = "-";

// The most cfgi reads of a stream: far more than any control file (cfgc
// reads 65534 bytes of one) with lines past that to count.
inline constexpr std::uint64_t stream_bound = std::uint64_t{1} << 24;

// A path as messages name it: escaped for a terminal; "-" as standard input.
std::string shown_path(const std::string& path);

// Gives the bytes of the file at `path` ("-": standard input) to `take`, a
// piece at a time, up to a file's size when it was opened, a stream's end,
// or until `take` returns false. A folder, a device other than a terminal
// on standard input, or a socket is refused at once, never waited on.
// Returns the size at open (of a stream: the bytes read; `stream`, when
// given, says which); none when the file cannot be opened or read, and then
// `why` says why.
std::optional<std::uint64_t> read_host_file(const std::string& path,
                                            const std::function<bool(std::span<const char>)>& take,
                                            std::string& why, bool* stream = nullptr);

// The whole file at `path` ("-": standard input), when it holds at most
// `limit` bytes; else none, and `why` says why (a longer file is refused, not
// cut).
std::optional<std::vector<char>> read_whole_host_file(const std::string& path, std::size_t limit, std::string& why);
