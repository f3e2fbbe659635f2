// The 50 window records at the start of the parameter record: their place,
// the 91-byte built-in default and the eleven fields that carry keywords.
//
// Assembler (window stage): looks up window_fields in table order for record
// 0 (the eight attributes, then the three menu flags), spreads them over all
// records, then looks up the Fon and Dial attributes in
// window_fon_dial_lookup_order for records 48 and 49.
// Disassembler (colour section): writes window_fields in table order for
// records 0, 48 and 49, each with its own keyword column.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "record/field_format.h"
#include "support/window.h"

inline constexpr std::uint16_t window_base = 64;
inline constexpr std::uint16_t window_size = window_record_bytes;  // as the window layer reads it
inline constexpr std::uint16_t window_count = 50;
inline constexpr std::uint16_t window_general = 0;  // general window colours
inline constexpr std::uint16_t window_fon = 48;     // phone directory window
inline constexpr std::uint16_t window_dial = 49;    // dialer window
inline constexpr std::uint16_t window_table_size = window_size * window_count;

constexpr std::uint16_t window_offset(std::uint16_t record) {
    return static_cast<std::uint16_t>(window_base + window_size * record);
}

// The separator line behind the window table: 81 '-' without a terminator,
// then zero bytes up to the options block.
inline constexpr std::uint16_t separator_offset = window_base + window_table_size;
inline constexpr std::uint16_t separator_length = 81;
inline constexpr std::uint16_t separator_area = 91;
inline constexpr char separator_char = '-';

// Every window record starts from these 91 bytes.
inline constexpr std::array<std::uint8_t, window_size> window_default = [] {
    std::array<std::uint8_t, window_size> bytes{};
    constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 16> set{{
        {0, 0x07}, {2, 0x03}, {3, 0x07}, {4, 0x78}, {5, 0x0A}, {6, 0x02}, {7, 0x30},
        {11, 0xFF}, {12, 0x20}, {13, 0x01}, {14, 0x20}, {15, 0x07}, {16, 0x20},
        {17, 0x01}, {18, 0x01}, {69, 0x01},
    }};
    for (const auto& [index, value] : set) bytes[index] = value;
    return bytes;
}();

// One keyed byte of a window record, with the keyword of each keyed record.
// The assembler's keywords are the same words (it matches without regard to
// case); it reads the Fon and Dial forms of the three menu flags not at all.
struct window_field {
    std::uint8_t byte;
    value_format format;  // number (attribute byte) or toggle (menu flag)
    std::string_view general;  // record 0
    std::string_view fon;      // record 48
    std::string_view dial;     // record 49
    bool cfgc_reads_fon_dial;
};

// In the disassembler's line order, which is also the assembler's lookup
// order for record 0: display attribute before the title attributes.
inline constexpr std::array<window_field, 11> window_fields{{
    {0, value_format::number, "BorderAttr", "FonBorderAttr", "DialBorderAttr", true},
    {1, value_format::number, "BorderType", "FonBorderType", "DialBorderType", true},
    {2, value_format::number, "LeftFieldAttr", "FonLeftFieldAttr", "DialLeftFieldAttr", true},
    {3, value_format::number, "RightFieldAttr", "FonRightFieldAttr", "DialRightFieldAttr", true},
    {7, value_format::number, "DisplayATTR", "FonDisplayAttr", "DialDisplayAttr", true},
    {4, value_format::number, "TitleAttr", "FonTitleAttr", "DialTitleAttr", true},
    {5, value_format::number, "ITitleAttr", "FonITitleAttr", "DialITitleAttr", true},
    {6, value_format::number, "SelectorAttr", "FonSelectorAttr", "DialSelectorAttr", true},
    {8, value_format::toggle, "BurstMenu", "FonBurstMenu", "DialBurstMenu", false},
    {9, value_format::toggle, "ChatterMenu", "FonChatterMenu", "DialChatterMenu", false},
    {10, value_format::toggle, "WhistleMenu", "FonWhistleMenu", "DialWhistleMenu", false},
}};

// The first eight rows are the attribute bytes, the last three the menu flags.
inline constexpr std::size_t window_attribute_count = 8;

// The assembler's lookup order of the Fon and Dial attributes (indexes into
// window_fields): border attribute, border type, title, I-title, selector,
// left field, right field, display.
inline constexpr std::array<std::uint8_t, 8> window_fon_dial_lookup_order{0, 1, 5, 6, 7, 2, 3, 4};

// The keyword of a field for one of the three keyed records.
constexpr std::string_view window_keyword(const window_field& field, std::uint16_t record) {
    if (record == window_fon) return field.fon;
    if (record == window_dial) return field.dial;
    return field.general;
}
