/*
 * Saves the start directory, optionally another drive's too, and restores the named one first so
 * that the start drive ends up current.
 */
#include "assembler/directory_mark.h"

#include "support/dos.h"

directory_mark::directory_mark() : held_(dir_current(start_.data()) != nullptr) {}

directory_mark::~directory_mark() {
    if (held_) return_to_start();
}

void directory_mark::note_named_drive() {
    // Same first byte as the start: restoring the start covers it.
    if (dir_current(named_.data()) == nullptr || named_[0] == start_[0]) named_[0] = '\0';
}

const char* directory_mark::return_to_base() const {
    return dir_restore(named_[0] != '\0' ? named_.data() : start_.data());
}

const char* directory_mark::return_to_start() {
    held_ = false;
    if (named_[0] != '\0') dir_restore(named_.data());
    return dir_restore(start_.data());
}
