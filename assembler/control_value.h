// The value of a setting and the assembler's searches inside a text: the
// value extraction, the case-insensitive scan and the caret translation of
// trigger strings.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// A value taken from the control text: at most 199 characters and a NUL.
struct control_value {
    std::array<char, 200> text{};

    const char* c_str() const { return text.data(); }
    char* data() { return text.data(); }
    std::string_view view() const;
    bool empty() const { return text[0] == '\0'; }
    // Whether the value holds `word`: byte for byte (text_find), or with
    // letters compared without case by the scan that never backs up.
    bool contains_exact(std::string_view word) const;
    bool contains_nocase(std::string_view word) const;
};

// Case-insensitive search that never backs up: after a partial match fails,
// the scan goes on from the character after the mismatch, so "AB" is not
// found in "AAB". The first occurrence, or nullptr.
const char* find_text_nocase(const char* text, std::string_view word);

// Copies from `source` up to the first CR or NUL (at most 199 characters)
// into the value, then strips its leading blanks.
void copy_value(control_value& destination, const char* source);
// Removes leading blanks in place; a text of blanks alone keeps them.
void strip_leading_blanks(char* text);

// Rewrites caret notation in place ("^M" becomes CR); at most `kept`
// characters are kept (a trigger row's read limit, 19).
void translate_carets(char* text, std::size_t kept);
