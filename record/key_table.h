// The key macro table: 139 slots of 80 bytes, one per key, each a macro
// stack stored as written. The same 11120 bytes are the keyboard file.
//
// Assembler (key stage): the slots of key_stage_order, each read by its
// line into its slot. Disassembler: its four key sections write the slots of
// their ranges (alt_key_section .. function_key_section).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "record/field_row.h"

inline constexpr std::uint16_t key_table_base = 7954;
inline constexpr std::uint16_t key_slot_size = 80;
inline constexpr std::uint16_t key_slot_count = 139;
inline constexpr std::uint16_t key_table_size = key_slot_size * key_slot_count;  // KES_DEF.KBD

constexpr std::uint16_t key_slot_offset(std::uint16_t slot) {
    return static_cast<std::uint16_t>(key_table_base + key_slot_size * slot);
}

// The keyword of each slot, indexed by slot. The assembler reads four slots
// under other names than the disassembler writes them (CTRL-MINUS,
// CTRL-LBRKT, CTRL-RBRKT, CTRL-SLASH), so those four do not carry over.
struct key_keywords {
    std::string_view cfgd;
    std::string_view cfgc;
};
inline constexpr std::array<key_keywords, key_slot_count> key_slots{{
    // 0: F1..F12
    {"F1", "F1"},
    {"F2", "F2"},
    {"F3", "F3"},
    {"F4", "F4"},
    {"F5", "F5"},
    {"F6", "F6"},
    {"F7", "F7"},
    {"F8", "F8"},
    {"F9", "F9"},
    {"F10", "F10"},
    {"F11", "F11"},
    {"F12", "F12"},
    // 12: ALT-F1..ALT-F12
    {"ALT-F1", "ALT-F1"},
    {"ALT-F2", "ALT-F2"},
    {"ALT-F3", "ALT-F3"},
    {"ALT-F4", "ALT-F4"},
    {"ALT-F5", "ALT-F5"},
    {"ALT-F6", "ALT-F6"},
    {"ALT-F7", "ALT-F7"},
    {"ALT-F8", "ALT-F8"},
    {"ALT-F9", "ALT-F9"},
    {"ALT-F10", "ALT-F10"},
    {"ALT-F11", "ALT-F11"},
    {"ALT-F12", "ALT-F12"},
    // 24: CTRL-F1..CTRL-F12
    {"CTRL-F1", "CTRL-F1"},
    {"CTRL-F2", "CTRL-F2"},
    {"CTRL-F3", "CTRL-F3"},
    {"CTRL-F4", "CTRL-F4"},
    {"CTRL-F5", "CTRL-F5"},
    {"CTRL-F6", "CTRL-F6"},
    {"CTRL-F7", "CTRL-F7"},
    {"CTRL-F8", "CTRL-F8"},
    {"CTRL-F9", "CTRL-F9"},
    {"CTRL-F10", "CTRL-F10"},
    {"CTRL-F11", "CTRL-F11"},
    {"CTRL-F12", "CTRL-F12"},
    // 36: SHIFT-F1..SHIFT-F12
    {"SHIFT-F1", "SHIFT-F1"},
    {"SHIFT-F2", "SHIFT-F2"},
    {"SHIFT-F3", "SHIFT-F3"},
    {"SHIFT-F4", "SHIFT-F4"},
    {"SHIFT-F5", "SHIFT-F5"},
    {"SHIFT-F6", "SHIFT-F6"},
    {"SHIFT-F7", "SHIFT-F7"},
    {"SHIFT-F8", "SHIFT-F8"},
    {"SHIFT-F9", "SHIFT-F9"},
    {"SHIFT-F10", "SHIFT-F10"},
    {"SHIFT-F11", "SHIFT-F11"},
    {"SHIFT-F12", "SHIFT-F12"},
    // 48: ALT digits, minus, equals
    {"ALT-1", "ALT-1"},
    {"ALT-2", "ALT-2"},
    {"ALT-3", "ALT-3"},
    {"ALT-4", "ALT-4"},
    {"ALT-5", "ALT-5"},
    {"ALT-6", "ALT-6"},
    {"ALT-7", "ALT-7"},
    {"ALT-8", "ALT-8"},
    {"ALT-9", "ALT-9"},
    {"ALT-0", "ALT-0"},
    {"ALT--", "ALT--"},
    {"ALT-=", "ALT-="},
    // 60: ALT-A..ALT-Z
    {"ALT-A", "ALT-A"},
    {"ALT-B", "ALT-B"},
    {"ALT-C", "ALT-C"},
    {"ALT-D", "ALT-D"},
    {"ALT-E", "ALT-E"},
    {"ALT-F", "ALT-F"},
    {"ALT-G", "ALT-G"},
    {"ALT-H", "ALT-H"},
    {"ALT-I", "ALT-I"},
    {"ALT-J", "ALT-J"},
    {"ALT-K", "ALT-K"},
    {"ALT-L", "ALT-L"},
    {"ALT-M", "ALT-M"},
    {"ALT-N", "ALT-N"},
    {"ALT-O", "ALT-O"},
    {"ALT-P", "ALT-P"},
    {"ALT-Q", "ALT-Q"},
    {"ALT-R", "ALT-R"},
    {"ALT-S", "ALT-S"},
    {"ALT-T", "ALT-T"},
    {"ALT-U", "ALT-U"},
    {"ALT-V", "ALT-V"},
    {"ALT-W", "ALT-W"},
    {"ALT-X", "ALT-X"},
    {"ALT-Y", "ALT-Y"},
    {"ALT-Z", "ALT-Z"},
    // 86: cursor and editing keys
    {"Home", "Home"},
    {"Up", "Up"},
    {"PgUp", "PgUp"},
    {"GreyMinus", "GreyMinus"},
    {"Left", "Left"},
    {"Right", "Right"},
    {"GreyPlus", "GreyPlus"},
    {"End", "End"},
    {"Down", "Down"},
    {"PgDn", "PgDn"},
    {"Ins", "Ins"},
    {"Del", "Del"},
    // 98: CTRL-A..CTRL-Z
    {"CTRL-A", "CTRL-A"},
    {"CTRL-B", "CTRL-B"},
    {"CTRL-C", "CTRL-C"},
    {"CTRL-D", "CTRL-D"},
    {"CTRL-E", "CTRL-E"},
    {"CTRL-F", "CTRL-F"},
    {"CTRL-G", "CTRL-G"},
    {"CTRL-H", "CTRL-H"},
    {"CTRL-I", "CTRL-I"},
    {"CTRL-J", "CTRL-J"},
    {"CTRL-K", "CTRL-K"},
    {"CTRL-L", "CTRL-L"},
    {"CTRL-M", "CTRL-M"},
    {"CTRL-N", "CTRL-N"},
    {"CTRL-O", "CTRL-O"},
    {"CTRL-P", "CTRL-P"},
    {"CTRL-Q", "CTRL-Q"},
    {"CTRL-R", "CTRL-R"},
    {"CTRL-S", "CTRL-S"},
    {"CTRL-T", "CTRL-T"},
    {"CTRL-U", "CTRL-U"},
    {"CTRL-V", "CTRL-V"},
    {"CTRL-W", "CTRL-W"},
    {"CTRL-X", "CTRL-X"},
    {"CTRL-Y", "CTRL-Y"},
    {"CTRL-Z", "CTRL-Z"},
    // 124: other CTRL keys
    {"CTRL-2", "CTRL-2"},
    {"CTRL-6", "CTRL-6"},
    {"CTRL--", "CTRL-MINUS"},  // 126
    {"CTRL-BkSp", "CTRL-BkSp"},
    {"CTRL-[", "CTRL-LBRKT"},  // 128
    {"CTRL-]", "CTRL-RBRKT"},  // 129
    {"CTRL-Enter", "CTRL-Enter"},
    {"CTRL-\\", "CTRL-SLASH"},  // 131
    {"CTRL-PrtSc", "CTRL-PrtSc"},
    {"CTRL-Home", "CTRL-Home"},
    {"CTRL-PgUp", "CTRL-PgUp"},
    {"CTRL-Left", "CTRL-Left"},
    {"CTRL-Right", "CTRL-Right"},
    {"CTRL-End", "CTRL-End"},
    {"CTRL-PgDn", "CTRL-PgDn"},
}};

// The rows of the 139 slots, in slot order: each a text(80) read by its
// line and written as it stands.
inline constexpr std::array<field_row, key_slot_count> key_fields = [] {
    std::array<field_row, key_slot_count> rows{};
    for (std::uint16_t slot = 0; slot < key_slot_count; ++slot)
        rows[slot] = text_row(key_slot_offset(slot), key_slot_size, key_slots[slot].cfgd, key_slots[slot].cfgc);
    return rows;
}();

// A run of consecutive slots, first..last inclusive.
struct key_slot_range {
    std::uint8_t first;
    std::uint8_t last;
};

// The rows of a run of slots.
constexpr std::span<const field_row> key_rows(key_slot_range range) {
    return std::span<const field_row>(key_fields).subspan(range.first, std::size_t{range.last} - range.first + 1u);
}

// The assembler's key stage: ALT letters, ALT digits, CTRL letters, other
// CTRL keys, cursor keys, F, ALT-F, CTRL-F, SHIFT-F.
inline constexpr std::array<key_slot_range, 9> key_stage_order{{
    {60, 85}, {48, 59}, {98, 123}, {124, 138}, {86, 97}, {0, 11}, {12, 23}, {24, 35}, {36, 47},
}};

// The disassembler's four key sections, in the order they are written.
inline constexpr std::array<key_slot_range, 2> alt_key_section{{{60, 85}, {48, 59}}};
inline constexpr std::array<key_slot_range, 2> ctrl_key_section{{{98, 123}, {124, 138}}};
inline constexpr std::array<key_slot_range, 1> other_key_section{{{86, 97}}};
inline constexpr std::array<key_slot_range, 4> function_key_section{{{0, 11}, {36, 47}, {24, 35}, {12, 23}}};

static_assert([] {
    for (const auto& keys : key_slots)
        if (keys.cfgd.empty() || keys.cfgc.empty()) return false;
    return true;
}(), "every key slot has its keywords");
