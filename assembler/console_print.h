// Console messages: raw bytes on DOS handle 1, line ends inside the texts.
#pragma once

#include <cstdint>

#include "support/dos.h"
#include "support/text.h"

// Writes a text without its NUL.
inline void print_text(const char* text) { file_write(text, text_length(text), console_handle); }

// Writes exactly `count` bytes; fixed messages that go out with their
// terminating NUL pass sizeof of their literal.
inline void print_bytes(const char* bytes, std::uint16_t count) {
    file_write(bytes, count, console_handle);
}
