// The rows of the field catalogue as one constant array, made when the
// program is compiled from the record's tables: every row that a control
// file names, in the order of its table group. field_catalogue() hands it
// out; the keyword lookup builds its table from it, also when compiled.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "record/automation_fields.h"
#include "record/field_row.h"
#include "record/key_table.h"
#include "record/options_block.h"
#include "record/text_fields.h"
#include "record/window_record.h"

namespace catalogue_detail {

// Window fields of records 0, 48 and 49, the options block, the text
// fields, the key slots, the automation fields and user menus.
inline constexpr std::array<std::span<const field_row>, 32> table_groups{{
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

// A row no program names (a slot that stays zero, the start directory) is
// left out.
constexpr bool named(const field_row& row) { return !row.cfgd_keyword.empty() || !row.cfgc_keyword.empty(); }

inline constexpr std::size_t named_row_count = [] {
    std::size_t count = 0;
    for (const std::span<const field_row> group : table_groups)
        for (const field_row& row : group) count += named(row) ? 1 : 0;
    return count;
}();

}  // namespace catalogue_detail

inline constexpr std::array<field_row, catalogue_detail::named_row_count> catalogue_rows = [] {
    std::array<field_row, catalogue_detail::named_row_count> rows{};
    std::size_t at = 0;
    for (const std::span<const field_row> group : catalogue_detail::table_groups)
        for (const field_row& row : group)
            if (catalogue_detail::named(row)) rows[at++] = row;
    return rows;
}();
