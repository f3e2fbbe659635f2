// Keyword lookups in the control text and value extraction.
#pragma once

#include <array>

// The one value buffer that every lookup overwrites (199 characters + NUL).
extern std::array<char, 200> value_buffer;

// Line-anchored lookup: CR LF, the upper-cased keyword, one blank. Returns
// the value buffer, empty when the keyword is missing.
char* find_line_value(const char* keyword);

// Case-insensitive scan that never backs up; nullptr when not found.
char* find_text_nocase(char* text, const char* word);

// Copies up to the first CR or NUL (at most 199 characters), then strips
// leading blanks.
void copy_value(char* destination, const char* source);
void strip_leading_blanks(char* text);
