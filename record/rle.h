// Run-length packing of screen texts. A packed text is a NUL-terminated
// byte string of tokens: 0xFF v n is n copies of v, any other non-zero byte
// stands for itself, 0 ends it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "record/prm_record.h"

inline constexpr std::uint8_t rle_marker = 0xFF;
inline constexpr std::size_t rle_output_size = 2048;  // the packer's output buffer (the caller's)
inline constexpr std::size_t rle_work_size = 3072;    // the unpacker's work area
inline constexpr std::size_t rle_longest_run = 255;   // a count is one byte

// Packs `text` (up to its first NUL or its end) into `out` and terminates
// it. A run of two or more equal bytes becomes a run token; a run longer
// than 255 becomes several. Returns the packed length without the
// terminator. When the next token and the terminator would not fit, packing
// stops there, so nothing is written past `out`; an empty `out` gets nothing.
constexpr std::size_t rle_pack_into(std::string_view text, std::span<char> out) {
    if (out.empty()) return 0;
    const std::size_t limit = out.size() - 1;  // room for the terminator
    std::size_t written = 0;
    std::size_t i = 0;
    bool full = false;
    while (!full && i < text.size() && text[i] != '\0') {
        const char byte = text[i];
        std::size_t run = 1;
        while (i + run < text.size() && text[i + run] == byte) ++run;
        i += run;
        while (run > 0) {
            const std::size_t count = run < rle_longest_run ? run : rle_longest_run;
            const std::size_t token = count == 1 ? 1 : 3;
            if (written + token > limit) {
                full = true;
                break;
            }
            if (count == 1) {
                out[written++] = byte;
            } else {
                out[written++] = static_cast<char>(rle_marker);
                out[written++] = byte;
                out[written++] = static_cast<char>(count);
            }
            run -= count;
        }
    }
    out[written] = '\0';
    return written;
}

// The packed length of a text, without the terminator (for compile-time
// checks of built-in pictures).
template <std::size_t Capacity = rle_output_size>
constexpr std::size_t rle_packed_length(std::string_view text) {
    std::array<char, Capacity> out{};
    return rle_pack_into(text, out);
}

// Expands `packed` into `area` and terminates the text there. Reading stops
// at a 0 byte or at the end of `packed` (taken as the terminator; a run
// token cut short by it counts as a zero count); writing
// stops at the end of `area`, keeping room for the terminator. A run token
// with count 0 abandons the whole expansion: the result is then empty.
// Otherwise the result is the expanded length.
constexpr std::optional<std::size_t> rle_expand(std::span<const std::uint8_t> packed,
                                                std::span<char> area) {
    if (area.empty()) return std::nullopt;
    const std::size_t limit = area.size() - 1;
    std::size_t written = 0;
    std::size_t i = 0;
    while (i < packed.size() && packed[i] != 0) {
        std::uint8_t value = packed[i];
        std::size_t count = 1;
        if (value == rle_marker) {
            value = i + 1 < packed.size() ? packed[i + 1] : 0;
            count = i + 2 < packed.size() ? packed[i + 2] : 0;
            if (count == 0) return std::nullopt;
            i += 3;
        } else {
            i += 1;
        }
        for (; count > 0 && written < limit; --count) area[written++] = static_cast<char>(value);
        if (written == limit) break;
    }
    area[written] = '\0';
    return written;
}

// Expands the packed text at an image offset of the record into the
// caller's area (the unpacker's work area: rle_work_size bytes where the
// system unpacks) and terminates it there; reading stops at the end of the
// image. False when the record has no image or a zero count abandons the
// expansion: nothing is then handed on, whatever the area holds.
bool rle_unpack(const prm_record& record, std::uint16_t offset, std::span<char> area);
