#include "record/field_catalogue.h"

#include <array>
#include <vector>

#include "record/automation_fields.h"
#include "record/key_table.h"
#include "record/options_block.h"
#include "record/text_fields.h"
#include "record/window_record.h"

namespace {

bool same_letters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

constexpr std::array<std::span<const field_row>, 32> table_groups{{
    window_fields,
    port_setup_fields, dialing_fields, protocol_fields, general_fields, pointer_fields, colour_option_fields,
    options_cfgc_only_fields,
    iemsi_fields, emsi_fields, password_fields, boss_fields, mail_macro_fields, list_file_fields,
    dial_translation_fields, long_distance_fields, dial_modifier_fields, directory_fields,
    external_download_fields, external_upload_fields, modem_command_fields, modem_response_fields,
    key_fields,
    auto_engage_pre_post_fields, auto_engage_macro_fields, auto_engage_trigger_fields, auto_log_on_macro_fields,
    auto_log_on_trigger_fields, auto_answer_fields, schedule_fields, schedule_macro_fields, user_menu_fields,
}};

std::vector<field_row> make_catalogue() {
    std::vector<field_row> fields;
    const auto add = [&fields](std::span<const field_row> rows) {
        for (const field_row& row : rows)
            if (!row.cfgd_keyword.empty() || !row.cfgc_keyword.empty()) fields.push_back(row);
    };
    for (const std::span<const field_row> rows : table_groups) add(rows);
    return fields;
}

}  // namespace

std::span<const field_row> field_catalogue() {
    static const std::vector<field_row> fields = make_catalogue();
    return fields;
}

const field_row* field_by_cfgd_keyword(std::string_view keyword) {
    for (const field_row& field : field_catalogue())
        if (!field.cfgd_keyword.empty() && field.cfgd_keyword == keyword) return &field;
    return nullptr;
}

const field_row* field_by_cfgc_keyword(std::string_view keyword) {
    for (const field_row& field : field_catalogue())
        if (!field.cfgc_keyword.empty() && same_letters(field.cfgc_keyword, keyword)) return &field;
    return nullptr;
}

bool is_window_field(const field_row& field) {
    return field.offset >= window_base && field.offset < window_base + window_table_size;
}
