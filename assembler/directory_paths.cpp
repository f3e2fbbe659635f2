/*
 * Adds or drops one trailing backslash in place, the length running to the NUL or to the buffer's
 * end.
 */
#include "assembler/directory_paths.h"

#include <algorithm>
#include <cstddef>

namespace {

// Characters before the NUL; the whole buffer when it holds none.
std::size_t bounded_length(std::span<const char> path) {
    return static_cast<std::size_t>(std::find(path.begin(), path.end(), '\0') - path.begin());
}

}  // namespace

void add_trailing_backslash(std::span<char> path) {
    const std::size_t length = bounded_length(path);
    // Needs room for both the backslash and a NUL: a 10-byte buffer holding 8 characters takes
    // one, and 9 characters none.
    if (length < 2 || path[length - 1] == '\\' || length + 2 > path.size()) return;
    path[length] = '\\';
    path[length + 1] = '\0';
}

void drop_trailing_backslash(std::span<char> path) {
    const std::size_t length = bounded_length(path);
    if (length > 0 && path[length - 1] == '\\') path[length - 1] = '\0';
}
