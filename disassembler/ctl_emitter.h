// The line output of the control file: keyword lines in the value formats
// of the record's fields, caret escaping, and banners and comment blocks.
//
// Every line goes out as CR LF followed by its text, so the file starts with
// CR LF and ends right after its last character.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "disassembler/ctl_file.h"
#include "record/field_format.h"
#include "record/prm_record.h"

// CR LF, the keyword, one blank, the value.
void write_keyword_line(ctl_output& out, std::string_view keyword, std::string_view value);
// The keyword line with an empty value when `flag` is non-zero, with ";"
// in front of the keyword when it is 0 (the keyword cut to 79 characters).
void write_toggle_line(ctl_output& out, std::string_view keyword, std::uint8_t flag);
// Decimal, read as signed 16-bit: a byte gives 0..255, a word 32768..65535
// gives -32768..-1.
void write_number_line(ctl_output& out, std::string_view keyword, std::int16_t value);
// The serial port 1-based: (byte + 1) modulo 256.
void write_port_line(ctl_output& out, std::string_view keyword, std::uint8_t port);
// The speed of the baud code; no line at all for a code outside 1..9.
void write_baud_line(ctl_output& out, std::string_view keyword, std::uint8_t code);
// A text field of the record: its characters up to the NUL, at most `limit`
// (130 and more mean 129), as they stand or caret-escaped.
void write_text_line(ctl_output& out, const prm_record& record, std::string_view keyword, std::uint16_t offset,
                     std::uint16_t limit);
void write_escaped_line(ctl_output& out, const prm_record& record, std::string_view keyword, std::uint16_t offset,
                        std::uint16_t limit);
// A banner or comment block, whole, in one write.
void write_block(ctl_output& out, std::string_view text);

// One row of a text table in its format; a row without a cfgd keyword
// gives no line.
void write_text_field(ctl_output& out, const prm_record& record, const text_field& field);
void write_text_fields(ctl_output& out, const prm_record& record, std::span<const text_field> fields);

// Bytes 1..31 become "^" and the byte + 64; the output stops after 79
// characters, so a caret in the 79th place stands alone.
using escaped_text = std::array<char, 80>;
escaped_text escape_carets(const char* text);
