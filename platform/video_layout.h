// Where text video memory lies: the 64 KiB from B000:0000 (monochrome) to
// B800:7FFF (colour), character and attribute bytes in turn.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t video_colour_segment = 0xB800;
inline constexpr std::uint16_t video_mono_segment = 0xB000;
inline constexpr std::uint32_t video_memory_base = 0xB0000;  // linear address of B000:0000
inline constexpr std::uint32_t video_memory_size = 0x10000;
inline constexpr std::uint8_t video_blank_attribute = 0x07;
