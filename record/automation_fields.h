// The automation areas: auto engage and auto log on triggers with their
// macro stacks, auto answer set-ups, event schedules and the five user menus.
//
// Rows carry the assembler's conversion (triggers and auto answer
// sub-strings go through translate_carets) and the disassembler's format
// (escaped text for everything of auto engage and auto log on, plain text
// elsewhere). Keywords are the same for both programs.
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

#include "record/field_format.h"

// The longest trigger the assembler keeps after caret translation.
inline constexpr std::uint16_t trigger_max_length = 19;

// Auto engage: macro stacks run right before and right after a triggered one.
inline constexpr std::array<text_field, 2> auto_engage_pre_post_fields{{
    {26184, 80, "PreAutoM", "PreAutoM", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
    {26264, 80, "PostAutoM", "PostAutoM", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
}};

// Auto engage sequence triggers A..J.
inline constexpr std::uint16_t auto_engage_trigger_base = 27624;
inline constexpr std::array<text_field, 10> auto_engage_trigger_fields{{
    {auto_engage_trigger_base + 20 * 0, 20, "AutoDnld_A", "AutoDnld_A", default_fetch_limit, text_conversion::trigger, value_format::escaped_text},
    {auto_engage_trigger_base + 20 * 1, 20, "AutoDnld_B", "AutoDnld_B", default_fetch_limit, text_conversion::trigger, value_format::escaped_text},
    {auto_engage_trigger_base + 20 * 2, 20, "AutoDnld_C", "AutoDnld_C", default_fetch_limit, text_conversion::trigger, value_format::escaped_text},
    {auto_engage_trigger_base + 20 * 3, 20, "AutoDnld_D", "AutoDnld_D", default_fetch_limit, text_conversion::trigger, value_format::escaped_text},
    {auto_engage_trigger_base + 20 * 4, 20, "AutoDnld_E", "AutoDnld_E", default_fetch_limit, text_conversion::trigger, value_format::escaped_text},
    {auto_engage_trigger_base + 20 * 5, 20, "AutoDnld_F", "AutoDnld_F", default_fetch_limit, text_conversion::trigger, value_format::escaped_text},
    {auto_engage_trigger_base + 20 * 6, 20, "AutoDnld_G", "AutoDnld_G", default_fetch_limit, text_conversion::trigger, value_format::escaped_text},
    {auto_engage_trigger_base + 20 * 7, 20, "AutoDnld_H", "AutoDnld_H", default_fetch_limit, text_conversion::trigger, value_format::escaped_text},
    {auto_engage_trigger_base + 20 * 8, 20, "AutoDnld_I", "AutoDnld_I", default_fetch_limit, text_conversion::trigger, value_format::escaped_text},
    {auto_engage_trigger_base + 20 * 9, 20, "AutoDnld_J", "AutoDnld_J", default_fetch_limit, text_conversion::trigger, value_format::escaped_text},
}};

// Auto engage macro stacks A..J, one per trigger.
inline constexpr std::uint16_t auto_engage_macro_base = 26344;
inline constexpr std::array<text_field, 10> auto_engage_macro_fields{{
    {auto_engage_macro_base + 80 * 0, 80, "AutoMacro_A", "AutoMacro_A", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
    {auto_engage_macro_base + 80 * 1, 80, "AutoMacro_B", "AutoMacro_B", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
    {auto_engage_macro_base + 80 * 2, 80, "AutoMacro_C", "AutoMacro_C", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
    {auto_engage_macro_base + 80 * 3, 80, "AutoMacro_D", "AutoMacro_D", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
    {auto_engage_macro_base + 80 * 4, 80, "AutoMacro_E", "AutoMacro_E", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
    {auto_engage_macro_base + 80 * 5, 80, "AutoMacro_F", "AutoMacro_F", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
    {auto_engage_macro_base + 80 * 6, 80, "AutoMacro_G", "AutoMacro_G", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
    {auto_engage_macro_base + 80 * 7, 80, "AutoMacro_H", "AutoMacro_H", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
    {auto_engage_macro_base + 80 * 8, 80, "AutoMacro_I", "AutoMacro_I", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
    {auto_engage_macro_base + 80 * 9, 80, "AutoMacro_J", "AutoMacro_J", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
}};

// Auto log on sequence triggers A..K.
inline constexpr std::uint16_t auto_log_on_trigger_base = 28904;
inline constexpr std::array<text_field, 11> auto_log_on_trigger_fields{{
    {auto_log_on_trigger_base + 20 * 0, 20, "AutoLogOn_A", "AutoLogOn_A", default_fetch_limit, text_conversion::trigger, value_format::escaped_text},
    {auto_log_on_trigger_base + 20 * 1, 20, "AutoLogOn_B", "AutoLogOn_B", default_fetch_limit, text_conversion::trigger, value_format::escaped_text},
    {auto_log_on_trigger_base + 20 * 2, 20, "AutoLogOn_C", "AutoLogOn_C", default_fetch_limit, text_conversion::trigger, value_format::escaped_text},
    {auto_log_on_trigger_base + 20 * 3, 20, "AutoLogOn_D", "AutoLogOn_D", default_fetch_limit, text_conversion::trigger, value_format::escaped_text},
    {auto_log_on_trigger_base + 20 * 4, 20, "AutoLogOn_E", "AutoLogOn_E", default_fetch_limit, text_conversion::trigger, value_format::escaped_text},
    {auto_log_on_trigger_base + 20 * 5, 20, "AutoLogOn_F", "AutoLogOn_F", default_fetch_limit, text_conversion::trigger, value_format::escaped_text},
    {auto_log_on_trigger_base + 20 * 6, 20, "AutoLogOn_G", "AutoLogOn_G", default_fetch_limit, text_conversion::trigger, value_format::escaped_text},
    {auto_log_on_trigger_base + 20 * 7, 20, "AutoLogOn_H", "AutoLogOn_H", default_fetch_limit, text_conversion::trigger, value_format::escaped_text},
    {auto_log_on_trigger_base + 20 * 8, 20, "AutoLogOn_I", "AutoLogOn_I", default_fetch_limit, text_conversion::trigger, value_format::escaped_text},
    {auto_log_on_trigger_base + 20 * 9, 20, "AutoLogOn_J", "AutoLogOn_J", default_fetch_limit, text_conversion::trigger, value_format::escaped_text},
    {auto_log_on_trigger_base + 20 * 10, 20, "AutoLogOn_K", "AutoLogOn_K", default_fetch_limit, text_conversion::trigger, value_format::escaped_text},
}};

// Auto log on macro stacks A..K.
inline constexpr std::uint16_t auto_log_on_macro_base = 28024;
inline constexpr std::array<text_field, 11> auto_log_on_macro_fields{{
    {auto_log_on_macro_base + 80 * 0, 80, "AutoLMacro_A", "AutoLMacro_A", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
    {auto_log_on_macro_base + 80 * 1, 80, "AutoLMacro_B", "AutoLMacro_B", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
    {auto_log_on_macro_base + 80 * 2, 80, "AutoLMacro_C", "AutoLMacro_C", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
    {auto_log_on_macro_base + 80 * 3, 80, "AutoLMacro_D", "AutoLMacro_D", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
    {auto_log_on_macro_base + 80 * 4, 80, "AutoLMacro_E", "AutoLMacro_E", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
    {auto_log_on_macro_base + 80 * 5, 80, "AutoLMacro_F", "AutoLMacro_F", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
    {auto_log_on_macro_base + 80 * 6, 80, "AutoLMacro_G", "AutoLMacro_G", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
    {auto_log_on_macro_base + 80 * 7, 80, "AutoLMacro_H", "AutoLMacro_H", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
    {auto_log_on_macro_base + 80 * 8, 80, "AutoLMacro_I", "AutoLMacro_I", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
    {auto_log_on_macro_base + 80 * 9, 80, "AutoLMacro_J", "AutoLMacro_J", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
    {auto_log_on_macro_base + 80 * 10, 80, "AutoLMacro_K", "AutoLMacro_K", default_fetch_limit, text_conversion::as_written, value_format::escaped_text},
}};

// Auto answer: sub-string and macro stack A, B, C in pairs, then the default
// macro stack. The sub-strings are translated like triggers on reading but
// written back as plain text.
inline constexpr std::uint16_t auto_answer_base = 29244;
inline constexpr std::uint16_t auto_answer_macro_base = 29364;
inline constexpr std::uint16_t auto_answer_default_macro = 29604;
inline constexpr std::array<text_field, 7> auto_answer_fields{{
    {auto_answer_base + 40 * 0, 40, "AutoAnswer_A", "AutoAnswer_A", default_fetch_limit, text_conversion::trigger, value_format::text},
    {auto_answer_macro_base + 80 * 0, 80, "AutoAnsMac_A", "AutoAnsMac_A"},
    {auto_answer_base + 40 * 1, 40, "AutoAnswer_B", "AutoAnswer_B", default_fetch_limit, text_conversion::trigger, value_format::text},
    {auto_answer_macro_base + 80 * 1, 80, "AutoAnsMac_B", "AutoAnsMac_B"},
    {auto_answer_base + 40 * 2, 40, "AutoAnswer_C", "AutoAnswer_C", default_fetch_limit, text_conversion::trigger, value_format::text},
    {auto_answer_macro_base + 80 * 2, 80, "AutoAnsMac_C", "AutoAnsMac_C"},
    {auto_answer_default_macro, 80, "DefaultMac", "DefaultMac"},
}};

// Event schedules A..I.
inline constexpr std::uint16_t schedule_base = 29684;
inline constexpr std::array<text_field, 9> schedule_fields{{
    {schedule_base + 40 * 0, 40, "Schedule_A", "Schedule_A"},
    {schedule_base + 40 * 1, 40, "Schedule_B", "Schedule_B"},
    {schedule_base + 40 * 2, 40, "Schedule_C", "Schedule_C"},
    {schedule_base + 40 * 3, 40, "Schedule_D", "Schedule_D"},
    {schedule_base + 40 * 4, 40, "Schedule_E", "Schedule_E"},
    {schedule_base + 40 * 5, 40, "Schedule_F", "Schedule_F"},
    {schedule_base + 40 * 6, 40, "Schedule_G", "Schedule_G"},
    {schedule_base + 40 * 7, 40, "Schedule_H", "Schedule_H"},
    {schedule_base + 40 * 8, 40, "Schedule_I", "Schedule_I"},
}};

// Event macro stacks A..I, run at the beginning of their event.
inline constexpr std::uint16_t schedule_macro_base = 30124;
inline constexpr std::array<text_field, 9> schedule_macro_fields{{
    {schedule_macro_base + 80 * 0, 80, "SchedMacro_A", "SchedMacro_A"},
    {schedule_macro_base + 80 * 1, 80, "SchedMacro_B", "SchedMacro_B"},
    {schedule_macro_base + 80 * 2, 80, "SchedMacro_C", "SchedMacro_C"},
    {schedule_macro_base + 80 * 3, 80, "SchedMacro_D", "SchedMacro_D"},
    {schedule_macro_base + 80 * 4, 80, "SchedMacro_E", "SchedMacro_E"},
    {schedule_macro_base + 80 * 5, 80, "SchedMacro_F", "SchedMacro_F"},
    {schedule_macro_base + 80 * 6, 80, "SchedMacro_G", "SchedMacro_G"},
    {schedule_macro_base + 80 * 7, 80, "SchedMacro_H", "SchedMacro_H"},
    {schedule_macro_base + 80 * 8, 80, "SchedMacro_I", "SchedMacro_I"},
}};

// User menus 1..5, 715 bytes each: the title (text(15)), then seven entries
// A..G of a description (text(20)) and a macro stack (text(80)).
inline constexpr std::uint16_t user_menu_base = 30844;
inline constexpr std::uint16_t user_menu_size = 715;
inline constexpr std::uint16_t user_menu_count = 5;
inline constexpr std::uint16_t user_menu_entries = 7;
inline constexpr std::uint16_t user_menu_title_width = 15;
inline constexpr std::uint16_t user_menu_entry_size = 100;
inline constexpr std::uint16_t user_menu_desc_width = 20;
inline constexpr std::uint16_t user_menu_macro_width = 80;

constexpr std::uint16_t user_menu_offset(std::uint16_t menu) {  // menu 1..5
    return static_cast<std::uint16_t>(user_menu_base + user_menu_size * (menu - 1));
}
constexpr std::uint16_t user_menu_desc_offset(std::uint16_t menu, std::uint16_t entry) {  // entry 0..6
    return static_cast<std::uint16_t>(user_menu_offset(menu) + user_menu_title_width +
                                      user_menu_entry_size * entry);
}
constexpr std::uint16_t user_menu_macro_offset(std::uint16_t menu, std::uint16_t entry) {
    return static_cast<std::uint16_t>(user_menu_desc_offset(menu, entry) + user_menu_desc_width);
}

// The title stored when User_m_Title is missing or empty.
inline constexpr std::array<std::string_view, user_menu_count> user_menu_default_titles{
    "User Menu #1", "User Menu #2", "User Menu #3", "User Menu #4", "User Menu #5",
};

// Fifteen rows per menu, in the order both programs walk them: the title,
// then each entry's description and macro stack. Row 15 * (m - 1) is the
// title of menu m.
inline constexpr std::array<text_field, 75> user_menu_fields{{
    // menu 1
    {user_menu_offset(1), user_menu_title_width, "User_1_Title", "User_1_Title"},
    {user_menu_desc_offset(1, 0), user_menu_desc_width, "User1_desc_A", "User1_desc_A"},
    {user_menu_macro_offset(1, 0), user_menu_macro_width, "User1_macro_A", "User1_macro_A"},
    {user_menu_desc_offset(1, 1), user_menu_desc_width, "User1_desc_B", "User1_desc_B"},
    {user_menu_macro_offset(1, 1), user_menu_macro_width, "User1_macro_B", "User1_macro_B"},
    {user_menu_desc_offset(1, 2), user_menu_desc_width, "User1_desc_C", "User1_desc_C"},
    {user_menu_macro_offset(1, 2), user_menu_macro_width, "User1_macro_C", "User1_macro_C"},
    {user_menu_desc_offset(1, 3), user_menu_desc_width, "User1_desc_D", "User1_desc_D"},
    {user_menu_macro_offset(1, 3), user_menu_macro_width, "User1_macro_D", "User1_macro_D"},
    {user_menu_desc_offset(1, 4), user_menu_desc_width, "User1_desc_E", "User1_desc_E"},
    {user_menu_macro_offset(1, 4), user_menu_macro_width, "User1_macro_E", "User1_macro_E"},
    {user_menu_desc_offset(1, 5), user_menu_desc_width, "User1_desc_F", "User1_desc_F"},
    {user_menu_macro_offset(1, 5), user_menu_macro_width, "User1_macro_F", "User1_macro_F"},
    {user_menu_desc_offset(1, 6), user_menu_desc_width, "User1_desc_G", "User1_desc_G"},
    {user_menu_macro_offset(1, 6), user_menu_macro_width, "User1_macro_G", "User1_macro_G"},
    // menu 2
    {user_menu_offset(2), user_menu_title_width, "User_2_Title", "User_2_Title"},
    {user_menu_desc_offset(2, 0), user_menu_desc_width, "User2_desc_A", "User2_desc_A"},
    {user_menu_macro_offset(2, 0), user_menu_macro_width, "User2_macro_A", "User2_macro_A"},
    {user_menu_desc_offset(2, 1), user_menu_desc_width, "User2_desc_B", "User2_desc_B"},
    {user_menu_macro_offset(2, 1), user_menu_macro_width, "User2_macro_B", "User2_macro_B"},
    {user_menu_desc_offset(2, 2), user_menu_desc_width, "User2_desc_C", "User2_desc_C"},
    {user_menu_macro_offset(2, 2), user_menu_macro_width, "User2_macro_C", "User2_macro_C"},
    {user_menu_desc_offset(2, 3), user_menu_desc_width, "User2_desc_D", "User2_desc_D"},
    {user_menu_macro_offset(2, 3), user_menu_macro_width, "User2_macro_D", "User2_macro_D"},
    {user_menu_desc_offset(2, 4), user_menu_desc_width, "User2_desc_E", "User2_desc_E"},
    {user_menu_macro_offset(2, 4), user_menu_macro_width, "User2_macro_E", "User2_macro_E"},
    {user_menu_desc_offset(2, 5), user_menu_desc_width, "User2_desc_F", "User2_desc_F"},
    {user_menu_macro_offset(2, 5), user_menu_macro_width, "User2_macro_F", "User2_macro_F"},
    {user_menu_desc_offset(2, 6), user_menu_desc_width, "User2_desc_G", "User2_desc_G"},
    {user_menu_macro_offset(2, 6), user_menu_macro_width, "User2_macro_G", "User2_macro_G"},
    // menu 3
    {user_menu_offset(3), user_menu_title_width, "User_3_Title", "User_3_Title"},
    {user_menu_desc_offset(3, 0), user_menu_desc_width, "User3_desc_A", "User3_desc_A"},
    {user_menu_macro_offset(3, 0), user_menu_macro_width, "User3_macro_A", "User3_macro_A"},
    {user_menu_desc_offset(3, 1), user_menu_desc_width, "User3_desc_B", "User3_desc_B"},
    {user_menu_macro_offset(3, 1), user_menu_macro_width, "User3_macro_B", "User3_macro_B"},
    {user_menu_desc_offset(3, 2), user_menu_desc_width, "User3_desc_C", "User3_desc_C"},
    {user_menu_macro_offset(3, 2), user_menu_macro_width, "User3_macro_C", "User3_macro_C"},
    {user_menu_desc_offset(3, 3), user_menu_desc_width, "User3_desc_D", "User3_desc_D"},
    {user_menu_macro_offset(3, 3), user_menu_macro_width, "User3_macro_D", "User3_macro_D"},
    {user_menu_desc_offset(3, 4), user_menu_desc_width, "User3_desc_E", "User3_desc_E"},
    {user_menu_macro_offset(3, 4), user_menu_macro_width, "User3_macro_E", "User3_macro_E"},
    {user_menu_desc_offset(3, 5), user_menu_desc_width, "User3_desc_F", "User3_desc_F"},
    {user_menu_macro_offset(3, 5), user_menu_macro_width, "User3_macro_F", "User3_macro_F"},
    {user_menu_desc_offset(3, 6), user_menu_desc_width, "User3_desc_G", "User3_desc_G"},
    {user_menu_macro_offset(3, 6), user_menu_macro_width, "User3_macro_G", "User3_macro_G"},
    // menu 4
    {user_menu_offset(4), user_menu_title_width, "User_4_Title", "User_4_Title"},
    {user_menu_desc_offset(4, 0), user_menu_desc_width, "User4_desc_A", "User4_desc_A"},
    {user_menu_macro_offset(4, 0), user_menu_macro_width, "User4_macro_A", "User4_macro_A"},
    {user_menu_desc_offset(4, 1), user_menu_desc_width, "User4_desc_B", "User4_desc_B"},
    {user_menu_macro_offset(4, 1), user_menu_macro_width, "User4_macro_B", "User4_macro_B"},
    {user_menu_desc_offset(4, 2), user_menu_desc_width, "User4_desc_C", "User4_desc_C"},
    {user_menu_macro_offset(4, 2), user_menu_macro_width, "User4_macro_C", "User4_macro_C"},
    {user_menu_desc_offset(4, 3), user_menu_desc_width, "User4_desc_D", "User4_desc_D"},
    {user_menu_macro_offset(4, 3), user_menu_macro_width, "User4_macro_D", "User4_macro_D"},
    {user_menu_desc_offset(4, 4), user_menu_desc_width, "User4_desc_E", "User4_desc_E"},
    {user_menu_macro_offset(4, 4), user_menu_macro_width, "User4_macro_E", "User4_macro_E"},
    {user_menu_desc_offset(4, 5), user_menu_desc_width, "User4_desc_F", "User4_desc_F"},
    {user_menu_macro_offset(4, 5), user_menu_macro_width, "User4_macro_F", "User4_macro_F"},
    {user_menu_desc_offset(4, 6), user_menu_desc_width, "User4_desc_G", "User4_desc_G"},
    {user_menu_macro_offset(4, 6), user_menu_macro_width, "User4_macro_G", "User4_macro_G"},
    // menu 5
    {user_menu_offset(5), user_menu_title_width, "User_5_Title", "User_5_Title"},
    {user_menu_desc_offset(5, 0), user_menu_desc_width, "User5_desc_A", "User5_desc_A"},
    {user_menu_macro_offset(5, 0), user_menu_macro_width, "User5_macro_A", "User5_macro_A"},
    {user_menu_desc_offset(5, 1), user_menu_desc_width, "User5_desc_B", "User5_desc_B"},
    {user_menu_macro_offset(5, 1), user_menu_macro_width, "User5_macro_B", "User5_macro_B"},
    {user_menu_desc_offset(5, 2), user_menu_desc_width, "User5_desc_C", "User5_desc_C"},
    {user_menu_macro_offset(5, 2), user_menu_macro_width, "User5_macro_C", "User5_macro_C"},
    {user_menu_desc_offset(5, 3), user_menu_desc_width, "User5_desc_D", "User5_desc_D"},
    {user_menu_macro_offset(5, 3), user_menu_macro_width, "User5_macro_D", "User5_macro_D"},
    {user_menu_desc_offset(5, 4), user_menu_desc_width, "User5_desc_E", "User5_desc_E"},
    {user_menu_macro_offset(5, 4), user_menu_macro_width, "User5_macro_E", "User5_macro_E"},
    {user_menu_desc_offset(5, 5), user_menu_desc_width, "User5_desc_F", "User5_desc_F"},
    {user_menu_macro_offset(5, 5), user_menu_macro_width, "User5_macro_F", "User5_macro_F"},
    {user_menu_desc_offset(5, 6), user_menu_desc_width, "User5_desc_G", "User5_desc_G"},
    {user_menu_macro_offset(5, 6), user_menu_macro_width, "User5_macro_G", "User5_macro_G"},
}};

inline constexpr std::uint16_t user_menu_rows_per_menu = 1 + 2 * user_menu_entries;

static_assert(rows_complete(auto_engage_pre_post_fields));
static_assert(rows_complete(auto_engage_trigger_fields));
static_assert(rows_complete(auto_engage_macro_fields));
static_assert(rows_complete(auto_log_on_trigger_fields));
static_assert(rows_complete(auto_log_on_macro_fields));
static_assert(rows_complete(auto_answer_fields));
static_assert(rows_complete(schedule_fields));
static_assert(rows_complete(schedule_macro_fields));
static_assert(rows_complete(user_menu_fields));
