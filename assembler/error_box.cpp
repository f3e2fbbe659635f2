#include "assembler/error_box.h"

#include "support/dos.h"

// Placeholder until the window layer lands: the pending error is dropped.
void dos_error_box(const char*) {
    last_dos_error.code = 0;
    last_dos_error.text = nullptr;
}
void message_box(const char*, const char*, const char*) {}
