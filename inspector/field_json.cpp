/*
 * Builds cfgi's JSON for one field. The value is first formatted as cfgd would write it, then
 * typed. Numbers, ports and baud speeds are parsed back into integers, and a toggle becomes a
 * boolean from its raw byte. Texts and request words become UTF-8 strings. print_json_document
 * adds the schema and prints the document.
 */
#include "inspector/field_json.h"

#include <charconv>
#include <iostream>

#include "inspector/display_text.h"
#include "record/field_codec.h"
#include "record/keyword_lookup.h"

nlohmann::json field_json_value(const field_row& field, const prm_record& record) {
    const field_text text = format_field(field, record);
    switch (field.format) {
        case value_format::number:
        case value_format::port:
        case value_format::baud: {
            long number = 0;
            const std::string_view digits = text.view();
            // A baud code with no speed has no line, and text not starting with digits fails
            // from_chars; both give null.
            if (!text.line() || std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc{})
                return nullptr;
            return number;
        }
        case value_format::toggle:
            // Any non-zero byte counts as true.
            return record.byte(field.offset) != 0;
        case value_format::text:
        case value_format::escaped_text:
        case value_format::request_words:
            break;
    }
    return utf8_text(text.view());
}

nlohmann::json field_json(const field_row& field, const prm_record& record) {
    return {{"keyword", std::string(companion_name(field))},
            {"offset", field.offset},
            {"width", field.width},
            {"value", field_json_value(field, record)}};
}

void print_json_document(nlohmann::json document) {
    document["schema"] = json_schema;
    // With ensure_ascii off, UTF-8 is written as it is. The replace handler puts U+FFFD in place
    // of broken bytes instead of throwing.
    std::cout << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}
