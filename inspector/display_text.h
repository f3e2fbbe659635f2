// Bytes from files and file names made fit for where cfgi prints them. A
// file, a file name or a record may hold control bytes, which a terminal
// would act on and which would break a line of a listing, and DOS code page
// text, which a UTF-8 terminal or a JSON reader would take for broken
// characters. Every byte that cfgi's text output or its messages take from
// a file or a name goes through one of these; the JSON writer escapes for
// itself.
#pragma once

#include <string>
#include <string_view>

// For text output and messages: the bytes of a control file or a file name
// with every control byte, DEL and C1 byte as a visible escape ("\e", "\r",
// "\x9b"; a backslash as "\\"), the escapes of the programs' standard-error
// lines, so that nothing in them acts on a terminal and a line stays one
// line.
std::string escaped_bytes(std::string_view bytes);

// For a record's texts in text output: code page characters 128..255 as
// UTF-8, every other byte as escaped_bytes shows it.
std::string terminal_text(std::string_view bytes);

// For JSON: code page characters 128..255 as UTF-8, every other byte as it
// is (the JSON writer escapes control bytes).
std::string utf8_text(std::string_view bytes);
