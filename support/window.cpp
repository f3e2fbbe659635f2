/*
 * Shows and removes framed windows in video memory. window_open and window_close each copy the
 * 91-byte record into a working array, act on that copy and write all of it back, so the shown
 * flag, saved area and saved cursor travel in the record between calls. A first showing lays the
 * window out, saves the covered cells into a DOS memory block, draws it and places the cursor;
 * closing stores those cells back, frees the block and returns the attribute and cursor.
 * screen_state is shared, and its no_scroll byte stays set from a first showing until any close.
 */
#include "support/window.h"

#include <algorithm>
#include <string>

#include "platform/video.h"
#include "platform/visible_escapes.h"
#include "support/dos.h"
#include "support/screen.h"
#include "support/window_parts.h"

namespace {

constexpr std::uint8_t chatter_tune = 1;
constexpr std::uint8_t whistle_tune = 1;
constexpr std::uint8_t opening_tune = 0;
constexpr dos_handle standard_error = 2;  // where a window nobody sees says what it shows

// The working copy of a record: loaded with its fill character a blank.
window_work load(window_record_view record) {
    window_work work{};
    std::copy(record.begin(), record.end(), work.begin());
    work[window_byte::fill_char] = ' ';
    return work;
}

// Writes every byte back, including the fill byte that load set to a blank, even when nothing was
// drawn.
void store_back(const window_work& work, window_record_view record) { std::copy(work.begin(), work.end(), record.begin()); }

// The saved area: (width + 2) × (height + 2) cells from the area's top-left
// cell, one screen row after the other.
void save_screen(window_work& work) {
    // Cells are two bytes, so one screen row further on is columns × 2 bytes: 160 with 80 columns.
    const std::uint16_t columns = screen_state.columns;
    const std::uint8_t area_width = static_cast<std::uint8_t>(work[window_byte::width] + 2);
    const std::uint8_t area_height = static_cast<std::uint8_t>(work[window_byte::height] + 2);
    const std::uint16_t first = screen_cell_offset(work[window_byte::left], work[window_byte::top]);
    window_put_word(work, window_byte::saved_offset, first);
    work[window_byte::saved_width] = area_width;
    work[window_byte::saved_height] = area_height;
    // In bytes: a 20 × 5 window saves 22 × 7 = 154 cells, which is 308 bytes.
    window_put_word(work, window_byte::saved_size, static_cast<std::uint16_t>(2 * area_width * area_height));
    work[window_byte::saved_cursor_row] = static_cast<std::uint8_t>(screen_state.cursor_row);
    work[window_byte::saved_cursor_column] = static_cast<std::uint8_t>(screen_state.cursor_column);
    work[window_byte::saved_attribute] = screen_state.attribute;

    // The block asked for is larger than the area: for 20 × 5 it is 2 × 24 × 9 + 32 = 464 bytes.
    const mem_block block =
        mem_alloc(static_cast<std::uint16_t>(2 * (work[window_byte::width] + 4) * (work[window_byte::height] + 4) + 32));
    window_put_word(work, window_byte::saved_block, block);
    if (block == 0) return;  // drawn anyway; nothing to restore later
    const std::span<std::uint8_t> saved = mem_bytes(block);
    std::array<screen_cell, 256> line{};
    for (std::uint16_t row = 0; row < area_height; ++row) {
        const std::span<screen_cell> cells = std::span<screen_cell>(line).first(area_width);
        screen_cells_load(static_cast<std::uint16_t>(first + row * columns * 2), cells);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::size_t at = 2 * (std::size_t{row} * area_width + i);
            // A block too small for the area ends the saving, and the cells not reached are not
            // restored later.
            if (at + 1 >= saved.size()) return;
            put_u16le(saved, at, cells[i]);
        }
    }
}

void restore_screen(window_work& work) {
    // Block 0 means nothing was saved, and the window's cells stay on the screen.
    const mem_block block = window_word(work, window_byte::saved_block);
    if (block == 0) return;
    const std::span<std::uint8_t> saved = mem_bytes(block);
    const std::uint16_t columns = screen_state.columns;
    const std::uint8_t area_width = work[window_byte::saved_width];
    const std::uint8_t area_height = work[window_byte::saved_height];
    const std::uint16_t first = window_word(work, window_byte::saved_offset);
    std::array<screen_cell, 256> line{};
    for (std::uint16_t row = 0; row < area_height; ++row) {
        std::size_t count = 0;
        for (; count < area_width; ++count) {
            const std::size_t at = 2 * (std::size_t{row} * area_width + count);
            // Rows past the end of the saved data are stored short, down to no cells at all.
            if (at + 1 >= saved.size()) break;
            line[count] = get_u16le(saved, at);
        }
        screen_cells_store(static_cast<std::uint16_t>(first + row * columns * 2),
                           std::span<const screen_cell>(line).first(count));
    }
    mem_free(block);
    window_put_word(work, window_byte::saved_block, 0);
}

struct origin {
    std::uint16_t column, row;
};
// Where logical cursor positions start: the region's corner when it is enabled.
origin region_origin() {
    if (!screen_state.region.enabled) return {0, 0};
    return {screen_state.region.left, screen_state.region.top};
}

// Sets the logical cursor and moves the hardware cursor there.
void put_cursor(std::uint16_t column, std::uint16_t row) {
    // The logical cursor is region-relative, while the hardware cursor gets absolute values, so
    // column 5 in a region at left 10 becomes column 15.
    screen_state.cursor_column = column;
    screen_state.cursor_row = row;
    const origin corner = region_origin();
    screen_hardware_cursor(static_cast<std::uint16_t>(column + corner.column),
                           static_cast<std::uint16_t>(row + corner.row));
}

void show_first_time(window_work& work, const near_data& data, bool sound) {
    window_put_word(work, window_byte::previous_window, window_none_in_front);
    window_put_word(work, window_byte::previous_window + 2, 0);
    // Reads the mode, columns and page again so that the offsets and row stride below match the
    // screen as it is now.
    screen_refresh();
    save_screen(work);

    // Held until window_close clears it, so output below the region's bottom does not scroll the
    // window.
    screen_state.no_scroll = 1;
    // The zoom of a window with BurstMenu set belongs to the menus; the
    // window is drawn at its full size at once.
    window_draw(work, data);
    if (work[window_byte::whistle_menu] && sound) {
        window_play_tune(whistle_tune);
        window_play_tune(opening_tune);
    }

    // Marked only now; a later window_open on this record draws again only if the redraw byte is
    // set.
    work[window_byte::shown] = 1;
    screen_state.attribute = work[window_byte::text_attr];
    // After the left border, on the selected row.
    const origin corner = region_origin();
    // Example with the region disabled and a shadow value of 0: left 10, top 4 and selected row 2
    // give column 11, row 7.
    put_cursor(static_cast<std::uint16_t>(work[window_byte::left] + window_shadow(work) + 1 - corner.column),
               static_cast<std::uint16_t>(work[window_byte::top] + 1 + work[window_byte::selected_row] - corner.row));
}

}  // namespace

bool window_seen() { return video_shown(); }

void window_tell_unseen(const char* title, const char* first_text, const char* second_text) {
    std::string said;
    // Skips the frame byte and the byte not shown; a title of fewer than two bytes adds nothing
    // before ':'.
    if (title != nullptr && title[0] != '\0' && title[1] != '\0') said += title + 2;
    said += ':';
    // Null and empty texts are left out along with their blank, so a title text T with only "X"
    // gives "T: X".
    for (const char* text : {first_text, second_text}) {
        if (text == nullptr || text[0] == '\0') continue;
        said += ' ';
        said += text;
    }
    // The texts may name what a file gave (a directory of the control file):
    // shown escaped, the line stays one line and the terminal's own.
    const std::string line = (console_mid_line() ? "\r\n" : "") + visible_escapes(said) + "\r\n";
    file_write(line.data(), static_cast<std::uint16_t>(line.size()), standard_error);
}

void window_open(window_record_view record, const near_data& data, bool sound) {
    window_work work = load(record);
    if (work[window_byte::shown]) {
        // When the window is shown and not marked for redraw, nothing is drawn and no tune plays.
        if (work[window_byte::redraw]) {
            window_draw(work, data);
            if (work[window_byte::chatter_menu] && sound) window_play_tune(chatter_tune);
        }
    } else if (window_lay_out(work, data)) {  // laid out at every first showing
        show_first_time(work, data, sound);
    }
    store_back(work, record);
}

void window_close(window_record_view record, bool sound) {
    // Cleared on every close, even for a record whose window is not shown.
    screen_state.no_scroll = 0;
    window_work work = load(record);
    if (work[window_byte::shown]) {
        screen_refresh();
        work[window_byte::shown] = 0;
        restore_screen(work);
        screen_state.attribute = work[window_byte::saved_attribute];
        put_cursor(work[window_byte::saved_cursor_column], work[window_byte::saved_cursor_row]);
        window_put_word(work, window_byte::previous_window, 0);
        window_put_word(work, window_byte::previous_window + 2, 0);
        if (work[window_byte::whistle_menu] && sound) window_play_tune(window_closing_tune);
    }
    store_back(work, record);
}
