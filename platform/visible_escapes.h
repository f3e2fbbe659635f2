// Bytes from a file or a file name, made safe for a terminal or a line of
// text: nothing in them can move the cursor, change colours, end the line
// or pass for something the program wrote itself.
#pragma once

#include <string>
#include <string_view>

// `bytes` with every control byte (0x00..0x1F), DEL (0x7F) and C1 byte
// (0x80..0x9F, which some terminals take as escape sequences) written as a
// visible escape: "\e" for ESC, "\a" "\b" "\t" "\n" "\v" "\f" "\r" for their
// bytes, "\xHH" (two lower-case hex digits) for the others; a backslash
// becomes "\\", so that every escape reads one way. All other bytes pass as
// they are.
std::string visible_escapes(std::string_view bytes);
