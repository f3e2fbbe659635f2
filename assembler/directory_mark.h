// Where a directory test or a directory walk began, and the way back there.
//
// DOS keeps one current directory per drive. A test or a walk changes the
// current drive and the directory of the drive it works on; the mark holds
// both as dir_current gives them, so that every drive it touched goes back
// to exactly where it was, and a drive-relative or relative path means the
// same thing at every step. The way back is taken when the mark goes out of
// scope, unless it was taken already.
#pragma once

#include <array>

class directory_mark {
public:
    // Reads the current drive and directory; held() is false when dir_current
    // fails (there is nothing to go back to, and nothing is done at the end).
    directory_mark();
    ~directory_mark();
    directory_mark(const directory_mark&) = delete;
    directory_mark& operator=(const directory_mark&) = delete;

    bool held() const { return held_; }

    // Reads the directory of the drive now current as the named drive's,
    // unless it is the start drive or cannot be read.
    void note_named_drive();

    // Back to where a walk's levels are resolved from: the named drive's
    // directory (that drive stays current) or, without one, the start.
    const char* return_to_base() const;

    // Back to the named drive's directory, then to the start drive and its
    // directory; the result of the change to the start. Taken once.
    const char* return_to_start();

private:
    std::array<char, 70> start_{};  // the current drive and its directory
    std::array<char, 70> named_{};  // the directory of another drive a path names; empty when none
    bool held_ = false;
};
