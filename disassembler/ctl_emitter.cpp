#include "disassembler/ctl_emitter.h"

#include "record/options_block.h"
#include "support/text.h"

namespace {

constexpr std::string_view line_break = "\r\n";
constexpr char caret = '^';
constexpr std::uint8_t last_control_byte = 31;
constexpr std::uint8_t caret_letter_offset = 64;

// A line's own text (a number or a toggle keyword) fits 79 characters.
using line_text = std::array<char, 80>;
constexpr std::size_t line_text_limit = line_text{}.size() - 1;

std::string_view text_view(const char* text) { return {text, text_length(text)}; }

}  // namespace

void write_keyword_line(ctl_output& out, std::string_view keyword, std::string_view value) {
    if (out.observer != nullptr) out.observer->keyword_line(keyword, value);
    ctl_write(out, line_break);
    ctl_write(out, keyword);
    ctl_write(out, " ");
    ctl_write(out, value);
}

void write_toggle_line(ctl_output& out, std::string_view keyword, std::uint8_t flag) {
    line_text text{};
    std::size_t length = 0;
    if (flag == 0) text[length++] = ';';
    for (char c : keyword) {
        if (length == line_text_limit) break;
        text[length++] = c;
    }
    write_keyword_line(out, {text.data(), length}, {});
}

void write_number_line(ctl_output& out, std::string_view keyword, std::int16_t value) {
    line_text text{};
    int_to_text(value, text.data(), 10);
    write_keyword_line(out, keyword, text_view(text.data()));
}

void write_port_line(ctl_output& out, std::string_view keyword, std::uint8_t port) {
    write_number_line(out, keyword, static_cast<std::uint8_t>(port + 1));
}

void write_baud_line(ctl_output& out, std::string_view keyword, std::uint8_t code) {
    const std::string_view speed = baud_speed(code);
    if (!speed.empty()) write_keyword_line(out, keyword, speed);
}

void write_text_line(ctl_output& out, const prm_record& record, std::string_view keyword, std::uint16_t offset,
                     std::uint16_t limit) {
    // A CR or LF would end the line and start another, which cfgc would
    // read as a setting of its own: the field is written up to it. (cfgc
    // stores one only in an auto answer sub-string written with ^M or ^J;
    // a record made elsewhere may hold one anywhere.)
    const std::string_view text = text_view(prm_text_fetch(record.block_bytes(), offset, limit));
    write_keyword_line(out, keyword, text.substr(0, text.find_first_of("\r\n")));
}

void write_escaped_line(ctl_output& out, const prm_record& record, std::string_view keyword, std::uint16_t offset,
                        std::uint16_t limit) {
    const escaped_text escaped = escape_carets(prm_text_fetch(record.block_bytes(), offset, limit));
    write_keyword_line(out, keyword, text_view(escaped.data()));
}

void write_block(ctl_output& out, std::string_view text) {
    if (out.observer != nullptr) out.observer->block(text);
    ctl_write(out, text);
}

void write_text_field(ctl_output& out, const prm_record& record, const text_field& field) {
    if (field.cfgd_keyword.empty()) return;
    if (field.format == value_format::escaped_text)
        write_escaped_line(out, record, field.cfgd_keyword, field.offset, field.fetch_limit);
    else
        write_text_line(out, record, field.cfgd_keyword, field.offset, field.fetch_limit);
}

void write_text_fields(ctl_output& out, const prm_record& record, std::span<const text_field> fields) {
    for (const auto& field : fields) write_text_field(out, record, field);
}

escaped_text escape_carets(const char* text) {
    escaped_text escaped{};
    std::size_t length = 0;
    for (; *text != '\0' && length < line_text_limit; ++text) {
        const auto byte = static_cast<std::uint8_t>(*text);
        if (byte > last_control_byte) {
            escaped[length++] = *text;
            continue;
        }
        escaped[length++] = caret;
        if (length < line_text_limit) escaped[length++] = static_cast<char>(byte + caret_letter_offset);
    }
    escaped[length] = '\0';
    return escaped;
}
