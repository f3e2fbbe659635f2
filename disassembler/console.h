// cfgd's console messages: raw bytes on DOS handle 1, each message starting
// its own line with CR LF and ending without one.
#pragma once

#include <cstdint>
#include <string_view>

#include "support/dos.h"

inline void console_print(std::string_view text) {
    file_write(text.data(), static_cast<std::uint16_t>(text.size()), console_handle);
}

// A message on a new line.
inline void console_print_line(std::string_view text) {
    console_print("\r\n");
    console_print(text);
}
