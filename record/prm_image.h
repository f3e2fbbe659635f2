// The in-memory parameter record: one DOS memory block per program, addressed
// by image offset, with little-endian helpers named by width.
#pragma once

#include <cstdint>
#include <span>

#include "support/dos.h"

inline constexpr std::uint16_t prm_size = 43744;             // bytes of KES.PRM
inline constexpr std::uint16_t prm_assembler_block = 47840;  // cfgc: image + 4096 slack
inline constexpr std::uint16_t prm_loader_block = 49152;     // cfgd: one read of up to 48 KiB

// The program-wide image block (0 while none is held).
extern mem_block prm_segment;

// The whole block that holds the image (empty while none is held); every
// store into the image goes through this span and so stays inside the block.
std::span<std::uint8_t> prm_block_bytes();
// The first prm_size bytes of the block (empty when the block is smaller).
std::span<std::uint8_t> prm_image();

inline std::uint16_t get_u16le(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}
inline void put_u16le(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}
