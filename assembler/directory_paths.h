// The trailing backslash of a directory path: added before a name is
// appended, dropped before the path is stored.
#pragma once

#include <span>

// Appends a backslash when the path has more than one character and does
// not end in one; an empty or one-character path stays as it is, and so does
// a path whose buffer has no room for the backslash.
void add_trailing_backslash(std::span<char> path);

// Removes one backslash from the end of the path, if it ends in one.
void drop_trailing_backslash(std::span<char> path);
