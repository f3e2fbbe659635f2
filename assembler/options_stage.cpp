// The options block: its built-in default and the serial-port table (the
// port-table stage), then the values the control text gives (the options
// stage). The IEMSI stage, between the two, stores the request word.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "assembler/parse_pass.h"
#include "record/options_block.h"
#include "support/text.h"

namespace {

constexpr std::uint16_t scroll_back_limit = 64;

// The line from the first BAUD on (the word included) holds a speed: the
// first of the speeds found in it, in table order, gives the code; so
// "12000" gives the code of 1200. The BAUD inside LOCKBAUD or BOSSBAUD_A
// counts when it comes first.
void read_baud(const control_text& text, prm_record& record, const option_field& field, std::size_t found) {
    const control_value line = text.value_at(found);
    for (std::size_t code = 0; code < baud_speeds.size(); ++code) {
        if (line.contains_nocase(baud_speeds[code])) {
            record.put_byte(field.offset, static_cast<std::uint8_t>(code + 1));
            return;
        }
    }
}

void store_number(prm_record& record, const option_field& field, std::uint16_t value) {
    if (field.width == 2)
        record.put_word(field.offset, value);
    else
        record.put_byte(field.offset, static_cast<std::uint8_t>(value & 0xFF));
}

void read_option(const control_text& text, prm_record& record, const option_field& field) {
    const std::string_view keyword = field.cfgc_keyword;
    switch (field.read) {
        case option_read::nocase_byte:
            if (const auto found = text.find_nocase(keyword))
                store_number(record, field, text_to_int(text.value_at(*found + keyword.size()).c_str()));
            break;
        case option_read::nocase_flag:
            if (text.find_nocase(keyword)) record.put_byte(field.offset, 1);
            break;
        case option_read::nocase_baud:
            if (const auto found = text.find_nocase(keyword)) read_baud(text, record, field, *found);
            break;
        case option_read::exact_flag:
            if (text.find_exact(keyword)) record.put_byte(field.offset, 1);
            break;
        case option_read::exact_byte:
            // The number stands at a fixed distance from the match: the
            // keyword's length and one separator.
            if (const auto found = text.find_exact(keyword))
                store_number(record, field, text.number_at(*found + keyword.size() + 1));
            break;
        case option_read::exact_word_max_64:
            if (const auto found = text.find_exact(keyword)) {
                const std::uint16_t size = text.number_at(*found + keyword.size() + 1);
                store_number(record, field, size > scroll_back_limit ? scroll_back_limit : size);
            }
            break;
        case option_read::line_port: {
            const char first = text.find_line_value(keyword).c_str()[0];
            if (first >= '1' && first <= '4') record.put_byte(field.offset, static_cast<std::uint8_t>(first - '1'));
            break;
        }
        case option_read::line_word:
            store_number(record, field, text_to_int(text.find_line_value(keyword).c_str()));
            break;
        case option_read::line_text: {
            // An empty value counts as no line: the fixed name stays. A new
            // name leaves the bytes behind its terminator as they were.
            const control_value value = text.find_line_value(keyword);
            if (!value.empty()) record.store_text(field.offset, value.view(), field.width);
            break;
        }
        case option_read::none:
        case option_read::line_word_set:  // the request set, built by the IEMSI stage
            break;
    }
}

}  // namespace

// Record bytes 0-3 are cleared; the options block starts from its built-in
// default here, the first stage that fills it, and receives the fixed
// serial-port table (I/O base, then interrupt line, for ports 1 to 8).
void port_table_stage(const control_text&, prm_record& record) {
    record.fill(0, 4, 0);
    record.put_bytes(options_base, options_default);
    std::uint16_t offset = serial_port_table_offset;
    for (const serial_port_entry& port : serial_port_table) {
        record.put_word(offset, port.io_base);
        record.put_word(offset + 2u, port.irq);
        offset = static_cast<std::uint16_t>(offset + 4);
    }
}

// Colours, presence flags, screen blanking, scroll-back size, port, baud,
// lock-baud, the file names and the phone list, the key reference, in this
// order. Presence flags are found anywhere in the control text (also inside
// a value) and only ever set.
void options_stage(const control_text& text, prm_record& record) {
    for (const option_field* field : options_stage_order) {
        // The fixed file names go in right before the phone-list name is read.
        if (field->read == option_read::line_text)
            for (const fixed_text& name : fixed_file_names) record.store_text(name.offset, name.text, name.width);
        read_option(text, record, *field);
    }
}
