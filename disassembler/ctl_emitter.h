// The line output of the control file: keyword lines, a field's line in
// its value format (taken from the field codec), and banners and comment
// blocks.
//
// Every line goes out as CR LF followed by its text, so the file starts with
// CR LF and ends right after its last character.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "disassembler/ctl_file.h"
#include "record/field_codec.h"
#include "record/field_row.h"
#include "record/prm_record.h"

// CR LF, the keyword, one blank, the value.
void write_keyword_line(ctl_output& out, std::string_view keyword, std::string_view value);
// The keyword line with an empty value when `flag` is non-zero, with ";"
// in front of the keyword when it is 0 (the keyword cut to 79 characters).
void write_toggle_line(ctl_output& out, std::string_view keyword, std::uint8_t flag);
// A banner or comment block, whole, in one write.
void write_block(ctl_output& out, std::string_view text);

// The line of a field: its cfgd keyword and the value cfgd writes for it
// (a toggle line for a switch). A row without a cfgd keyword, or a value
// that has no line (a baud code without a speed), gives none.
void write_field_line(ctl_output& out, const prm_record& record, const field_row& row);
void write_field_lines(ctl_output& out, const prm_record& record, std::span<const field_row> rows);
