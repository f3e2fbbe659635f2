// The automation areas: auto engage and auto log on triggers with their
// macro stacks, auto answer set-ups, event schedules and the five user menus.
//
// Triggers and auto answer sub-strings are read through caret translation;
// everything of auto engage and auto log on is written caret-escaped, the
// rest as it stands. Keywords are the same for both programs.
//
// Assembler order (automation stage, after the key-translation names):
//   auto_engage_trigger_fields, auto_engage_pre_post_fields,
//   auto_engage_macro_fields; auto_log_on_trigger_fields,
//   auto_log_on_macro_fields; auto_answer_fields; Schedule_x and
//   SchedMacro_x interleaved (A, A, B, B, ..); user_menu_fields.
// Disassembler order: auto_engage_pre_post_fields, auto_engage_trigger_fields,
//   auto_engage_macro_fields; auto_log_on_trigger_fields,
//   auto_log_on_macro_fields; schedule_fields, schedule_macro_fields;
//   auto_answer_fields (then the external protocols); user_menu_fields.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "record/field_row.h"

// The longest trigger the assembler keeps after caret translation.
inline constexpr std::uint16_t trigger_kept_characters = 19;

// Auto engage: macro stacks run right before and right after a triggered one.
inline constexpr std::array<field_row, 2> auto_engage_pre_post_fields{{
    escaped_row(26184, 80, "PreAutoM"),
    escaped_row(26264, 80, "PostAutoM"),
}};

// Auto engage sequence triggers A..J.
inline constexpr std::uint16_t auto_engage_trigger_base = 27624;
// Trigger A starts at 27624 and each next one 20 bytes on, so J starts at 27804 and the last byte
// is 27823. Every row is written with value_format::escaped_text and kept to
// trigger_kept_characters after translation, one short of its 20-byte width.
inline constexpr std::array<field_row, 10> auto_engage_trigger_fields{{
    trigger_row(auto_engage_trigger_base + 20 * 0, 20, "AutoDnld_A", value_format::escaped_text, trigger_kept_characters),
    trigger_row(auto_engage_trigger_base + 20 * 1, 20, "AutoDnld_B", value_format::escaped_text, trigger_kept_characters),
    trigger_row(auto_engage_trigger_base + 20 * 2, 20, "AutoDnld_C", value_format::escaped_text, trigger_kept_characters),
    trigger_row(auto_engage_trigger_base + 20 * 3, 20, "AutoDnld_D", value_format::escaped_text, trigger_kept_characters),
    trigger_row(auto_engage_trigger_base + 20 * 4, 20, "AutoDnld_E", value_format::escaped_text, trigger_kept_characters),
    trigger_row(auto_engage_trigger_base + 20 * 5, 20, "AutoDnld_F", value_format::escaped_text, trigger_kept_characters),
    trigger_row(auto_engage_trigger_base + 20 * 6, 20, "AutoDnld_G", value_format::escaped_text, trigger_kept_characters),
    trigger_row(auto_engage_trigger_base + 20 * 7, 20, "AutoDnld_H", value_format::escaped_text, trigger_kept_characters),
    trigger_row(auto_engage_trigger_base + 20 * 8, 20, "AutoDnld_I", value_format::escaped_text, trigger_kept_characters),
    trigger_row(auto_engage_trigger_base + 20 * 9, 20, "AutoDnld_J", value_format::escaped_text, trigger_kept_characters),
}};

// Auto engage macro stacks A..J, one per trigger.
inline constexpr std::uint16_t auto_engage_macro_base = 26344;
// The ten 80-byte stacks run from 26344 to 27143, straight after PreAutoM (26184) and PostAutoM
// (26264), which end exactly at auto_engage_macro_base. Stack A at 26344 belongs to trigger A, and
// so on up to J at 27064.
inline constexpr std::array<field_row, 10> auto_engage_macro_fields{{
    escaped_row(auto_engage_macro_base + 80 * 0, 80, "AutoMacro_A"),
    escaped_row(auto_engage_macro_base + 80 * 1, 80, "AutoMacro_B"),
    escaped_row(auto_engage_macro_base + 80 * 2, 80, "AutoMacro_C"),
    escaped_row(auto_engage_macro_base + 80 * 3, 80, "AutoMacro_D"),
    escaped_row(auto_engage_macro_base + 80 * 4, 80, "AutoMacro_E"),
    escaped_row(auto_engage_macro_base + 80 * 5, 80, "AutoMacro_F"),
    escaped_row(auto_engage_macro_base + 80 * 6, 80, "AutoMacro_G"),
    escaped_row(auto_engage_macro_base + 80 * 7, 80, "AutoMacro_H"),
    escaped_row(auto_engage_macro_base + 80 * 8, 80, "AutoMacro_I"),
    escaped_row(auto_engage_macro_base + 80 * 9, 80, "AutoMacro_J"),
}};

// Auto log on sequence triggers A..K.
inline constexpr std::uint16_t auto_log_on_trigger_base = 28904;
// Eleven triggers, one more than auto engage, 20 bytes apart from 28904 and ending at 29123. They
// share the escaped writing and the 19-character limit with the auto engage triggers.
inline constexpr std::array<field_row, 11> auto_log_on_trigger_fields{{
    trigger_row(auto_log_on_trigger_base + 20 * 0, 20, "AutoLogOn_A", value_format::escaped_text, trigger_kept_characters),
    trigger_row(auto_log_on_trigger_base + 20 * 1, 20, "AutoLogOn_B", value_format::escaped_text, trigger_kept_characters),
    trigger_row(auto_log_on_trigger_base + 20 * 2, 20, "AutoLogOn_C", value_format::escaped_text, trigger_kept_characters),
    trigger_row(auto_log_on_trigger_base + 20 * 3, 20, "AutoLogOn_D", value_format::escaped_text, trigger_kept_characters),
    trigger_row(auto_log_on_trigger_base + 20 * 4, 20, "AutoLogOn_E", value_format::escaped_text, trigger_kept_characters),
    trigger_row(auto_log_on_trigger_base + 20 * 5, 20, "AutoLogOn_F", value_format::escaped_text, trigger_kept_characters),
    trigger_row(auto_log_on_trigger_base + 20 * 6, 20, "AutoLogOn_G", value_format::escaped_text, trigger_kept_characters),
    trigger_row(auto_log_on_trigger_base + 20 * 7, 20, "AutoLogOn_H", value_format::escaped_text, trigger_kept_characters),
    trigger_row(auto_log_on_trigger_base + 20 * 8, 20, "AutoLogOn_I", value_format::escaped_text, trigger_kept_characters),
    trigger_row(auto_log_on_trigger_base + 20 * 9, 20, "AutoLogOn_J", value_format::escaped_text, trigger_kept_characters),
    trigger_row(auto_log_on_trigger_base + 20 * 10, 20, "AutoLogOn_K", value_format::escaped_text, trigger_kept_characters),
}};

// Auto log on macro stacks A..K.
inline constexpr std::uint16_t auto_log_on_macro_base = 28024;
// The eleven 80-byte stacks fill 28024 to 28903, ending exactly where auto_log_on_trigger_base
// begins; stack K starts at 28024 + 800 = 28824.
inline constexpr std::array<field_row, 11> auto_log_on_macro_fields{{
    escaped_row(auto_log_on_macro_base + 80 * 0, 80, "AutoLMacro_A"),
    escaped_row(auto_log_on_macro_base + 80 * 1, 80, "AutoLMacro_B"),
    escaped_row(auto_log_on_macro_base + 80 * 2, 80, "AutoLMacro_C"),
    escaped_row(auto_log_on_macro_base + 80 * 3, 80, "AutoLMacro_D"),
    escaped_row(auto_log_on_macro_base + 80 * 4, 80, "AutoLMacro_E"),
    escaped_row(auto_log_on_macro_base + 80 * 5, 80, "AutoLMacro_F"),
    escaped_row(auto_log_on_macro_base + 80 * 6, 80, "AutoLMacro_G"),
    escaped_row(auto_log_on_macro_base + 80 * 7, 80, "AutoLMacro_H"),
    escaped_row(auto_log_on_macro_base + 80 * 8, 80, "AutoLMacro_I"),
    escaped_row(auto_log_on_macro_base + 80 * 9, 80, "AutoLMacro_J"),
    escaped_row(auto_log_on_macro_base + 80 * 10, 80, "AutoLMacro_K"),
}};

// Auto answer: sub-string and macro stack A, B, C in pairs, then the default
// macro stack. The sub-strings are translated like triggers on reading but
// written back as plain text.
inline constexpr std::uint16_t auto_answer_base = 29244;
// The three 40-byte sub-strings take 29244 to 29363, so the macro block starts right after them:
// stack A at 29364, B at 29444, C at 29524.
inline constexpr std::uint16_t auto_answer_macro_base = 29364;
// 29364 + 3 × 80 = 29604: the default stack follows stack C directly and ends at 29683, just
// before schedule_base.
inline constexpr std::uint16_t auto_answer_default_macro = 29604;
// Rows alternate between the two blocks (sub-string A at 29244, its stack at 29364, sub-string B
// at 29284, its stack at 29444), so row order is not offset order. The sub-strings use
// value_format::text and keep 19 characters of a 40-byte field.
inline constexpr std::array<field_row, 7> auto_answer_fields{{
    trigger_row(auto_answer_base + 40 * 0, 40, "AutoAnswer_A", value_format::text, trigger_kept_characters),
    text_row(auto_answer_macro_base + 80 * 0, 80, "AutoAnsMac_A"),
    trigger_row(auto_answer_base + 40 * 1, 40, "AutoAnswer_B", value_format::text, trigger_kept_characters),
    text_row(auto_answer_macro_base + 80 * 1, 80, "AutoAnsMac_B"),
    trigger_row(auto_answer_base + 40 * 2, 40, "AutoAnswer_C", value_format::text, trigger_kept_characters),
    text_row(auto_answer_macro_base + 80 * 2, 80, "AutoAnsMac_C"),
    text_row(auto_answer_default_macro, 80, "DefaultMac"),
}};

// Event schedules A..I.
inline constexpr std::uint16_t schedule_base = 29684;
// Nine 40-byte schedules from 29684 end at 30043; unlike the trigger tables they are plain
// text_row entries with no character limit of their own.
inline constexpr std::array<field_row, 9> schedule_fields{{
    text_row(schedule_base + 40 * 0, 40, "Schedule_A"),
    text_row(schedule_base + 40 * 1, 40, "Schedule_B"),
    text_row(schedule_base + 40 * 2, 40, "Schedule_C"),
    text_row(schedule_base + 40 * 3, 40, "Schedule_D"),
    text_row(schedule_base + 40 * 4, 40, "Schedule_E"),
    text_row(schedule_base + 40 * 5, 40, "Schedule_F"),
    text_row(schedule_base + 40 * 6, 40, "Schedule_G"),
    text_row(schedule_base + 40 * 7, 40, "Schedule_H"),
    text_row(schedule_base + 40 * 8, 40, "Schedule_I"),
}};

// Event macro stacks A..I, run at the beginning of their event.
inline constexpr std::uint16_t schedule_macro_base = 30124;
// Nine 80-byte stacks from 30124 end at 30843, the byte before user_menu_base, so the menus follow
// them directly.
inline constexpr std::array<field_row, 9> schedule_macro_fields{{
    text_row(schedule_macro_base + 80 * 0, 80, "SchedMacro_A"),
    text_row(schedule_macro_base + 80 * 1, 80, "SchedMacro_B"),
    text_row(schedule_macro_base + 80 * 2, 80, "SchedMacro_C"),
    text_row(schedule_macro_base + 80 * 3, 80, "SchedMacro_D"),
    text_row(schedule_macro_base + 80 * 4, 80, "SchedMacro_E"),
    text_row(schedule_macro_base + 80 * 5, 80, "SchedMacro_F"),
    text_row(schedule_macro_base + 80 * 6, 80, "SchedMacro_G"),
    text_row(schedule_macro_base + 80 * 7, 80, "SchedMacro_H"),
    text_row(schedule_macro_base + 80 * 8, 80, "SchedMacro_I"),
}};

// User menus 1..5, 715 bytes each: the title (text(15)), then seven entries
// A..G of a description (text(20)) and a macro stack (text(80)).
inline constexpr std::uint16_t user_menu_base = 30844;
// 15 + 7 × 100 = 715, the title and seven entries with no gap. Menu 5 starts at 30844 + 4 × 715 =
// 33704, and its last byte is 34418, inside the 16-bit offsets used here.
inline constexpr std::uint16_t user_menu_size = 715;
inline constexpr std::uint16_t user_menu_count = 5;
inline constexpr std::uint16_t user_menu_entries = 7;
inline constexpr std::uint16_t user_menu_title_width = 15;
// The description and macro widths add up to this (20 + 80 = 100), so entry e starts 15 + 100 × e
// bytes into its menu.
inline constexpr std::uint16_t user_menu_entry_size = 100;
inline constexpr std::uint16_t user_menu_desc_width = 20;
inline constexpr std::uint16_t user_menu_macro_width = 80;

// Only menus 1 to 5 land in the menu area. Example: menu 3 starts at 30844 + 2 × 715 = 32274.
constexpr std::uint16_t user_menu_offset(std::uint16_t menu) {  // menu 1..5
    return static_cast<std::uint16_t>(user_menu_base + user_menu_size * (menu - 1));
}
// Example: menu 2, entry 3 (D), has its description at 31559 + 15 + 300 = 31874.
constexpr std::uint16_t user_menu_desc_offset(std::uint16_t menu, std::uint16_t entry) {  // entry 0..6
    return static_cast<std::uint16_t>(user_menu_offset(menu) + user_menu_title_width +
                                      user_menu_entry_size * entry);
}
// The stack follows its 20-byte description: menu 2 entry D's stack is at 31894 and runs to 31973,
// so entry E's description begins at 31974.
constexpr std::uint16_t user_menu_macro_offset(std::uint16_t menu, std::uint16_t entry) {
    return static_cast<std::uint16_t>(user_menu_desc_offset(menu, entry) + user_menu_desc_width);
}

// A menu's title: stored as written, or the menu's built-in title ("User
// Menu #1" .. "#5") when User_m_Title is missing or empty.
constexpr field_row menu_title_row(std::uint16_t menu, std::string_view keyword) {
    // Indexed by menu − 1, so menu must be 1 to 5; an index outside the array would stop the
    // constant evaluation of user_menu_fields.
    constexpr std::array<std::string_view, user_menu_count> builtin_titles{
        "User Menu #1", "User Menu #2", "User Menu #3", "User Menu #4", "User Menu #5",
    };
    // The row starts as an ordinary 15-byte text field at the start of the menu; only its reading
    // and its default text are changed after that, and the offset, width and keyword stay as
    // given.
    field_row row = text_row(user_menu_offset(menu), user_menu_title_width, keyword);
    row.reading = cfgc_reading::line_menu_title;
    row.default_text = builtin_titles[menu - 1];
    return row;
}

// Fifteen rows per menu, in the order both programs walk them: the title,
// then each entry's description and macro stack. Row 15 * (m - 1) is the
// title of menu m.
inline constexpr std::array<field_row, 75> user_menu_fields{{
    // menu 1
    menu_title_row(1, "User_1_Title"),
    text_row(user_menu_desc_offset(1, 0), user_menu_desc_width, "User1_desc_A"),
    text_row(user_menu_macro_offset(1, 0), user_menu_macro_width, "User1_macro_A"),
    text_row(user_menu_desc_offset(1, 1), user_menu_desc_width, "User1_desc_B"),
    text_row(user_menu_macro_offset(1, 1), user_menu_macro_width, "User1_macro_B"),
    text_row(user_menu_desc_offset(1, 2), user_menu_desc_width, "User1_desc_C"),
    text_row(user_menu_macro_offset(1, 2), user_menu_macro_width, "User1_macro_C"),
    text_row(user_menu_desc_offset(1, 3), user_menu_desc_width, "User1_desc_D"),
    text_row(user_menu_macro_offset(1, 3), user_menu_macro_width, "User1_macro_D"),
    text_row(user_menu_desc_offset(1, 4), user_menu_desc_width, "User1_desc_E"),
    text_row(user_menu_macro_offset(1, 4), user_menu_macro_width, "User1_macro_E"),
    text_row(user_menu_desc_offset(1, 5), user_menu_desc_width, "User1_desc_F"),
    text_row(user_menu_macro_offset(1, 5), user_menu_macro_width, "User1_macro_F"),
    text_row(user_menu_desc_offset(1, 6), user_menu_desc_width, "User1_desc_G"),
    text_row(user_menu_macro_offset(1, 6), user_menu_macro_width, "User1_macro_G"),
    // menu 2
    menu_title_row(2, "User_2_Title"),
    text_row(user_menu_desc_offset(2, 0), user_menu_desc_width, "User2_desc_A"),
    text_row(user_menu_macro_offset(2, 0), user_menu_macro_width, "User2_macro_A"),
    text_row(user_menu_desc_offset(2, 1), user_menu_desc_width, "User2_desc_B"),
    text_row(user_menu_macro_offset(2, 1), user_menu_macro_width, "User2_macro_B"),
    text_row(user_menu_desc_offset(2, 2), user_menu_desc_width, "User2_desc_C"),
    text_row(user_menu_macro_offset(2, 2), user_menu_macro_width, "User2_macro_C"),
    text_row(user_menu_desc_offset(2, 3), user_menu_desc_width, "User2_desc_D"),
    text_row(user_menu_macro_offset(2, 3), user_menu_macro_width, "User2_macro_D"),
    text_row(user_menu_desc_offset(2, 4), user_menu_desc_width, "User2_desc_E"),
    text_row(user_menu_macro_offset(2, 4), user_menu_macro_width, "User2_macro_E"),
    text_row(user_menu_desc_offset(2, 5), user_menu_desc_width, "User2_desc_F"),
    text_row(user_menu_macro_offset(2, 5), user_menu_macro_width, "User2_macro_F"),
    text_row(user_menu_desc_offset(2, 6), user_menu_desc_width, "User2_desc_G"),
    text_row(user_menu_macro_offset(2, 6), user_menu_macro_width, "User2_macro_G"),
    // menu 3
    menu_title_row(3, "User_3_Title"),
    text_row(user_menu_desc_offset(3, 0), user_menu_desc_width, "User3_desc_A"),
    text_row(user_menu_macro_offset(3, 0), user_menu_macro_width, "User3_macro_A"),
    text_row(user_menu_desc_offset(3, 1), user_menu_desc_width, "User3_desc_B"),
    text_row(user_menu_macro_offset(3, 1), user_menu_macro_width, "User3_macro_B"),
    text_row(user_menu_desc_offset(3, 2), user_menu_desc_width, "User3_desc_C"),
    text_row(user_menu_macro_offset(3, 2), user_menu_macro_width, "User3_macro_C"),
    text_row(user_menu_desc_offset(3, 3), user_menu_desc_width, "User3_desc_D"),
    text_row(user_menu_macro_offset(3, 3), user_menu_macro_width, "User3_macro_D"),
    text_row(user_menu_desc_offset(3, 4), user_menu_desc_width, "User3_desc_E"),
    text_row(user_menu_macro_offset(3, 4), user_menu_macro_width, "User3_macro_E"),
    text_row(user_menu_desc_offset(3, 5), user_menu_desc_width, "User3_desc_F"),
    text_row(user_menu_macro_offset(3, 5), user_menu_macro_width, "User3_macro_F"),
    text_row(user_menu_desc_offset(3, 6), user_menu_desc_width, "User3_desc_G"),
    text_row(user_menu_macro_offset(3, 6), user_menu_macro_width, "User3_macro_G"),
    // menu 4
    menu_title_row(4, "User_4_Title"),
    text_row(user_menu_desc_offset(4, 0), user_menu_desc_width, "User4_desc_A"),
    text_row(user_menu_macro_offset(4, 0), user_menu_macro_width, "User4_macro_A"),
    text_row(user_menu_desc_offset(4, 1), user_menu_desc_width, "User4_desc_B"),
    text_row(user_menu_macro_offset(4, 1), user_menu_macro_width, "User4_macro_B"),
    text_row(user_menu_desc_offset(4, 2), user_menu_desc_width, "User4_desc_C"),
    text_row(user_menu_macro_offset(4, 2), user_menu_macro_width, "User4_macro_C"),
    text_row(user_menu_desc_offset(4, 3), user_menu_desc_width, "User4_desc_D"),
    text_row(user_menu_macro_offset(4, 3), user_menu_macro_width, "User4_macro_D"),
    text_row(user_menu_desc_offset(4, 4), user_menu_desc_width, "User4_desc_E"),
    text_row(user_menu_macro_offset(4, 4), user_menu_macro_width, "User4_macro_E"),
    text_row(user_menu_desc_offset(4, 5), user_menu_desc_width, "User4_desc_F"),
    text_row(user_menu_macro_offset(4, 5), user_menu_macro_width, "User4_macro_F"),
    text_row(user_menu_desc_offset(4, 6), user_menu_desc_width, "User4_desc_G"),
    text_row(user_menu_macro_offset(4, 6), user_menu_macro_width, "User4_macro_G"),
    // menu 5
    menu_title_row(5, "User_5_Title"),
    text_row(user_menu_desc_offset(5, 0), user_menu_desc_width, "User5_desc_A"),
    text_row(user_menu_macro_offset(5, 0), user_menu_macro_width, "User5_macro_A"),
    text_row(user_menu_desc_offset(5, 1), user_menu_desc_width, "User5_desc_B"),
    text_row(user_menu_macro_offset(5, 1), user_menu_macro_width, "User5_macro_B"),
    text_row(user_menu_desc_offset(5, 2), user_menu_desc_width, "User5_desc_C"),
    text_row(user_menu_macro_offset(5, 2), user_menu_macro_width, "User5_macro_C"),
    text_row(user_menu_desc_offset(5, 3), user_menu_desc_width, "User5_desc_D"),
    text_row(user_menu_macro_offset(5, 3), user_menu_macro_width, "User5_macro_D"),
    text_row(user_menu_desc_offset(5, 4), user_menu_desc_width, "User5_desc_E"),
    text_row(user_menu_macro_offset(5, 4), user_menu_macro_width, "User5_macro_E"),
    text_row(user_menu_desc_offset(5, 5), user_menu_desc_width, "User5_desc_F"),
    text_row(user_menu_macro_offset(5, 5), user_menu_macro_width, "User5_macro_F"),
    text_row(user_menu_desc_offset(5, 6), user_menu_desc_width, "User5_desc_G"),
    text_row(user_menu_macro_offset(5, 6), user_menu_macro_width, "User5_macro_G"),
}};

// 1 + 2 × 7 = 15 rows per menu. Entry e of menu m has its description in row 15 × (m − 1) + 1 + 2e
// and its stack in the next row, so menu 5 entry G's stack is row 74, the last of the 75.
inline constexpr std::uint16_t user_menu_rows_per_menu = 1 + 2 * user_menu_entries;

// Each table is checked at compile time by rows_complete; a table that fails the check stops the
// build before anything can use it.
static_assert(rows_complete(auto_engage_pre_post_fields));
static_assert(rows_complete(auto_engage_trigger_fields));
static_assert(rows_complete(auto_engage_macro_fields));
static_assert(rows_complete(auto_log_on_trigger_fields));
static_assert(rows_complete(auto_log_on_macro_fields));
static_assert(rows_complete(auto_answer_fields));
static_assert(rows_complete(schedule_fields));
static_assert(rows_complete(schedule_macro_fields));
static_assert(rows_complete(user_menu_fields));
