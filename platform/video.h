// Text video memory as the stand-in keeps it (video_layout.h), shown on the
// controlling terminal when there is one (video_mirror.h), and the BIOS
// video services the support library calls (INT 10h). Addresses are
// segment and 16-bit offset, the offset wrapping inside its segment as on
// the PC; bytes outside the emulated memory are never stored and read as
// FFh.
#pragma once

#include <cstdint>
#include <span>

#include "platform/video_layout.h"

void video_store(std::uint16_t segment, std::uint16_t offset, std::span<const std::uint8_t> bytes);
void video_load(std::uint16_t segment, std::uint16_t offset, std::span<std::uint8_t> bytes);
// Fills the memory with blank cells (space, attribute 07h).
void video_clear();
// The whole emulated memory, B000:0000 first; tests read cells here.
std::span<const std::uint8_t> video_memory();
// Whether video memory is shown to anyone: drawn on the controlling
// terminal. Without one, what is stored here is seen by nobody.
bool video_shown();

// INT 10h function 02h: the hardware cursor of `page`.
void video_set_cursor(std::uint8_t page, std::uint8_t row, std::uint8_t column);
struct video_cursor_position {
    std::uint8_t row;
    std::uint8_t column;
};
// INT 10h function 03h.
video_cursor_position video_get_cursor(std::uint8_t page);
// INT 10h function 00h for text modes 3 (colour) and 7 (monochrome): sets the
// data area for the mode and clears video memory.
void video_set_mode(std::uint8_t mode);
