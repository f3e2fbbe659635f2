// The sizes of the in-memory parameter record, and little-endian words
// named by their width.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr std::uint16_t prm_size = 43744;             // bytes of KES.PRM
inline constexpr std::uint16_t prm_assembler_block = 47840;  // cfgc: image + 4096 slack
inline constexpr std::uint16_t prm_loader_block = 49152;     // cfgd: one read of up to 48 KiB

inline std::uint16_t get_u16le(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}
inline void put_u16le(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}
