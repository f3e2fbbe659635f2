// Words as the parameter record, DOS and the PC store them: low byte first,
// named by their width. Every word the programs and the PC stand-in read
// from or write into bytes goes through these, so the bytes are the same on
// any host. The bottom of the tree: any layer may include it, and it
// includes nothing of ours.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

constexpr std::uint16_t get_u16le(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

constexpr void put_u16le(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

constexpr std::uint32_t get_u32le(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return std::uint32_t{get_u16le(bytes, offset)} | std::uint32_t{get_u16le(bytes, offset + 2)} << 16;
}

constexpr void put_u32le(std::span<std::uint8_t> bytes, std::size_t offset, std::uint32_t value) {
    put_u16le(bytes, offset, static_cast<std::uint16_t>(value & 0xFFFF));
    put_u16le(bytes, offset + 2, static_cast<std::uint16_t>(value >> 16));
}

// The two bytes of a word, low byte first.
constexpr std::array<std::uint8_t, 2> u16le_bytes(std::uint16_t value) {
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
}

// A list of words kept as the bytes a reader of little-endian words finds
// (the window layer's item lists): set and read by index.
template <std::size_t Words>
class u16le_list {
public:
    constexpr u16le_list() = default;
    constexpr u16le_list(std::initializer_list<std::uint16_t> words) {
        std::size_t at = 0;
        for (const std::uint16_t word : words)
            if (at < Words) set(at++, word);
    }
    // An index past the list stores nothing.
    constexpr void set(std::size_t index, std::uint16_t word) {
        if (index < Words) put_u16le(bytes_, 2 * index, word);
    }
    constexpr std::uint16_t get(std::size_t index) const { return index < Words ? get_u16le(bytes_, 2 * index) : 0; }
    static constexpr std::size_t size() { return Words; }
    std::span<const std::uint8_t> bytes() const { return bytes_; }
    const std::uint8_t* data() const { return bytes_.data(); }

private:
    std::array<std::uint8_t, 2 * Words> bytes_{};
};
