// Code page 437, the PC's character set, as Unicode: what each character
// byte of a video cell looks like on a UTF-8 terminal.
#pragma once

#include <cstddef>
#include <cstdint>

// The code point shown for `byte` (the control range as its PC glyphs,
// byte 0 as a blank).
char32_t cp437_code_point(std::uint8_t byte);
// Writes the UTF-8 form of `byte` to `out` (room for 4 bytes); the count.
std::size_t cp437_to_utf8(std::uint8_t byte, char* out);
