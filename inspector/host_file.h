// A file named by a host path, read as the programs read theirs: through
// the host's call table (so that a test build can make each call fail or
// fall short), a piece at a time, and never past the size it had when it was
// opened, so that neither a large file nor one that keeps growing is ever
// held or read without end.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Gives the bytes of the regular file at `path` to `take`, a piece at a
// time, up to the file's size when it was opened or until `take` returns
// false. A folder, a FIFO, a device or a socket is refused at once, never
// waited on. Returns the size at open; none when the file cannot be opened
// or read, and then `why` says why (the path in it escaped for a terminal).
std::optional<std::uint64_t> read_host_file(const std::string& path,
                                            const std::function<bool(std::span<const char>)>& take,
                                            std::string& why);

// The whole regular file at `path`, when it holds at most `limit` bytes;
// else none, and `why` says why (a longer file is refused, not cut).
std::optional<std::vector<char>> read_whole_host_file(const std::string& path, std::size_t limit, std::string& why);
