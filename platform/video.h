// Text video memory as the stand-in keeps it: the 64 KiB from B000:0000 to
// B800:7FFF, character and attribute bytes in turn, shown on the controlling
// terminal when there is one (video_mirror.h). Addresses are segment and
// 16-bit offset, the offset wrapping inside its segment as on the PC; bytes
// outside the emulated memory are never stored and read as FFh.
#pragma once

#include <cstdint>
#include <span>

inline constexpr std::uint16_t video_colour_segment = 0xB800;
inline constexpr std::uint16_t video_mono_segment = 0xB000;
inline constexpr std::uint32_t video_memory_base = 0xB0000;  // linear address of B000:0000
inline constexpr std::uint32_t video_memory_size = 0x10000;
inline constexpr std::uint8_t video_blank_attribute = 0x07;

void video_store(std::uint16_t segment, std::uint16_t offset, std::span<const std::uint8_t> bytes);
void video_load(std::uint16_t segment, std::uint16_t offset, std::span<std::uint8_t> bytes);
// Fills the memory with blank cells (space, attribute 07h).
void video_clear();
// The whole emulated memory, B000:0000 first; tests read cells here.
std::span<const std::uint8_t> video_memory();
// Whether video memory is shown to anyone: drawn on the controlling
// terminal. Without one, what is stored here is seen by nobody.
bool video_shown();
// Waits for the start of a horizontal retrace on the CRT status port; the
// host has no retrace, so it returns at once.
void video_retrace_wait(std::uint16_t status_port);
