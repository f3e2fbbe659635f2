// Letters folded to upper case (a..z to A..Z, as char_upper does), one byte
// at a time where the compiler can see it, and eight bytes at a time as one
// 64-bit word for the loops that read a whole text.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

inline char fold_byte(char byte) {
    return (byte >= 'a' && byte <= 'z') ? static_cast<char>(byte - ('a' - 'A')) : byte;
}

inline constexpr std::uint64_t low_bits = 0x0101010101010101u;
inline constexpr std::uint64_t high_bits = 0x8080808080808080u;

// The eight bytes at `bytes` as one word, in the host's byte order.
inline std::uint64_t eight_bytes(const char* bytes) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, bytes, sizeof eight);
    return eight;
}

// Whether one of the eight bytes is `byte`.
inline bool holds_byte(std::uint64_t eight, unsigned char byte) {
    const std::uint64_t differences = eight ^ (low_bits * byte);
    return ((differences - low_bits) & ~differences & high_bits) != 0;
}

// The eight bytes, each folded; every byte is worked on alone, so the
// result is the same in either byte order.
inline std::uint64_t fold_eight(std::uint64_t eight) {
    const std::uint64_t low_seven = eight & ~high_bits;
    const std::uint64_t from_a = low_seven + low_bits * (0x80 - 'a');
    const std::uint64_t past_z = low_seven + low_bits * (0x80 - 'z' - 1);
    const std::uint64_t small_letters = from_a & ~past_z & ~eight & high_bits;
    return eight - (small_letters >> 2);  // 0x80 >> 2 is the 0x20 between the cases
}
