// The BIOS as the stand-in keeps it: the data area at segment 0040h and the
// video services the support library calls (INT 10h).
//
// The data area reports colour text mode 3, 80 columns, 25 rows, page 0 and
// CRT controller port 3D4h; tests can switch to monochrome mode 7. The timer
// count at 6Ch is read from the clock (timer.h) whenever it is read.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t bios_video_mode = 0x49;    // byte
inline constexpr std::uint16_t bios_columns = 0x4A;       // word
inline constexpr std::uint16_t bios_page_size = 0x4C;     // word, bytes
inline constexpr std::uint16_t bios_page_start = 0x4E;    // word, offset in the video segment
inline constexpr std::uint16_t bios_cursor_table = 0x50;  // 8 words: column, row of each page
inline constexpr std::uint16_t bios_active_page = 0x62;   // byte
inline constexpr std::uint16_t bios_crt_port = 0x63;      // word
inline constexpr std::uint16_t bios_mode_select = 0x65;   // byte
inline constexpr std::uint16_t bios_palette = 0x66;       // byte
inline constexpr std::uint16_t bios_timer_count = 0x6C;   // dword
inline constexpr std::uint16_t bios_last_row = 0x84;      // byte, rows - 1

// Reads of the data area; offsets past its 256 bytes read as 0.
std::uint8_t bios_read_byte(std::uint16_t offset);
std::uint16_t bios_read_word(std::uint16_t offset);
std::uint32_t bios_read_dword(std::uint16_t offset);

// INT 10h function 02h: the hardware cursor of `page`.
void bios_set_cursor(std::uint8_t page, std::uint8_t row, std::uint8_t column);
struct bios_cursor_position {
    std::uint8_t row;
    std::uint8_t column;
};
// INT 10h function 03h.
bios_cursor_position bios_get_cursor(std::uint8_t page);
// INT 10h function 00h for text modes 3 (colour) and 7 (monochrome): sets the
// data area for the mode and clears video memory.
void bios_set_video_mode(std::uint8_t mode);
// INT 10h function FEh (a multitasker's shadow buffer of `segment`) and the
// DESQview test of INT 21h function 2Bh: no multitasker runs on the host,
// so the buffer is `segment` itself and the test says no.
std::uint16_t bios_shadow_buffer(std::uint16_t segment);
bool dos_desqview_present();
