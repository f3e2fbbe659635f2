#include "assembler/lookup.h"

#include <cstddef>

#include "assembler/control_text.h"
#include "support/text.h"

std::array<char, 200> value_buffer{};

namespace {

// CR LF, the keyword and one blank.
std::array<char, 70> search_pattern{};

constexpr std::size_t value_limit = value_buffer.size() - 1;

}  // namespace

char* find_line_value(const char* keyword) {
    value_buffer[0] = '\0';

    text_copy_max(search_pattern.data(), "\r\n", search_pattern.size());
    text_append_max(search_pattern.data(), keyword, search_pattern.size());
    text_upper(search_pattern.data());
    text_append_max(search_pattern.data(), " ", search_pattern.size());

    const char* found = text_find(control_text.data(), search_pattern.data());
    if (found != nullptr) copy_value(value_buffer.data(), found + text_length(search_pattern.data()));
    return value_buffer.data();
}

// The scan never backs up: after a partial match fails, it goes on from the
// character after the mismatch, so "AB" is not found in "AAB". Kept as the
// assembler has always matched keywords.
char* find_text_nocase(char* text, const char* word) {
    const char first = char_upper(word[0]);
    if (first == '\0') return nullptr;

    char* scan = text;
    for (;;) {
        while (*scan != '\0' && char_upper(*scan) != first) ++scan;
        if (*scan == '\0') return nullptr;
        char* const candidate = scan++;
        const char* rest = word + 1;
        while (*rest != '\0' && char_upper(*scan) == char_upper(*rest)) {
            ++scan;
            ++rest;
        }
        if (*rest == '\0') return candidate;
        if (*scan == '\0') return nullptr;
        ++scan;  // the mismatching character is consumed
    }
}

void copy_value(char* destination, const char* source) {
    std::size_t count = 0;
    while (count < value_limit && source[count] != '\0' && source[count] != '\r') {
        destination[count] = source[count];
        ++count;
    }
    destination[count] = '\0';
    strip_leading_blanks(destination);
}

void strip_leading_blanks(char* text) {
    std::size_t first = 0;
    while (text[first] == ' ') ++first;
    // A value of blanks alone keeps them.
    if (first == 0 || text[first] == '\0' || text[first] == '\r') return;
    text_copy(text, text + first);
}
