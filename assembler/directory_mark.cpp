#include "assembler/directory_mark.h"

#include "support/dos.h"

bool mark_start(directory_mark& mark) {
    mark.named[0] = '\0';
    return dir_current(mark.start.data()) != nullptr;
}

void mark_named_drive(directory_mark& mark) {
    if (dir_current(mark.named.data()) == nullptr || mark.named[0] == mark.start[0]) mark.named[0] = '\0';
}

const char* return_to_base(const directory_mark& mark) {
    return dir_restore(mark.named[0] != '\0' ? mark.named.data() : mark.start.data());
}

const char* return_to_start(const directory_mark& mark) {
    if (mark.named[0] != '\0') dir_restore(mark.named.data());
    return dir_restore(mark.start.data());
}
