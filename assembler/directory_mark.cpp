#include "assembler/directory_mark.h"

#include "support/dos.h"
#include "support/text.h"

bool mark_start(directory_mark& mark) {
    mark.named[0] = '\0';
    return dir_current(mark.start.data()) != nullptr;
}

void mark_named_drive(directory_mark& mark) {
    if (dir_current(mark.named.data()) == nullptr || mark.named[0] == mark.start[0]) mark.named[0] = '\0';
}

const char* change_back(const char* remembered) {
    // dir_change of a drive alone only selects the drive; the backslash
    // makes it the root of that drive as well.
    std::array<char, 72> path{};
    text_copy_max(path.data(), remembered, path.size());
    if (path[0] != '\0' && path[1] == ':' && path[2] == '\0') path[2] = '\\';
    return dir_change(path.data()) != nullptr ? remembered : nullptr;
}

const char* return_to_base(const directory_mark& mark) {
    return change_back(mark.named[0] != '\0' ? mark.named.data() : mark.start.data());
}

const char* return_to_start(const directory_mark& mark) {
    if (mark.named[0] != '\0') change_back(mark.named.data());
    return change_back(mark.start.data());
}
