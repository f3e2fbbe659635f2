#include "disassembler/ctl_emitter.h"

#include <array>

#include "disassembler/ctl_file.h"
#include "record/options_block.h"
#include "support/text.h"

namespace {

constexpr std::string_view line_break = "\r\n";
constexpr char caret = '^';
constexpr std::uint8_t last_control_byte = 31;
constexpr std::uint8_t caret_letter_offset = 64;

// The scratch text buffer for numbers and toggle keywords, and the buffer
// of escape_carets; each value is written before the next is prepared.
std::array<char, 80> scratch{};
std::array<char, 80> escaped{};
constexpr std::size_t line_text_limit = scratch.size() - 1;  // 79 characters

std::string_view text_view(const char* text) { return {text, text_length(text)}; }

}  // namespace

void write_keyword_line(std::string_view keyword, std::string_view value) {
    ctl_write(line_break);
    ctl_write(keyword);
    ctl_write(" ");
    ctl_write(value);
}

void write_toggle_line(std::string_view keyword, std::uint8_t flag) {
    std::size_t length = 0;
    if (flag == 0) scratch[length++] = ';';
    for (char c : keyword) {
        if (length == line_text_limit) break;
        scratch[length++] = c;
    }
    write_keyword_line({scratch.data(), length}, {});
}

void write_number_line(std::string_view keyword, std::int16_t value) {
    int_to_text(value, scratch.data(), 10);
    write_keyword_line(keyword, text_view(scratch.data()));
}

void write_port_line(std::string_view keyword, std::uint8_t port) {
    write_number_line(keyword, static_cast<std::uint8_t>(port + 1));
}

void write_baud_line(std::string_view keyword, std::uint8_t code) {
    const std::string_view speed = baud_speed(code);
    if (!speed.empty()) write_keyword_line(keyword, speed);
}

void write_text_line(std::string_view keyword, std::uint16_t offset, std::uint16_t limit) {
    write_keyword_line(keyword, text_view(prm_text_fetch(offset, limit)));
}

void write_escaped_line(std::string_view keyword, std::uint16_t offset, std::uint16_t limit) {
    write_keyword_line(keyword, text_view(escape_carets(prm_text_fetch(offset, limit))));
}

void write_block(std::string_view text) { ctl_write(text); }

void write_text_field(const text_field& field) {
    if (field.cfgd_keyword.empty()) return;
    if (field.format == value_format::escaped_text)
        write_escaped_line(field.cfgd_keyword, field.offset, field.fetch_limit);
    else
        write_text_line(field.cfgd_keyword, field.offset, field.fetch_limit);
}

void write_text_fields(std::span<const text_field> fields) {
    for (const auto& field : fields) write_text_field(field);
}

const char* escape_carets(const char* text) {
    escaped.fill('\0');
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
    return escaped.data();
}
