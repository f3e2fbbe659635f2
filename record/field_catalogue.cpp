#include "record/field_catalogue.h"

#include <span>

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

field_reading reading_of(option_read read) {
    switch (read) {
        case option_read::none: return field_reading::none;
        case option_read::nocase_byte: return field_reading::nocase_byte;
        case option_read::nocase_flag: return field_reading::nocase_flag;
        case option_read::nocase_baud: return field_reading::nocase_baud;
        case option_read::exact_flag: return field_reading::exact_flag;
        case option_read::exact_byte: return field_reading::exact_byte;
        case option_read::exact_word_max_64: return field_reading::exact_word_max_64;
        case option_read::line_port: return field_reading::line_port;
        case option_read::line_word: return field_reading::line_word;
        case option_read::line_text: return field_reading::line_file_name;
        case option_read::line_word_set: return field_reading::line_request_words;
    }
    return field_reading::none;
}

void add_windows(std::vector<catalogue_field>& fields) {
    for (const std::uint16_t window : {window_general, window_fon, window_dial}) {
        for (std::size_t i = 0; i < window_fields.size(); ++i) {
            const window_field& row = window_fields[i];
            const bool attribute = i < window_attribute_count;
            const bool general = window == window_general;
            field_reading reading = field_reading::none;
            if (general)
                reading = attribute ? field_reading::window_general_byte : field_reading::window_general_flag;
            else if (row.cfgc_reads_fon_dial)
                reading = field_reading::nocase_byte;
            const std::string_view keyword = window_keyword(row, window);
            fields.push_back({keyword, reading == field_reading::none ? std::string_view{} : keyword,
                              static_cast<std::uint16_t>(window_offset(window) + row.byte), 1, field_encoding::byte,
                              row.format, reading, window_default[row.byte], {}, 0, static_cast<std::uint8_t>(window)});
        }
    }
}

void add_options(std::vector<catalogue_field>& fields, std::span<const option_field> rows) {
    for (const option_field& row : rows) {
        const bool text = row.format == value_format::text;
        const field_encoding encoding = text ? field_encoding::text : row.width == 2 ? field_encoding::word : field_encoding::byte;
        std::string_view default_text;
        if (row.offset == phone_list_name_offset) default_text = fixed_file_names.back().text;
        fields.push_back({row.cfgd_keyword, row.cfgc_keyword, row.offset, row.width, encoding, row.format,
                          reading_of(row.read), row.default_value, default_text, default_fetch_limit, std::nullopt});
    }
}

void add_texts(std::vector<catalogue_field>& fields, std::span<const text_field> rows,
               field_reading reading = field_reading::line_text) {
    for (const text_field& row : rows) {
        if (row.cfgc_keyword.empty() && row.cfgd_keyword.empty()) continue;
        field_reading read = row.cfgc_keyword.empty() ? field_reading::none : reading;
        if (read == field_reading::line_text && row.conversion == text_conversion::trigger) read = field_reading::line_trigger;
        fields.push_back({row.cfgd_keyword, row.cfgc_keyword, row.offset, row.width, field_encoding::text, row.format,
                          read, 0, {}, row.fetch_limit, std::nullopt});
    }
}

std::vector<catalogue_field> make_catalogue() {
    std::vector<catalogue_field> fields;
    add_windows(fields);
    for (const auto rows : {std::span<const option_field>(port_setup_fields), std::span<const option_field>(dialing_fields),
                            std::span<const option_field>(protocol_fields), std::span<const option_field>(general_fields),
                            std::span<const option_field>(pointer_fields), std::span<const option_field>(colour_option_fields),
                            std::span<const option_field>(options_cfgc_only_fields)})
        add_options(fields, rows);
    for (const auto rows : {std::span<const text_field>(iemsi_fields), std::span<const text_field>(emsi_fields),
                            std::span<const text_field>(password_fields), std::span<const text_field>(boss_fields),
                            std::span<const text_field>(mail_macro_fields), std::span<const text_field>(list_file_fields),
                            std::span<const text_field>(dial_translation_fields),
                            std::span<const text_field>(long_distance_fields),
                            std::span<const text_field>(dial_modifier_fields)})
        add_texts(fields, rows);
    add_texts(fields, directory_fields, field_reading::line_directory);
    for (const auto rows : {std::span<const text_field>(external_download_fields),
                            std::span<const text_field>(external_upload_fields),
                            std::span<const text_field>(modem_command_fields),
                            std::span<const text_field>(modem_response_fields)})
        add_texts(fields, rows);
    for (std::uint16_t slot = 0; slot < key_slot_count; ++slot)
        fields.push_back({key_slots[slot].cfgd, key_slots[slot].cfgc, key_slot_offset(slot), key_slot_size,
                          field_encoding::text, value_format::text, field_reading::line_text, 0, {},
                          default_fetch_limit, std::nullopt});
    for (const auto rows : {std::span<const text_field>(auto_engage_pre_post_fields),
                            std::span<const text_field>(auto_engage_macro_fields),
                            std::span<const text_field>(auto_engage_trigger_fields),
                            std::span<const text_field>(auto_log_on_macro_fields),
                            std::span<const text_field>(auto_log_on_trigger_fields),
                            std::span<const text_field>(auto_answer_fields), std::span<const text_field>(schedule_fields),
                            std::span<const text_field>(schedule_macro_fields)})
        add_texts(fields, rows);
    const std::size_t menus = fields.size();
    add_texts(fields, user_menu_fields);
    for (std::size_t menu = 0; menu < user_menu_count; ++menu) {
        catalogue_field& title = fields[menus + menu * user_menu_rows_per_menu];
        title.reading = field_reading::line_menu_title;
        title.default_text = user_menu_default_titles[menu];
    }
    return fields;
}

}  // namespace

const std::vector<catalogue_field>& field_catalogue() {
    static const std::vector<catalogue_field> fields = make_catalogue();
    return fields;
}

const catalogue_field* field_by_cfgd_keyword(std::string_view keyword) {
    for (const catalogue_field& field : field_catalogue())
        if (!field.cfgd_keyword.empty() && field.cfgd_keyword == keyword) return &field;
    return nullptr;
}

const catalogue_field* field_by_cfgc_keyword(std::string_view keyword) {
    for (const catalogue_field& field : field_catalogue())
        if (!field.cfgc_keyword.empty() && same_letters(field.cfgc_keyword, keyword)) return &field;
    return nullptr;
}
