#include <cstddef>
#include <cstdint>
#include <string_view>

#include "assembler/control_text.h"
#include "assembler/field_stores.h"
#include "assembler/lookup.h"
#include "assembler/parse_pass.h"
#include "assembler/working_blocks.h"
#include "record/options_block.h"
#include "support/text.h"

namespace {

constexpr std::uint16_t scroll_back_limit = 64;

// text_to_int of the control text at a fixed distance from a match: the
// keyword's length and one separator. The control text ends in two NUL
// bytes, so the place is at most the second of them.
std::uint16_t number_at_distance(const char* found, std::size_t distance) {
    const std::size_t at = static_cast<std::size_t>(found - control_text.data()) + distance;
    return at < control_text.size() ? text_to_int(control_text.data() + at) : 0;
}

// The line from the first BAUD on (the word included) holds a speed: the
// first of the speeds found in it, in table order, gives the code; so
// "12000" gives the code of 1200. The BAUD inside LOCKBAUD or BOSSBAUD_A
// counts when it comes first.
void read_baud(const option_field& field, char* found) {
    copy_value(value_buffer.data(), found);
    for (std::size_t code = 0; code < baud_speeds.size(); ++code) {
        if (text_contains_nocase(value_buffer.data(), baud_speeds[code])) {
            options_put_byte(field.offset, static_cast<std::uint8_t>(code + 1));
            return;
        }
    }
}

void store_number(const option_field& field, std::uint16_t value) {
    if (field.width == 2)
        options_put_word(field.offset, value);
    else
        options_put_byte(field.offset, static_cast<std::uint8_t>(value & 0xFF));
}

void read_option(const option_field& field) {
    const std::string_view keyword = field.cfgc_keyword;
    switch (field.read) {
        case option_read::nocase_byte:
            if (char* const found = find_keyword_nocase(keyword)) store_number(field, number_after(found, keyword.size()));
            break;
        case option_read::nocase_flag:
            if (find_keyword_nocase(keyword) != nullptr) options_put_byte(field.offset, 1);
            break;
        case option_read::nocase_baud:
            if (char* const found = find_keyword_nocase(keyword)) read_baud(field, found);
            break;
        case option_read::exact_flag:
            if (find_keyword_exact(keyword) != nullptr) options_put_byte(field.offset, 1);
            break;
        case option_read::exact_byte:
            if (char* const found = find_keyword_exact(keyword))
                store_number(field, number_at_distance(found, keyword.size() + 1));
            break;
        case option_read::exact_word_max_64:
            if (char* const found = find_keyword_exact(keyword)) {
                const std::uint16_t size = number_at_distance(found, keyword.size() + 1);
                store_number(field, size > scroll_back_limit ? scroll_back_limit : size);
            }
            break;
        case option_read::line_port: {
            const char first = line_value(keyword)[0];
            if (first >= '1' && first <= '4') options_put_byte(field.offset, static_cast<std::uint8_t>(first - '1'));
            break;
        }
        case option_read::line_word:
            store_number(field, text_to_int(line_value(keyword)));
            break;
        case option_read::line_text: {
            // An empty value counts as no line: the fixed name stays. A new
            // name leaves the bytes behind its terminator as they were.
            const char* const value = line_value(keyword);
            if (value[0] != '\0') options_store_text(field.offset, std::string_view(value), field.width);
            break;
        }
        case option_read::none:
        case option_read::line_word_set:  // the request set, built by the IEMSI stage
            break;
    }
}

}  // namespace

// Colours, presence flags, screen blanking, scroll-back size, port, baud,
// lock-baud, the file names and the phone list, the key reference, in this
// order. Presence flags are found anywhere in the control text (also inside
// a value) and only ever set.
void options_stage() {
    for (const option_field* field : options_stage_order) {
        // The fixed file names go in right before the phone-list name is read.
        if (field->read == option_read::line_text)
            for (const fixed_text& name : fixed_file_names) options_store_text(name.offset, name.text, name.width);
        read_option(*field);
    }
}
