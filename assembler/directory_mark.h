// Where a directory test or a directory walk began, and the way back there.
//
// DOS keeps one current directory per drive. A test or a walk changes the
// current drive and the directory of the drive it works on; the mark holds
// both as dir_current gives them, so that every drive it touched goes back
// to exactly where it was, and a drive-relative or relative path means the
// same thing at every step.
#pragma once

#include <array>

struct directory_mark {
    std::array<char, 70> start;  // the current drive and its directory
    std::array<char, 70> named;  // the directory of another drive a path names; empty when none
};

// Reads the current drive and directory into mark.start and empties
// mark.named; false when dir_current fails (there is nothing to go back to).
bool mark_start(directory_mark& mark);

// Reads the directory of the drive now current into mark.named, unless it
// is the start drive or cannot be read.
void mark_named_drive(directory_mark& mark);

// Back to where a walk's levels are resolved from: the named drive's
// directory (that drive stays current) or, without one, the start.
const char* return_to_base(const directory_mark& mark);

// Back to the named drive's directory, then to the start drive and its
// directory. The result of the change to the start.
const char* return_to_start(const directory_mark& mark);
