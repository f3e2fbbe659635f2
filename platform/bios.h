// The BIOS data area at segment 0040h, as the stand-in keeps it.
//
// It reports colour text mode 3, 80 columns, 25 rows, page 0 and CRT
// controller port 3D4h; tests can switch to monochrome mode 7 (the mode
// set of video.h). The timer count at 6Ch is read from the clock (timer.h)
// whenever it is read. The video services (video.h) keep the rest.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t bios_video_mode = 0x49;    // byte
inline constexpr std::uint16_t bios_columns = 0x4A;       // word
inline constexpr std::uint16_t bios_page_start = 0x4E;    // word, offset in the video segment
inline constexpr std::uint16_t bios_cursor_table = 0x50;  // 8 pairs of bytes: column, row of each page
inline constexpr std::uint16_t bios_active_page = 0x62;   // byte
inline constexpr std::uint16_t bios_crt_port = 0x63;      // word
inline constexpr std::uint16_t bios_timer_count = 0x6C;   // dword
inline constexpr std::uint16_t bios_last_row = 0x84;      // byte, rows - 1

inline constexpr std::uint8_t bios_colour_mode = 3;
inline constexpr std::uint8_t bios_mono_mode = 7;

// Reads of the data area; offsets past its 256 bytes read as 0.
std::uint8_t bios_read_byte(std::uint16_t offset);
std::uint16_t bios_read_word(std::uint16_t offset);
std::uint32_t bios_read_dword(std::uint16_t offset);
// A store into the data area (the video services'); past its end, nothing.
void bios_write_byte(std::uint16_t offset, std::uint8_t value);
// The data area as INT 10h function 00h leaves it for text mode 3 (colour)
// or 7 (monochrome).
void bios_data_for_mode(std::uint8_t mode);
