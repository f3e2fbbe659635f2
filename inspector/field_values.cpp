#include "inspector/field_values.h"

#include <string_view>

#include "disassembler/ctl_emitter.h"
#include "record/options_block.h"

namespace {

// Takes the one line a field writer writes.
struct captured_line : ctl_line_observer {
    std::string keyword;
    std::string value;
    bool written = false;
    void keyword_line(std::string_view line_keyword, std::string_view line_value) override {
        keyword = line_keyword;
        value = line_value;
        written = true;
    }
    void block(std::string_view) override {}
};

std::string in_quotes(std::string_view text) {
    std::string quoted = "\"";  // appended: GCC 12 warns falsely (-Wrestrict) on "\"" + std::string
    quoted.append(text).append("\"");
    return quoted;
}

}  // namespace

std::string field_value(const catalogue_field& field, const prm_record& record, bool quoted) {
    captured_line line;
    ctl_output out;
    out.observer = &line;
    const std::string_view keyword = field.name();
    const std::uint8_t byte = record.byte(field.offset);
    switch (field.format) {
        case value_format::port: write_port_line(out, keyword, byte); break;
        case value_format::baud:
            write_baud_line(out, keyword, byte);
            if (!line.written) return "no speed (code " + std::to_string(byte) + ")";
            break;
        case value_format::toggle:
            write_toggle_line(out, keyword, byte);
            return line.keyword.starts_with(';') ? "off" : "on";
        case value_format::number:
            write_number_line(out, keyword,
                              field.encoding == field_encoding::word ? static_cast<std::int16_t>(record.word(field.offset))
                                                                     : std::int16_t{byte});
            break;
        case value_format::text:
        case value_format::escaped_text:
            if (field.cfgd_keyword.empty()) {
                const std::string_view text = record.text(field.offset, field.width);
                return quoted ? in_quotes(text) : std::string(text);
            }
            if (field.format == value_format::escaped_text)
                write_escaped_line(out, record, keyword, field.offset, field.fetch_limit);
            else
                write_text_line(out, record, keyword, field.offset, field.fetch_limit);
            return quoted ? in_quotes(line.value) : line.value;
    }
    return line.value;
}

std::string field_label(const catalogue_field& field) {
    const std::string name(field.name());
    if (!field.cfgd_keyword.empty() || field_by_cfgd_keyword(field.cfgc_keyword) == nullptr) return name;
    const char* what = field.encoding == field_encoding::word ? "word" : field.encoding == field_encoding::byte ? "byte" : "text";
    return name + " (" + what + " at " + std::to_string(field.offset) + ")";
}

std::string shown_value(const catalogue_field& field, const prm_record& record, bool quoted) {
    std::string value = field_value(field, record, quoted);
    if (field.reading != field_reading::line_request_words) return value;
    const std::uint16_t bits = record.word(field.offset);
    std::string words;
    for (const iemsi_request_word& word : iemsi_request_words)
        if (bits & word.bit) words.append(words.empty() ? "" : " ").append(word.word);
    return words.empty() ? value : value + " (" + words + ")";
}
