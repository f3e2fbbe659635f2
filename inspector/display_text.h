// Record texts made fit for where cfgi prints them. A record holds DOS
// code page text, which a UTF-8 terminal or a JSON reader would take for
// broken characters, and may hold control bytes, which a terminal would
// act on.
#pragma once

#include <string>
#include <string_view>

// For a terminal: control bytes in caret notation (13 as "^M", 127 as
// "^?"), code page characters 128..255 as UTF-8.
std::string terminal_text(std::string_view bytes);

// For JSON: code page characters 128..255 as UTF-8, every other byte as it
// is (the JSON writer escapes control bytes).
std::string utf8_text(std::string_view bytes);
