#include "assembler/control_value.h"

#include "support/text.h"

namespace {
constexpr std::size_t value_limit = 199;    // characters of a value
}  // namespace

std::string_view control_value::view() const { return {text.data(), text_length(text.data())}; }

bool control_value::contains_exact(std::string_view word) const {
    // As text_find: an empty value holds nothing.
    const std::string_view value = view();
    return !value.empty() && value.find(word) != std::string_view::npos;
}

bool control_value::contains_nocase(std::string_view word) const {
    return find_text_nocase(text.data(), word) != nullptr;
}

// The scan never backs up: after a partial match fails, it goes on from the
// character after the mismatch, so "AB" is not found in "AAB". Kept as the
// assembler has always matched keywords.
const char* find_text_nocase(const char* text, std::string_view word) {
    if (word.empty()) return nullptr;
    const char first = char_upper(word[0]);
    if (first == '\0') return nullptr;

    const char* scan = text;
    for (;;) {
        while (*scan != '\0' && char_upper(*scan) != first) ++scan;
        if (*scan == '\0') return nullptr;
        const char* const candidate = scan++;
        std::size_t rest = 1;
        while (rest < word.size() && word[rest] != '\0' && char_upper(*scan) == char_upper(word[rest])) {
            ++scan;
            ++rest;
        }
        if (rest == word.size() || word[rest] == '\0') return candidate;
        if (*scan == '\0') return nullptr;
        ++scan;  // the mismatching character is consumed
    }
}

void copy_value(control_value& destination, const char* source) {
    char* const value = destination.data();
    std::size_t count = 0;
    while (count < value_limit && source[count] != '\0' && source[count] != '\r') {
        value[count] = source[count];
        ++count;
    }
    value[count] = '\0';
    strip_leading_blanks(value);
}

void strip_leading_blanks(char* text) {
    std::size_t first = 0;
    while (text[first] == ' ') ++first;
    // A value of blanks alone keeps them.
    if (first == 0 || text[first] == '\0' || text[first] == '\r') return;
    text_copy(text, text + first);
}

void translate_carets(char* text, std::size_t kept) {
    const char* read = text;
    char* write = text;
    for (std::size_t written = 0; written < kept; ++written) {
        char byte = *read++;
        if (byte == '\0') break;
        if (byte == '^') {
            byte = *read++;
            if (byte == '\0') break;
            auto code = static_cast<unsigned char>(char_upper(byte));
            if (code >= 0x40) code = static_cast<unsigned char>(code - 0x40);
            byte = static_cast<char>(code);
        }
        *write++ = byte;
    }
    *write = '\0';
}
