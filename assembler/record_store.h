// Bounded stores into the parameter record.
#pragma once

#include <cstdint>

// Writes at most size - 1 characters of text and a NUL at the image offset;
// stores nothing when the offset is 43744 or more.
void store_text(std::uint16_t offset, const char* text, std::uint16_t size);

// Rewrites caret notation in place; at most 19 characters are kept.
void translate_carets(char* text);
