// The automation stage: key-translation file names, auto engage and auto
// log on triggers and macro stacks, auto answer set-ups, event schedules
// and the user menus.
#include <cstddef>
#include <span>

#include "assembler/field_stores.h"
#include "assembler/parse_pass.h"
#include "record/automation_fields.h"
#include "record/builtin_texts.h"

namespace {

// Each menu's title, then its entries' descriptions and macro stacks. A
// missing or empty title gives the menu's default title.
void store_user_menus(const control_text& text, prm_record& record) {
    const std::span<const text_field> rows(user_menu_fields);
    for (std::size_t menu = 0; menu < user_menu_count; ++menu) {
        const auto menu_rows = rows.subspan(menu * user_menu_rows_per_menu, user_menu_rows_per_menu);
        const text_field& title = menu_rows[0];
        const control_value value = text.find_line_value(title.cfgc_keyword);
        record.store_text(title.offset, value.empty() ? user_menu_default_titles[menu] : value.view(), title.width);
        store_keyword_fields(text, record, menu_rows.subspan(1));
    }
}

}  // namespace

// Triggers and auto answer sub-strings go through caret translation (at
// most 19 characters kept); macro stacks, schedules and menu texts are
// stored as written.
void automation_stage(const control_text& text, prm_record& record) {
    store_builtin_area(record, key_translation_names);

    store_keyword_fields(text, record, auto_engage_trigger_fields);
    store_keyword_fields(text, record, auto_engage_pre_post_fields);
    store_keyword_fields(text, record, auto_engage_macro_fields);

    store_keyword_fields(text, record, auto_log_on_trigger_fields);
    store_keyword_fields(text, record, auto_log_on_macro_fields);

    store_keyword_fields(text, record, auto_answer_fields);

    static_assert(schedule_fields.size() == schedule_macro_fields.size());
    for (std::size_t event = 0; event < schedule_fields.size(); ++event) {
        store_keyword_field(text, record, schedule_fields[event]);
        store_keyword_field(text, record, schedule_macro_fields[event]);
    }

    store_user_menus(text, record);
}
