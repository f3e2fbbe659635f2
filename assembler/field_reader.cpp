#include "assembler/field_reader.h"

#include <cstdint>

#include "record/options_block.h"
#include "support/text.h"

namespace {

void store_number(prm_record& record, const field_row& row, std::uint16_t value) {
    if (row.encoding == field_encoding::word)
        record.put_word(row.offset, value);
    else
        record.put_byte(row.offset, static_cast<std::uint8_t>(value & 0xFF));
}

// The line from the first match on (the keyword included) holds a speed:
// the first of the speeds found in it, in table order, gives the code; so
// "12000" gives the code of 1200. The BAUD inside LOCKBAUD or BOSSBAUD_A
// counts when it comes first.
void read_baud(const control_text& text, prm_record& record, const field_row& row, std::size_t found) {
    const control_value line = text.value_at(found);
    for (std::size_t code = 0; code < baud_speeds.size(); ++code) {
        if (line.contains_nocase(baud_speeds[code])) {
            record.put_byte(row.offset, static_cast<std::uint8_t>(code + 1));
            return;
        }
    }
}

// Each request word found as an upper-case substring sets its bit (FILES
// sets FILE, "news" nothing); the word starts from 0.
void read_request_words(const control_text& text, prm_record& record, const field_row& row) {
    const control_value value = text.find_line_value(row.cfgc_keyword);
    std::uint16_t requests = 0;
    for (const iemsi_request_word& request : iemsi_request_words)
        if (value.contains_exact(request.word)) requests |= request.bit;
    record.put_word(row.offset, requests);
}

}  // namespace

void read_field(const control_text& text, prm_record& record, const field_row& row) {
    const std::string_view keyword = row.cfgc_keyword;
    switch (row.reading) {
        case cfgc_reading::line_text:
            record.store_text(row.offset, text.find_line_value(keyword).view(), row.width);
            break;
        case cfgc_reading::line_trigger: {
            control_value value = text.find_line_value(keyword);
            translate_carets(value.data(), row.read_limit);
            record.store_text(row.offset, value.view(), row.width);
            break;
        }
        case cfgc_reading::line_menu_title: {
            const control_value value = text.find_line_value(keyword);
            record.store_text(row.offset, value.empty() ? row.default_text : value.view(), row.width);
            break;
        }
        case cfgc_reading::line_file_name: {
            // A new name leaves the bytes behind its terminator as the
            // built-in name left them.
            record.store_text(row.offset, row.default_text, row.width);
            const control_value value = text.find_line_value(keyword);
            if (!value.empty()) record.store_text(row.offset, value.view(), row.width);
            break;
        }
        case cfgc_reading::line_port: {
            // Only the first character counts.
            const char first = text.find_line_value(keyword).c_str()[0];
            if (first >= '1' && first < static_cast<char>('1' + row.read_limit))
                record.put_byte(row.offset, static_cast<std::uint8_t>(first - '1'));
            break;
        }
        case cfgc_reading::line_word:
            store_number(record, row, text_to_int(text.find_line_value(keyword).c_str()));
            break;
        case cfgc_reading::line_request_words:
            read_request_words(text, record, row);
            break;
        case cfgc_reading::nocase_byte:
            if (const auto found = text.find_nocase(keyword))
                store_number(record, row, text_to_int(text.value_at(*found + keyword.size()).c_str()));
            break;
        case cfgc_reading::nocase_flag:
            if (text.find_nocase(keyword)) record.put_byte(row.offset, 1);
            break;
        case cfgc_reading::nocase_baud:
            if (const auto found = text.find_nocase(keyword)) read_baud(text, record, row, *found);
            break;
        case cfgc_reading::exact_flag:
            if (text.find_exact(keyword)) record.put_byte(row.offset, 1);
            break;
        case cfgc_reading::exact_byte:
            // The number stands at a fixed distance from the match: the
            // keyword's length and one separator.
            if (const auto found = text.find_exact(keyword))
                store_number(record, row, text.number_at(*found + keyword.size() + 1));
            break;
        case cfgc_reading::exact_word:
            if (const auto found = text.find_exact(keyword)) {
                const std::uint16_t number = text.number_at(*found + keyword.size() + 1);
                store_number(record, row, number > row.read_limit ? row.read_limit : number);
            }
            break;
        case cfgc_reading::none:
        case cfgc_reading::line_directory:
        case cfgc_reading::window_general_byte:
        case cfgc_reading::window_general_flag:
            break;
    }
}

void read_fields(const control_text& text, prm_record& record, std::span<const field_row> rows) {
    for (const field_row& row : rows) read_field(text, record, row);
}

void store_builtin_area(prm_record& record, const builtin_area& area) {
    for (const auto& row : area.rows) record.store_text(builtin_slot_offset(area, row.slot), row.text, area.width);
}
