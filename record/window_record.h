// The 50 window records at the start of the parameter record: their place,
// the name of every byte the programs use, the 91-byte built-in default and
// the rows of the eleven keyed bytes of records 0, 48 and 49.
//
// Assembler (window stage): looks up the rows of record 0 in table order,
// spreads them over all records, then looks up the Fon and Dial attributes
// in window_fon_dial_lookup_order for records 48 and 49.
// Disassembler (colour section): writes the rows of records 0, 48 and 49.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "record/field_row.h"

inline constexpr std::uint16_t window_record_bytes = 91;

// The bytes of a window record. The first eleven are the colours, frame
// style and menu switches that the control file sets; the others are the
// window layer's (its description of the window and its run-time state).
namespace window_byte {
inline constexpr std::uint8_t border_attr = 0;     // frame attribute (at least 1)
inline constexpr std::uint8_t border_type = 1;     // frame style, see window_frame_characters
inline constexpr std::uint8_t left_field_attr = 2;
inline constexpr std::uint8_t right_field_attr = 3;
inline constexpr std::uint8_t title_attr = 4;
inline constexpr std::uint8_t i_title_attr = 5;
inline constexpr std::uint8_t selector_attr = 6;
inline constexpr std::uint8_t display_attr = 7;    // every cell inside the frame of a display row
inline constexpr std::uint8_t burst_menu = 8;      // zoom when first shown (not done by the window layer)
inline constexpr std::uint8_t chatter_menu = 9;    // tune 1 when a shown window is drawn again
inline constexpr std::uint8_t whistle_menu = 10;   // tunes when shown and when removed
inline constexpr std::uint8_t left_attr_copy = 13;
inline constexpr std::uint8_t right_attr_copy = 15;
inline constexpr std::uint8_t fill_char = 16;      // set to a blank whenever the record is loaded
inline constexpr std::uint8_t text_attr = 17;      // interior fill; = border_attr after layout
inline constexpr std::uint8_t shadow_on = 18;
inline constexpr std::uint8_t box_mark = 19;       // set by the error box; no effect on drawing
inline constexpr std::uint8_t left = 20;           // left column of the area (the shadow's column)
inline constexpr std::uint8_t width = 21;          // of the frame, at least 3
inline constexpr std::uint8_t top = 23;
inline constexpr std::uint8_t height = 24;         // of the frame, at least 3
inline constexpr std::uint8_t row_drawn = 25;
inline constexpr std::uint8_t fixed_place = 26;
inline constexpr std::uint8_t fixed_size = 27;
inline constexpr std::uint8_t item_list = 30;      // word: near_ref of the item list
inline constexpr std::uint8_t left_text_segment = 32;   // word: 0 = the program's data
inline constexpr std::uint8_t left_margin = 34;
inline constexpr std::uint8_t right_text_segment = 36;  // word
inline constexpr std::uint8_t field_gap = 38;
inline constexpr std::uint8_t right_width = 39;
inline constexpr std::uint8_t title = 40;          // word: near_ref of the title
inline constexpr std::uint8_t footer_block = 43;   // word
inline constexpr std::uint8_t lower_block = 45;    // word
inline constexpr std::uint8_t previous_window = 52;  // offset word, segment word
inline constexpr std::uint8_t selected_row = 56;
inline constexpr std::uint8_t redraw = 69;
inline constexpr std::uint8_t saved_cursor_row = 78;
inline constexpr std::uint8_t saved_cursor_column = 79;
inline constexpr std::uint8_t saved_attribute = 80;
inline constexpr std::uint8_t saved_size = 81;     // word: bytes of the saved area
inline constexpr std::uint8_t saved_block = 83;    // word: memory block, 0 = none
inline constexpr std::uint8_t saved_offset = 85;   // word: video offset of its first cell
inline constexpr std::uint8_t saved_width = 87;
inline constexpr std::uint8_t saved_height = 88;
inline constexpr std::uint8_t shown = 89;
inline constexpr std::uint8_t layout_state = 90;   // 0 not laid out, 1 ready, FFh list invalid
}  // namespace window_byte

inline constexpr std::uint16_t window_base = 64;
inline constexpr std::uint16_t window_size = window_record_bytes;
inline constexpr std::uint16_t window_count = 50;
inline constexpr std::uint16_t window_general = 0;  // general window colours
inline constexpr std::uint16_t window_fon = 48;     // phone directory window
inline constexpr std::uint16_t window_dial = 49;    // dialer window
inline constexpr std::uint16_t window_table_size = window_size * window_count;

constexpr std::uint16_t window_offset(std::uint16_t record) {
    return static_cast<std::uint16_t>(window_base + window_size * record);
}

// Window record `window` of a whole image (43744 bytes), as the window
// layer takes it.
constexpr std::span<std::uint8_t, window_record_bytes> window_record_of(std::span<std::uint8_t> image,
                                                                        std::uint16_t window) {
    return image.subspan(window_offset(window)).first<window_record_bytes>();
}

// The separator line behind the window table: 81 '-' without a terminator,
// then zero bytes up to the options block.
inline constexpr std::uint16_t separator_offset = window_base + window_table_size;
inline constexpr std::uint16_t separator_length = 81;
inline constexpr std::uint16_t separator_area = 91;
inline constexpr char separator_char = '-';

// One keyed byte of a window record: its form, its built-in value and its
// keyword in each of the three keyed records.
struct window_keyed_byte {
    std::uint8_t byte;
    value_format format;  // number (an attribute byte) or toggle (a menu switch)
    std::uint8_t default_value;
    std::string_view general;  // record 0
    std::string_view fon;      // record 48
    std::string_view dial;     // record 49
};

// In the disassembler's line order, which is also the assembler's lookup
// order for record 0: the display attribute before the title attributes.
inline constexpr std::array<window_keyed_byte, 11> window_keyed_bytes{{
    {window_byte::border_attr, value_format::number, 0x07, "BorderAttr", "FonBorderAttr", "DialBorderAttr"},
    {window_byte::border_type, value_format::number, 0x00, "BorderType", "FonBorderType", "DialBorderType"},
    {window_byte::left_field_attr, value_format::number, 0x03, "LeftFieldAttr", "FonLeftFieldAttr", "DialLeftFieldAttr"},
    {window_byte::right_field_attr, value_format::number, 0x07, "RightFieldAttr", "FonRightFieldAttr", "DialRightFieldAttr"},
    {window_byte::display_attr, value_format::number, 0x30, "DisplayATTR", "FonDisplayAttr", "DialDisplayAttr"},
    {window_byte::title_attr, value_format::number, 0x78, "TitleAttr", "FonTitleAttr", "DialTitleAttr"},
    {window_byte::i_title_attr, value_format::number, 0x0A, "ITitleAttr", "FonITitleAttr", "DialITitleAttr"},
    {window_byte::selector_attr, value_format::number, 0x02, "SelectorAttr", "FonSelectorAttr", "DialSelectorAttr"},
    {window_byte::burst_menu, value_format::toggle, 0, "BurstMenu", "FonBurstMenu", "DialBurstMenu"},
    {window_byte::chatter_menu, value_format::toggle, 0, "ChatterMenu", "FonChatterMenu", "DialChatterMenu"},
    {window_byte::whistle_menu, value_format::toggle, 0, "WhistleMenu", "FonWhistleMenu", "DialWhistleMenu"},
}};
inline constexpr std::size_t window_keyed_count = window_keyed_bytes.size();

// The built-in values of the bytes without a keyword that are not zero.
inline constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 9> window_unnamed_defaults{{
    {11, 0xFF}, {12, 0x20}, {13, 0x01}, {14, 0x20}, {window_byte::right_attr_copy, 0x07},
    {window_byte::fill_char, 0x20}, {window_byte::text_attr, 0x01}, {window_byte::shadow_on, 0x01},
    {window_byte::redraw, 0x01},
}};

// Every window record starts from these 91 bytes.
inline constexpr std::array<std::uint8_t, window_size> window_default = [] {
    std::array<std::uint8_t, window_size> bytes{};
    for (const window_keyed_byte& keyed : window_keyed_bytes) bytes[keyed.byte] = keyed.default_value;
    for (const auto& [index, value] : window_unnamed_defaults) bytes[index] = value;
    return bytes;
}();

// The rows of the keyed bytes: record 0's eleven, then record 48's, then
// record 49's, each in line order. cfgc reads record 0's keywords anywhere
// in the control text and spreads their values over all 50 records; it
// reads the Fon and Dial attributes anywhere into their own record, and has
// no keyword for the Fon and Dial menu switches (they follow record 0).
inline constexpr std::array<field_row, 3 * window_keyed_count> window_fields = [] {
    std::array<field_row, 3 * window_keyed_count> rows{};
    std::size_t at = 0;
    for (const std::uint16_t window : {window_general, window_fon, window_dial}) {
        for (const window_keyed_byte& keyed : window_keyed_bytes) {
            const bool attribute = keyed.format == value_format::number;
            const std::string_view keyword = window == window_fon    ? keyed.fon
                                             : window == window_dial ? keyed.dial
                                                                     : keyed.general;
            cfgc_reading reading = cfgc_reading::none;
            if (window == window_general)
                reading = attribute ? cfgc_reading::window_general_byte : cfgc_reading::window_general_flag;
            else if (attribute)
                reading = cfgc_reading::nocase_byte;
            rows[at++] = {static_cast<std::uint16_t>(window_offset(window) + keyed.byte), 1, field_encoding::byte,
                          keyed.format, keyword, reading == cfgc_reading::none ? std::string_view{} : keyword,
                          reading, keyed.default_value};
        }
    }
    return rows;
}();

// The eleven rows of one keyed record (0, 48 or 49).
constexpr std::span<const field_row> window_rows(std::uint16_t window) {
    const std::size_t group = window == window_fon ? 1 : window == window_dial ? 2 : 0;
    return std::span<const field_row>(window_fields).subspan(group * window_keyed_count, window_keyed_count);
}

// The assembler's lookup order of the Fon and Dial attributes (indexes into
// a record's rows): border attribute, border type, title, I-title,
// selector, left field, right field, display.
inline constexpr std::array<std::uint8_t, 8> window_fon_dial_lookup_order{0, 1, 5, 6, 7, 2, 3, 4};

// The window record that holds a record offset, and the byte in it.
struct window_place {
    std::uint16_t window;
    std::uint8_t byte;
};
constexpr window_place window_place_of(std::uint16_t offset) {
    const auto in_table = static_cast<std::uint16_t>(offset - window_base);
    return {static_cast<std::uint16_t>(in_table / window_size), static_cast<std::uint8_t>(in_table % window_size)};
}

static_assert(rows_complete(window_fields));
