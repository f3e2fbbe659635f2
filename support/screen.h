// Console, direct video and timing: the description of the text screen, a
// writer that stores text straight into video memory, and waits on the BIOS
// timer tick.
#pragma once

#include <cstdint>
#include <span>

// Output flags of screen_state.
inline constexpr std::uint16_t output_form_feed_clears = 0x0001;
inline constexpr std::uint16_t output_line_feed_moves = 0x0002;
inline constexpr std::uint16_t output_return_moves = 0x0004;
inline constexpr std::uint16_t output_cursor_follows = 0x0008;

struct screen_region {
    std::uint8_t enabled;  // positions given to the writer are relative to top, left
    std::uint8_t top;
    std::uint8_t left;
    std::uint8_t bottom;
    std::uint8_t right;
};

struct screen_state_record {
    // From the BIOS data area, read again before every direct access.
    std::uint8_t video_mode;
    std::uint8_t columns;
    std::uint16_t page_start;
    std::uint8_t rows;
    std::uint8_t active_page;
    // Where cells go: B000h in mode 7, B800h otherwise.
    std::uint16_t video_segment;
    // The writer's logical cursor, relative to the region when it is enabled.
    std::uint16_t cursor_column;
    std::uint16_t cursor_row;
    std::uint8_t attribute;
    screen_region region;
    std::uint16_t output_flags;
    std::uint8_t no_scroll;  // 1: output below the region's bottom does not scroll it
};
// Built-in values until screen_init: mode 3, 80 × 25, attribute 7, output
// flags 0Fh, the region disabled (positions are absolute).
extern screen_state_record screen_state;

void screen_init();
// Stores `text` at the start column and row (see screen_state for how they
// are taken); carriage return, line feed, backspace, bell and tab act as
// controls. The logical cursor is the same afterwards.
void screen_write_at(const char* text, std::uint16_t column, std::uint16_t row);

// Cell access for the window layer, with no control bytes, wrapping or
// scrolling: a cell is the character in its low byte and the attribute in
// its high byte; offsets are 16-bit offsets into the video segment, cells
// outside video memory are not stored (and read as FFFFh).
using screen_cell = std::uint16_t;
// Reads the BIOS video data into screen_state again.
void screen_refresh();
// The segment the cells go to.
std::uint16_t screen_segment();
// The offset of an absolute column and row on the active page.
std::uint16_t screen_cell_offset(std::uint16_t column, std::uint16_t row);
// The attribute as shown: in mode 7, 10h and above become 70h.
std::uint8_t screen_shown_attribute(std::uint8_t attribute);
void screen_cells_store(std::uint16_t offset, std::span<const screen_cell> cells);
void screen_cells_load(std::uint16_t offset, std::span<screen_cell> cells);
// Moves the hardware cursor of the active page (INT 10h function 02h).
void screen_hardware_cursor(std::uint16_t column, std::uint16_t row);

// Timing on the BIOS tick (about 18.2 a second, from midnight).
std::uint32_t tick_count();
// Waits `count` ticks; returns at once while the Ctrl-C or the Ctrl-Break
// flag is set.
void wait_ticks(std::uint16_t count);
// Sleeps until the tick count moves on; no flag cuts it short.
void tick_wait_change();

struct elapsed_time_record {
    std::uint16_t hours;
    std::uint16_t minutes;
    std::uint16_t seconds;
};
// The time from `start` to `end` (tick counts) as HH:MM:SS into
// `destination` (at least 9 bytes), and as the record it returns.
elapsed_time_record elapsed_time(char* destination, std::uint32_t start, std::uint32_t end);
