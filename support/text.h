// String and number utilities over NUL-terminated byte strings.
#pragma once

#include <cstdint>

std::uint16_t text_length(const char* text);
void text_copy(char* destination, const char* source);
void text_join(char* destination, const char* source);
// Stops at size - 1 bytes in all; a longer destination is not cut, only its NUL is rewritten.
void text_append_max(char* destination, const char* source, std::uint16_t size);
void text_copy_max(char* destination, const char* source, std::uint16_t size);
char* text_find(char* text, const char* pattern);
const char* text_find(const char* text, const char* pattern);
char* text_find_char(char* text, char byte);
const char* text_find_char(const char* text, char byte);
void text_upper(char* text);
char char_upper(char byte);
// Skips blanks and tabs, then takes one sign and the decimal digits; "-1" yields FFFFh, and
// overflow wraps modulo 65536.
std::uint16_t text_to_int(const char* text);
void int_to_text(std::int16_t value, char* destination, int base);
