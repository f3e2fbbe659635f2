/*
 * Turns rows into lines. write_field_line formats a row's value through format_field and picks a
 * toggle line or a keyword line by the row's format. Both kinds end in write_keyword_line, so
 * every line opens with CR LF.
 */
#include "disassembler/ctl_emitter.h"

#include <array>

namespace {

constexpr std::string_view line_break = "\r\n";

// A toggle line's keyword, ";" included, fits 79 characters.
using line_text = std::array<char, 80>;
// 79 places: the ';' and the keyword share them, and the array is never null-terminated because
// only `length` characters are passed on.
constexpr std::size_t line_text_limit = line_text{}.size() - 1;

}  // namespace

void write_keyword_line(ctl_output& out, std::string_view keyword, std::string_view value) {
    ctl_write(out, line_break);
    ctl_write(out, keyword);
    ctl_write(out, " ");
    ctl_write(out, value);
}

void write_toggle_line(ctl_output& out, std::string_view keyword, std::uint8_t flag) {
    line_text text{};
    std::size_t length = 0;
    // A ';' takes one of the 79 places, so a commented-out keyword keeps at most 78 characters; an
    // 85-character keyword becomes ';' and its first 78.
    if (flag == 0) text[length++] = ';';
    for (char c : keyword) {
        if (length == line_text_limit) break;
        text[length++] = c;
    }
    // The empty value still gets the blank before it, so flag 1 with "Foo" writes CR LF then "Foo
    // ", and flag 0 writes CR LF then ";Foo ".
    write_keyword_line(out, {text.data(), length}, {});
}

void write_block(ctl_output& out, std::string_view text) { ctl_write(out, text); }

void write_field_line(ctl_output& out, const prm_record& record, const field_row& row) {
    if (row.cfgd_keyword.empty()) return;
    const field_text value = format_field(row, record);
    if (!value.line()) return;
    // Only the formatted text "on" turns the switch on; every other text writes the keyword
    // commented out.
    if (row.format == value_format::toggle)
        write_toggle_line(out, row.cfgd_keyword, value.view() == "on" ? 1 : 0);
    else
        write_keyword_line(out, row.cfgd_keyword, value.view());
}

void write_field_lines(ctl_output& out, const prm_record& record, std::span<const field_row> rows) {
    for (const field_row& row : rows) write_field_line(out, record, row);
}
