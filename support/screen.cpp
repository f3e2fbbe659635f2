/*
 * Writes text straight into video memory as character-attribute cells, with the screen's geometry
 * and the logical cursor kept in screen_state. screen_write_at collects a string's bytes in a cell
 * buffer; flush_cells stores each run at the cursor, wraps it past the right edge, scrolls the
 * region when needed and moves the cursor on, and control bytes flush the buffer before they move
 * the cursor. The file also reads the BIOS tick counter for waits and formats elapsed ticks as
 * hours, minutes and seconds.
 */
#include "support/screen.h"

#include <array>

#include "base/little_endian.h"
#include "platform/bios.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "support/dos.h"
#include "support/startup.h"

// screen_init replaces this disabled region with an enabled one over the whole screen as the BIOS
// reports it.
screen_state_record screen_state{
    3, 80, 0, 25, 0,         // mode 3, 80 × 25, page 0
    video_colour_segment,
    0, 0, 0x07,              // cursor, attribute
    {0, 0, 0, 24, 79},       // region disabled
    output_form_feed_clears | output_line_feed_moves | output_return_moves | output_cursor_follows,
    0};

namespace {

// A string longer than this goes out in several runs, each placed where the run before left the
// cursor.
constexpr std::size_t cell_buffer_size = 140;
// A tab always adds this many blanks; it does not move to a tab stop.
constexpr std::uint16_t tab_width = 8;

// The writer's cells of one screen_write_at, collected before they are
// stored in one pass.
struct cell_buffer {
    std::array<screen_cell, cell_buffer_size> cells{};
    std::size_t count = 0;
};

// Character in the low byte, attribute in the high byte; stored little-endian, the character comes
// first in video memory.
screen_cell make_cell(std::uint8_t character, std::uint8_t attribute) {
    return static_cast<screen_cell>(character | attribute << 8);
}

struct region_bounds {
    std::uint32_t top, left, bottom, right;
};

// The writer's region in absolute rows and columns: the whole screen when
// the region is disabled.
region_bounds active_region() {
    if (screen_state.region.enabled)
        return {screen_state.region.top, screen_state.region.left, screen_state.region.bottom,
                screen_state.region.right};
    return {0, 0, screen_state.rows - 1u, screen_state.columns - 1u};
}

void fill_row(std::uint32_t row, std::uint32_t left, std::uint32_t right, screen_cell blank) {
    std::array<screen_cell, 256> line{};
    // A right edge left of the left one writes nothing; more than 256 cells are cut at 256.
    const std::size_t count = right >= left ? right - left + 1 : 0;
    for (std::size_t i = 0; i < count && i < line.size(); ++i) line[i] = blank;
    screen_cells_store(screen_cell_offset(static_cast<std::uint16_t>(left), static_cast<std::uint16_t>(row)),
                       std::span<const screen_cell>(line).first(count < line.size() ? count : line.size()));
}

// Moves the lines of the region up by one; the bottom line becomes blank in
// the current attribute.
void scroll_region_up() {
    const region_bounds region = active_region();
    std::array<screen_cell, 256> line{};
    std::size_t count = region.right >= region.left ? region.right - region.left + 1 : 0;
    if (count > line.size()) count = line.size();
    // From top to bottom, each row is read as the source for the row above before the row below
    // overwrites it; a one-row region is only blanked.
    for (std::uint32_t row = region.top; row < region.bottom; ++row) {
        screen_cells_load(screen_cell_offset(static_cast<std::uint16_t>(region.left), static_cast<std::uint16_t>(row + 1)),
                          std::span<screen_cell>(line).first(count));
        screen_cells_store(screen_cell_offset(static_cast<std::uint16_t>(region.left), static_cast<std::uint16_t>(row)),
                           std::span<const screen_cell>(line).first(count));
    }
    fill_row(region.bottom, region.left, region.right,
             make_cell(' ', screen_shown_attribute(screen_state.attribute)));
}

void clear_region() {
    const region_bounds region = active_region();
    for (std::uint32_t row = region.top; row <= region.bottom; ++row)
        fill_row(row, region.left, region.right, make_cell(' ', screen_shown_attribute(screen_state.attribute)));
}

// Stores the collected cells at the logical cursor and moves it on. The
// logical cursor is relative to the region (16-bit, so a cursor left of the
// region's left column still comes back to the same absolute column).
void flush_cells(cell_buffer& buffer) {
    if (buffer.count == 0) return;
    const region_bounds region = active_region();
    const std::uint32_t columns = screen_state.columns;
    std::uint32_t column = static_cast<std::uint16_t>(screen_state.cursor_column + region.left);
    std::uint32_t row = static_cast<std::uint16_t>(screen_state.cursor_row + region.top);
    // With 80 columns, a column of 165 becomes column 5 two rows further down.
    if (column >= columns) {  // past the right edge: on the following rows
        row += column / columns;
        column %= columns;
    }
    // One scroll at most: the row is set to the region's bottom however far below it lay; with
    // no_scroll set the row stays past the bottom.
    if (row > region.bottom && !screen_state.no_scroll) {
        scroll_region_up();
        row = region.bottom;
    }
    screen_cells_store(screen_cell_offset(static_cast<std::uint16_t>(column), static_cast<std::uint16_t>(row)),
                       std::span<const screen_cell>(buffer.cells).first(buffer.count));
    // The cursor moves on with the cells: at the right edge of the screen
    // to column 0 of the next row.
    column += static_cast<std::uint32_t>(buffer.count);
    // With 80 columns, column 75 plus 10 cells gives 85, so the next row, column 5, matching the
    // linear store, which put the last cell at column 4 of that row.
    row += column / columns;
    column %= columns;
    screen_state.cursor_column = static_cast<std::uint16_t>(column - region.left);
    screen_state.cursor_row = static_cast<std::uint16_t>(row - region.top);
    // Inside an enabled region the hardware cursor follows only when the output_cursor_follows
    // flag is set.
    if ((screen_state.output_flags & output_cursor_follows) || !screen_state.region.enabled)
        screen_hardware_cursor(static_cast<std::uint16_t>(column), static_cast<std::uint16_t>(row));
    buffer.count = 0;
}

void add_cell(cell_buffer& buffer, std::uint8_t character, std::uint8_t attribute) {
    if (buffer.count == buffer.cells.size()) flush_cells(buffer);
    buffer.cells[buffer.count++] = make_cell(character, attribute);
}

}  // namespace

void screen_refresh() {
    screen_state.video_mode = bios_read_byte(bios_video_mode);
    const std::uint8_t columns = static_cast<std::uint8_t>(bios_read_word(bios_columns));
    // A zero byte in the BIOS data area falls back to 80 columns, and a zero last row to 25 rows;
    // otherwise rows are the last row plus one.
    screen_state.columns = columns == 0 ? 80 : columns;
    screen_state.page_start = bios_read_word(bios_page_start);
    const std::uint8_t last_row = bios_read_byte(bios_last_row);
    screen_state.rows = last_row == 0 ? 25 : static_cast<std::uint8_t>(last_row + 1);
    screen_state.active_page = bios_read_byte(bios_active_page);
    screen_state.video_segment = screen_state.video_mode == bios_mono_mode ? video_mono_segment : video_colour_segment;
}

void screen_init() {
    screen_refresh();
    // Enables the region over the whole screen, so the writer's cursor is then relative to row 0,
    // column 0.
    screen_state.region = {1, 0, 0, static_cast<std::uint8_t>(screen_state.rows - 1),
                           static_cast<std::uint8_t>(screen_state.columns - 1)};
    screen_state.attribute = 0x07;
}

void screen_write_at(const char* text, std::uint16_t column, std::uint16_t row) {
    // The logical cursor is restored after the write; the hardware cursor stays where the last
    // flush put it.
    const std::uint16_t saved_column = screen_state.cursor_column;
    const std::uint16_t saved_row = screen_state.cursor_row;
    screen_state.cursor_column = column;
    screen_state.cursor_row = row;
    // Geometry is read again on each call; the attribute is taken once for the whole string.
    screen_refresh();
    const std::uint8_t attribute = screen_shown_attribute(screen_state.attribute);
    cell_buffer buffer;

    for (const char* at = text; *at != '\0'; ++at) {
        const auto byte = static_cast<std::uint8_t>(*at);
        switch (byte) {
            case '\r':
                flush_cells(buffer);
                // Back to the start column.
                if (screen_state.output_flags & output_return_moves) screen_state.cursor_column = column;
                break;
            case '\n':
                flush_cells(buffer);
                // The column stays where it is; a CR is needed as well to begin the new line at
                // the start column.
                if (screen_state.output_flags & output_line_feed_moves) ++screen_state.cursor_row;
                break;
            case '\b':
                flush_cells(buffer);
                if (screen_state.cursor_column != 0) --screen_state.cursor_column;
                break;
            case '\a':
                file_write("\a", 1, console_handle);
                break;
            case '\t':
                for (std::uint16_t i = 0; i < tab_width; ++i) add_cell(buffer, ' ', attribute);
                break;
            case '\f':
                // Neither program writes one; with its flag it clears the
                // region and starts again at its top-left corner.
                if (screen_state.output_flags & output_form_feed_clears) {
                    flush_cells(buffer);
                    clear_region();
                    screen_state.cursor_column = 0;
                    screen_state.cursor_row = 0;
                } else {
                    add_cell(buffer, byte, attribute);
                }
                break;
            default:
                add_cell(buffer, byte, attribute);
        }
    }
    flush_cells(buffer);
    screen_state.cursor_column = saved_column;
    screen_state.cursor_row = saved_row;
}

std::uint16_t screen_segment() { return screen_state.video_segment; }

// With 80 columns, row 1, column 2 is cell 82, so page_start plus 164; the sum is cut to 16 bits.
std::uint16_t screen_cell_offset(std::uint16_t column, std::uint16_t row) {
    const std::uint32_t cell = std::uint32_t{row} * screen_state.columns + column;
    return static_cast<std::uint16_t>(screen_state.page_start + cell * 2);
}

std::uint8_t screen_shown_attribute(std::uint8_t attribute) {
    // In the monochrome mode an attribute with any of its high four bits set is shown as 0x70;
    // other modes keep it.
    return screen_state.video_mode == bios_mono_mode && attribute >= 0x10 ? 0x70 : attribute;
}

void screen_cells_store(std::uint16_t offset, std::span<const screen_cell> cells) {
    const std::uint16_t segment = screen_segment();
    std::array<std::uint8_t, 512> bytes{};
    while (!cells.empty()) {
        // At most 256 cells per video_store, turned into little-endian bytes in the local buffer;
        // the offset moves on, wrapping at 16 bits, between chunks.
        const std::size_t count = cells.size() < bytes.size() / 2 ? cells.size() : bytes.size() / 2;
        for (std::size_t i = 0; i < count; ++i) put_u16le(bytes, 2 * i, cells[i]);
        video_store(segment, offset, std::span<const std::uint8_t>(bytes).first(2 * count));
        offset = static_cast<std::uint16_t>(offset + 2 * count);
        cells = cells.subspan(count);
    }
}

void screen_cells_load(std::uint16_t offset, std::span<screen_cell> cells) {
    const std::uint16_t segment = screen_segment();
    for (auto& cell : cells) {
        std::array<std::uint8_t, 2> bytes{};
        video_load(segment, offset, bytes);
        cell = get_u16le(bytes, 0);
        offset = static_cast<std::uint16_t>(offset + 2);
    }
}

void screen_hardware_cursor(std::uint16_t column, std::uint16_t row) {
    // The BIOS takes the row and column as bytes.
    video_set_cursor(screen_state.active_page, static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(column));
}

std::uint32_t tick_count() { return bios_read_dword(bios_timer_count); }

void wait_ticks(std::uint16_t count) {
    for (;;) {
        // The break flags are checked before each tick, so Ctrl-C or Ctrl-Break ends the wait
        // early, and a count of 0 returns at once.
        if (break_flags.ctrl_c || break_flags.ctrl_break) return;
        if (count == 0) return;
        timer_wait_tick_change(bios_read_word(bios_timer_count));
        --count;
    }
}

void tick_wait_change() { timer_wait_tick_change(bios_read_word(bios_timer_count)); }

namespace {

// 65536 ticks are taken as an hour, 1093 as a minute; the seconds are built
// from the rest by subtraction (so 1092 ticks make 60 seconds).
constexpr std::uint32_t ticks_per_hour = 65536;
// The largest count before the counter starts again, 24 × 65536 − 1 = 1572863, used to measure
// across a wrap.
constexpr std::uint32_t midnight_ticks = 24 * ticks_per_hour - 1;
constexpr std::uint16_t ticks_per_minute = 1093;

void put_two_digits(char* destination, std::uint16_t value) {
    destination[0] = static_cast<char>('0' + value / 10 % 10);
    destination[1] = static_cast<char>('0' + value % 10);
}

}  // namespace

elapsed_time_record elapsed_time(char* destination, std::uint32_t start, std::uint32_t end) {
    // An end below the start means the count wrapped: start 1572800 and end 100 give 1572863 −
    // 1572800 + 100 = 163 ticks.
    const std::uint32_t elapsed = end < start ? midnight_ticks - start + end : end - start;
    // The hours come from the high word; the minutes and seconds come from the low word alone.
    const auto low = static_cast<std::uint16_t>(elapsed & 0xFFFF);
    std::uint16_t rest = low % ticks_per_minute;
    std::uint16_t seconds = 0;
    // 2000 ticks give minute 1 and rest 907; 907 − 546 = 361 (30 s), 361 − 273 = 88 (45 s), 88 is
    // below 91, and four 18s leave 16, so 49 seconds.
    if (rest >= 546) { rest -= 546; seconds += 30; }
    if (rest >= 273) { rest -= 273; seconds += 15; }
    while (rest >= 91) { rest -= 91; seconds += 5; }
    while (rest >= 18) { rest -= 18; seconds += 1; }
    const elapsed_time_record elapsed_record{static_cast<std::uint16_t>(elapsed >> 16),
                                             static_cast<std::uint16_t>(low / ticks_per_minute), seconds};
    // The destination takes 9 bytes, "HH:MM:SS" and a NUL; each field keeps only its last two
    // digits.
    put_two_digits(destination, elapsed_record.hours);
    destination[2] = ':';
    put_two_digits(destination + 3, elapsed_record.minutes);
    destination[5] = ':';
    put_two_digits(destination + 6, elapsed_record.seconds);
    destination[8] = '\0';
    return elapsed_record;
}
