#include "support/text.h"

#include <array>
#include <cstring>

std::uint16_t text_length(const char* text) {
    return static_cast<std::uint16_t>(std::strlen(text));
}

void text_copy(char* destination, const char* source) {
    std::memmove(destination, source, std::strlen(source) + 1);
}

void text_join(char* destination, const char* source) {
    text_copy(destination + std::strlen(destination), source);
}

void text_append_max(char* destination, const char* source, std::uint16_t size) {
    // The limit is size - 1 bytes in all; a destination at or past it is
    // not shortened, only its NUL is written again where it stands.
    std::size_t position = std::strlen(destination);
    const std::size_t limit = size == 0 ? 0 : std::size_t{size} - 1;
    while (*source != '\0' && position < limit) destination[position++] = *source++;
    destination[position] = '\0';
}

void text_copy_max(char* destination, const char* source, std::uint16_t size) {
    destination[0] = '\0';
    text_append_max(destination, source, size);
}

const char* text_find(const char* text, const char* pattern) {
    const std::size_t text_size = std::strlen(text);
    if (text_size == 0) return nullptr;
    const std::size_t pattern_size = std::strlen(pattern);
    if (pattern_size > text_size) return nullptr;
    if (pattern_size == 0) return text;

    // Scan the positions where the pattern still fits for its first byte,
    // then compare the rest after each hit.
    const char* scan = text;
    const char* const last = text + (text_size - pattern_size);
    while (scan <= last) {
        const void* hit = std::memchr(scan, pattern[0], static_cast<std::size_t>(last - scan) + 1);
        if (hit == nullptr) return nullptr;
        const char* candidate = static_cast<const char*>(hit);
        if (std::memcmp(candidate + 1, pattern + 1, pattern_size - 1) == 0) return candidate;
        scan = candidate + 1;
    }
    return nullptr;
}

char* text_find(char* text, const char* pattern) {
    return const_cast<char*>(text_find(static_cast<const char*>(text), pattern));
}

const char* text_find_char(const char* text, char byte) {
    // Includes the terminator, so a search for NUL finds the end of the text.
    return static_cast<const char*>(std::memchr(text, byte, std::strlen(text) + 1));
}

char* text_find_char(char* text, char byte) {
    return const_cast<char*>(text_find_char(static_cast<const char*>(text), byte));
}

char char_upper(char byte) {
    return (byte >= 'a' && byte <= 'z') ? static_cast<char>(byte - ('a' - 'A')) : byte;
}

void text_upper(char* text) {
    for (; *text != '\0'; ++text) *text = char_upper(*text);
}

std::uint16_t text_to_int(const char* text) {
    while (*text == ' ' || *text == '\t') ++text;
    if (*text == '\0') return 0;
    bool negative = false;
    if (*text == '+') {
        ++text;
    } else if (*text == '-') {
        negative = true;
        ++text;
    }
    std::uint16_t value = 0;
    while (*text >= '0' && *text <= '9') {
        value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(*text - '0'));
        ++text;
    }
    return negative ? static_cast<std::uint16_t>(0u - value) : value;
}

void int_to_text(std::int16_t value, char* destination, int base) {
    if (base < 2 || base > 36) base = 10;
    // Up to 16 digits of base 2 and a sign, with room to spare.
    std::array<char, 35> number_scratch{};

    // The magnitude is formed in a wider type, so the word 32768 comes out
    // as "-32768".
    const bool negative = value < 0;
    unsigned magnitude = negative ? 0u - static_cast<unsigned>(static_cast<int>(value))
                                  : static_cast<unsigned>(value);
    magnitude &= 0xFFFFu;

    // Digits least significant first, from the end of the scratch backwards.
    std::size_t start = number_scratch.size() - 1;
    do {
        const unsigned digit = magnitude % static_cast<unsigned>(base);
        magnitude /= static_cast<unsigned>(base);
        number_scratch[--start] = static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10);
    } while (magnitude != 0);
    if (negative) number_scratch[--start] = '-';

    text_copy(destination, number_scratch.data() + start);
}
