// Console messages of both programs: raw bytes on DOS handle 1, line ends
// inside the texts, no formatting or buffering in between.
#pragma once

#include <cstdint>
#include <string_view>

#include "support/dos.h"

// Writes the text's bytes (a message that goes out with its terminating NUL
// passes a view that includes it).
inline void console_print(std::string_view text) {
    file_write(text.data(), static_cast<std::uint16_t>(text.size()), console_handle);
}

// A message on a new line: CR LF, then the text.
inline void console_print_line(std::string_view text) {
    console_print("\r\n");
    console_print(text);
}

// Said when an output file came out short and was not put in place.
inline constexpr std::string_view disk_full_text = "Disk full: the file was not written";
