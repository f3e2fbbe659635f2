// The automation stage: key-translation file names, auto engage and auto
// log on triggers and macro stacks, auto answer set-ups, event schedules
// and the user menus.
#include <array>
#include <cstddef>
#include <span>

#include "assembler/field_reader.h"
#include "assembler/parse_pass.h"
#include "record/automation_fields.h"
#include "record/builtin_texts.h"

namespace {

using row_group = std::span<const field_row>;

// Each event's schedule, then its macro stack: A, A, B, B, ..
static_assert(schedule_fields.size() == schedule_macro_fields.size());
constexpr std::array<field_row, 2 * schedule_fields.size()> schedule_pairs = [] {
    std::array<field_row, 2 * schedule_fields.size()> rows{};
    for (std::size_t event = 0; event < schedule_fields.size(); ++event) {
        rows[2 * event] = schedule_fields[event];
        rows[2 * event + 1] = schedule_macro_fields[event];
    }
    return rows;
}();

// Triggers before their macro stacks; each user menu's title, then its
// entries' descriptions and macro stacks (the rows' order).
constexpr std::array<row_group, 8> automation_stage_groups{{
    auto_engage_trigger_fields, auto_engage_pre_post_fields, auto_engage_macro_fields,
    auto_log_on_trigger_fields, auto_log_on_macro_fields,
    auto_answer_fields,
    schedule_pairs,
    user_menu_fields,
}};

}  // namespace

// Triggers and auto answer sub-strings go through caret translation;
// macro stacks, schedules and menu texts are stored as written; a missing
// or empty menu title gives the menu's built-in title (the rows say so).
void automation_stage(const control_text& text, prm_record& record) {
    store_builtin_area(record, key_translation_names);
    for (const row_group rows : automation_stage_groups) read_fields(text, record, rows);
}
