/*
 * Renders a field's value as cfgi shows it. field_value formats a field through the field codec,
 * except the request word, which is given as its decimal number. A baud code with no speed is
 * named by its byte. field_label adds the encoding and offset to a field's name when the field has
 * no cfgd keyword of its own but its cfgc keyword names a cfgd field. shown_value adds the codec's
 * spelling of the request words.
 */
#include "inspector/field_values.h"

#include <string_view>

#include "record/field_codec.h"

namespace {

std::string in_quotes(std::string_view text) {
    std::string quoted = "\"";  // appended: GCC 12 warns falsely (-Wrestrict) on "\"" + std::string
    quoted.append(text).append("\"");
    return quoted;
}

}  // namespace

std::string field_value(const field_row& field, const prm_record& record, bool quoted) {
    // The raw word is given as a number, not the codec's text; shown_value adds that text.
    if (field.format == value_format::request_words) return std::to_string(record.word(field.offset));
    const field_text value = format_field(field, record);
    if (!value.line()) return "no speed (code " + std::to_string(record.byte(field.offset)) + ")";
    if (field.encoding == field_encoding::text && quoted) return in_quotes(value.view());
    return std::string(value.view());
}

std::string field_label(const field_row& field) {
    const std::string name(field.name());
    // The plain name is used when cfgd has a keyword for the field, or when its cfgc keyword names
    // no cfgd field, so no two fields share one label.
    if (!field.cfgd_keyword.empty() || field_by_cfgd_keyword(field.cfgc_keyword) == nullptr) return name;
    const char* what = field.encoding == field_encoding::word ? "word" : field.encoding == field_encoding::byte ? "byte" : "text";
    return name + " (" + what + " at " + std::to_string(field.offset) + ")";
}

std::string shown_value(const field_row& field, const prm_record& record, bool quoted) {
    std::string value = field_value(field, record, quoted);
    if (field.format != value_format::request_words) return value;
    const field_text words = format_field(field, record);
    // An empty spelling leaves the number alone, for example "0" rather than "0 ()".
    return words.view().empty() ? value : value + " (" + std::string(words.view()) + ")";
}
