/*
 * Draws one preview page on the emulated screen: either the unpacked logo text centred between a
 * title row and a key row, or one window record opened through the window layer over a curtain
 * fill. preview_draw clears the screen, draws the two frame rows in the record's help-line colour,
 * then hands over to draw_logo or draw_window. draw_window resets the window's non-keyed bytes
 * from window_default and builds its item list inside the caller's preview_window_items, which
 * must outlive the open window until preview_close is called for the same page. All text goes
 * through fill_row and put_text, which clip at the screen's right edge and at a 256-cell buffer.
 */
#include "inspector/preview_screen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "base/little_endian.h"
#include "record/logo.h"
#include "record/options_block.h"
#include "support/screen.h"
#include "support/window.h"

namespace {

// The options block's colours of Kestrel's screen.
constexpr std::uint16_t term_colour_offset = option_by_cfgc_keyword("TermColor").offset;
constexpr std::uint16_t curtain_colour_offset = option_by_cfgc_keyword("CurtainColor").offset;
constexpr std::uint16_t curtain_char_offset = option_by_cfgc_keyword("CurtainChar").offset;
constexpr std::uint16_t help_line_colour_offset = option_by_cfgc_keyword("HelpLineColor").offset;

// Bytes 0..10 of a window record carry keywords.
constexpr std::uint16_t keyed_bytes = window_byte::whistle_menu + 1;

using field_text = preview_window_items::field_text;
constexpr std::uint16_t field_width = preview_window_items::field_width;
constexpr std::size_t display_rows = preview_window_items::display_rows;

// Zero-filled past the text, so data.of hands the layer all 24 bytes with a terminator.
constexpr field_text left_sample{"Left field"};
constexpr field_text right_sample{"Right field"};

// The help line's keys: the arrows are code page characters.
constexpr char key_line[] = " \x1B\x1A\x18\x19 PgUp PgDn  another page     Home End  first, last     q Esc  quit";

// Fills a whole row with one character and attribute; on a screen wider than 256 columns only the
// first 256 cells are filled.
void fill_row(std::uint16_t row, std::uint8_t character, std::uint8_t attribute) {
    std::array<screen_cell, 256> cells{};
    const std::size_t count = std::min<std::size_t>(screen_state.columns, cells.size());
    // Each cell holds the character in its low byte and the attribute, as screen_shown_attribute
    // gives it, in its high byte.
    cells.fill(static_cast<screen_cell>(character | screen_shown_attribute(attribute) << 8));
    screen_cells_store(screen_cell_offset(0, row), std::span<const screen_cell>(cells).first(count));
}

// `text` from a column of a row, cut at the screen's edge.
void put_text(std::uint16_t column, std::uint16_t row, std::string_view text, std::uint8_t attribute) {
    std::array<screen_cell, 256> cells{};
    std::size_t count = 0;
    for (const char c : text) {
        // Clips at the right edge: from column 75 on an 80-column screen only 5 characters are
        // stored.
        if (column + count >= screen_state.columns || count == cells.size()) break;
        // Going through uint8_t keeps a byte above 0x7F from sign-extending into the attribute
        // byte.
        cells[count++] = static_cast<screen_cell>(static_cast<std::uint8_t>(c) | screen_shown_attribute(attribute) << 8);
    }
    screen_cells_store(screen_cell_offset(column, row), std::span<const screen_cell>(cells).first(count));
}

// The title line (first row) and the key line (last row).
void draw_lines(const prm_record& record, std::string_view file_name, std::string_view what, int page) {
    const std::uint8_t colour = record.byte(help_line_colour_offset);
    const std::uint16_t last_row = static_cast<std::uint16_t>(screen_state.rows - 1);
    fill_row(0, ' ', colour);
    fill_row(last_row, ' ', colour);
    // Pages are shown one-based: page 0 reads "page 1 of ...".
    const std::string where = "page " + std::to_string(page + 1) + " of " + std::to_string(preview_page_count) + " ";
    // Two columns are kept between the title and the page count; on a screen too narrow for the
    // page count, room is 0 and the title is cut to nothing.
    const std::size_t room = screen_state.columns > where.size() + 2 ? screen_state.columns - where.size() - 2 : 0;
    std::string title = " ";  // appended: GCC 12 warns falsely (-Wrestrict) on " " + std::string
    title.append(file_name).append(": ").append(what);
    if (title.size() > room) title.resize(room);
    put_text(0, 0, title, colour);
    // The page count is right-aligned, ending at the last column.
    put_text(static_cast<std::uint16_t>(screen_state.columns - where.size()), 0, where, colour);
    put_text(0, last_row, key_line, colour);
}

void draw_logo(const prm_record& record) {
    const std::uint8_t colour = record.byte(term_colour_offset);
    // Clears every row between the title row and the key row in the terminal colour.
    for (std::uint16_t row = 1; row + 1 < screen_state.rows; ++row) fill_row(row, ' ', colour);
    const auto lines = preview_logo_lines(record);
    if (!lines) {
        put_text(2, 2, "The logo area holds no packed screen.", colour);
        return;
    }
    // Centred between the title line and the key line.
    std::size_t widest = 0;
    for (const std::string& line : *lines) widest = std::max(widest, line.size());
    const std::size_t inner_rows = screen_state.rows - 2u;
    // Horizontal centring on the widest line: 40 characters on 80 columns start at column 20.
    const auto column = static_cast<std::uint16_t>(widest < screen_state.columns ? (screen_state.columns - widest) / 2 : 0);
    // Vertical centring in the rows between the frame rows: 25 rows leave 23, so 5 lines start at
    // row 1 + 9 = 10.
    const auto top = static_cast<std::uint16_t>(1 + (lines->size() < inner_rows ? (inner_rows - lines->size()) / 2 : 0));
    // Stops before the last row, so a tall logo never overwrites the key line.
    for (std::size_t i = 0; i < lines->size() && top + i + 1 < screen_state.rows; ++i)
        put_text(column, static_cast<std::uint16_t>(top + i), (*lines)[i], colour);
}

// Formats one keyed byte as its name padded to 14 characters, then on or off for a toggle, else
// decimal and hex (31 gives " 31 1Fh"); snprintf cuts the text to 23 characters and a terminator.
void set_field(field_text& field, const window_keyed_byte& row, std::span<const std::uint8_t> window) {
    const std::uint8_t value = window[row.byte];
    const std::string name(row.general);
    if (row.format == value_format::toggle)
        std::snprintf(field.data(), field.size(), "%-14s %s", name.c_str(), value ? "on" : "off");
    else
        std::snprintf(field.data(), field.size(), "%-14s %3u %02Xh", name.c_str(), value, value);
}

// The item list of window record `window`: its title, fixed place, the
// field sample in the two field colours, then the keyed bytes in pairs.
// Returns the list's reference.
near_ref fill_items(preview_window_items& shown, std::uint16_t window, std::span<const std::uint8_t> bytes) {
    std::array<char, 40>& title_text = shown.title;
    near_data& data = shown.data;
    title_text.fill(0);
    title_text[0] = 2;  // frame characters before the title
    const std::string_view name = preview_window_name(window);
    std::string title = " ";  // appended: GCC 12 warns falsely (-Wrestrict) on " " + std::string
    if (!name.empty()) title.append(name).append(": ");
    title.append("window ").append(std::to_string(window)).append(" ");
    // Copies at most 37 characters from index 2, so the last byte always stays zero.
    std::copy_n(title.begin(), std::min(title.size(), title_text.size() - 3), title_text.begin() + 2);

    // Rows of window_keyed_bytes: border attribute and type, title and
    // I-title, left and right field, selector and display, the three switches.
    constexpr std::size_t none = window_keyed_bytes.size();
    // Indexes into window_keyed_bytes, two per display row; none leaves the right field of the
    // last row empty, placing all eleven keyed bytes in six rows.
    constexpr std::array<std::array<std::size_t, 2>, display_rows> pairs{{
        {0, 1}, {5, 6}, {2, 3}, {7, 4}, {8, 9}, {10, none},
    }};
    std::size_t at = 0;
    // Appends words in order; the list's size 55 is title 2 + place 3 + menu row 7 + six display
    // rows of 7 + end 1.
    const auto add = [&](std::initializer_list<std::uint16_t> words) {
        for (const std::uint16_t word : words) shown.list.set(at++, word);
    };
    // The title and field texts live in `shown`, so the references data.of makes stay valid only
    // while the caller keeps it.
    add({window_item::title, data.of(title_text.data(), title_text.size())});
    add({window_item::place, preview_window_column, preview_window_row});
    add({window_item::menu_row, field_width, 0, data.of(left_sample.data(), left_sample.size()), field_width, 0,
         data.of(right_sample.data(), right_sample.size())});
    for (std::size_t row = 0; row < display_rows; ++row) {
        field_text& left = shown.rows[2 * row];
        field_text& right = shown.rows[2 * row + 1];
        set_field(left, window_keyed_bytes[pairs[row][0]], bytes);
        // Cleared first, so a row with no right byte shows nothing rather than text left from an
        // earlier page.
        right.fill(0);
        if (pairs[row][1] != none) set_field(right, window_keyed_bytes[pairs[row][1]], bytes);
        add({window_item::display_row, field_width, 0, data.of(left.data(), left.size()), field_width, 0,
             data.of(right.data(), right.size())});
    }
    add({window_item::end});
    // The reference to the finished list, which draw_window stores in the window's item-list word.
    return data.of(shown.list.data(), shown.list.bytes().size());
}

bool sound_switch(const prm_record& record) { return record.byte(sound_switch_offset) != 0; }

void draw_window(prm_record& record, std::uint16_t window, preview_window_items& shown) {
    const std::uint8_t curtain = record.byte(curtain_colour_offset);
    const std::uint8_t curtain_char = record.byte(curtain_char_offset);
    // The curtain covers every row between the two frame rows, in the record's curtain character
    // and colour.
    for (std::uint16_t row = 1; row + 1 < screen_state.rows; ++row) fill_row(row, curtain_char, curtain);

    // The keyed bytes are the record's; the rest is the layer's, set up
    // afresh (a record Kestrel saved may hold its run-time state there).
    const std::uint16_t at = window_offset(window);
    record.put_bytes(at + keyed_bytes, std::span<const std::uint8_t>(window_default).subspan(keyed_bytes));
    record.put_word(at + window_byte::item_list, fill_items(shown, window, record.bytes(at, window_size)));
    // window_open reads the record's window bytes as just prepared, including the item list built
    // in `shown`.
    window_open(window_record_of(record.image(), window), shown.data, sound_switch(record));

    // The selector colour is that of a footer's texts, which the layer
    // leaves out: a footer text in the bottom frame line shows it.
    const std::span<const std::uint8_t> laid_out = record.bytes(at, window_size);
    // The layout bytes are read after window_open; a window the layer did not show gets no
    // selector sample.
    if (laid_out[window_byte::shown] == 0) return;
    // With a shadow the frame starts one column right of the window's left byte.
    const auto frame_left = static_cast<std::uint16_t>(laid_out[window_byte::left] + (laid_out[window_byte::shadow_on] ? 1 : 0));
    // The frame's bottom line: top 6 and height 10 give row 15.
    const auto bottom = static_cast<std::uint16_t>(laid_out[window_byte::top] + laid_out[window_byte::height] - 1);
    put_text(static_cast<std::uint16_t>(frame_left + 2), bottom, " Selector ", laid_out[window_byte::selector_attr]);
}

}  // namespace

std::optional<std::vector<std::string>> preview_logo_lines(const prm_record& record) {
    // Unpacks into a zero-initialised fixed buffer; a failed unpack means no logo lines.
    std::array<char, rle_work_size> text{};
    if (!rle_unpack(record, logo_offset, text)) return std::nullopt;
    std::vector<std::string> lines;
    // The view ends at the first zero byte of the unpacked text.
    std::string_view rest(text.data());
    for (;;) {
        // Splits at each CR LF; "AB\r\nC" gives "AB" and "C", and a trailing CR LF gives a final
        // empty line.
        const std::size_t end = rest.find("\r\n");
        lines.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 2);
    }
    return lines;
}

std::string_view preview_window_name(std::uint16_t window) {
    if (window == window_general) return "general";
    if (window == window_fon) return "Fon";
    if (window == window_dial) return "Dial";
    return {};
}

void preview_draw(prm_record& record, int page, std::string_view file_name, preview_window_items& shown) {
    screen_init();
    // Any page outside the window pages, negative included, is drawn as the logo page and titled
    // page 1.
    if (page <= preview_logo_page || page >= preview_page_count) {
        draw_lines(record, file_name, "the logo screen", preview_logo_page);
        draw_logo(record);
        return;
    }
    // Page n shows window record n - 1.
    const auto window = static_cast<std::uint16_t>(page - 1);
    const std::string_view name = preview_window_name(window);
    draw_lines(record, file_name,
               "window record " + std::to_string(window) + (name.empty() ? "" : " (" + std::string(name) + ")"), page);
    draw_window(record, window, shown);
}

void preview_close(prm_record& record, int page) {
    // Same bounds as preview_draw, so only a page that opened a window closes one.
    if (page <= preview_logo_page || page >= preview_page_count) return;
    window_close(window_record_of(record.image(), static_cast<std::uint16_t>(page - 1)), sound_switch(record));
}
