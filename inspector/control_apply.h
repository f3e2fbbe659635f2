// Settings applied onto an existing record: one value given for a keyword
// (cfgi set), or a control file read line by line in the form cfgd writes
// it (cfgi apply, cfgi edit). Every value goes through the field codec;
// nothing but the fields named changes.
//
// A control file's lines: "Keyword value" (the value is the rest of the
// line after one blank or tab), a switch as the keyword alone (on) or
// ";Keyword" (off), blank lines and comments (";", ";;", and ";" before a
// word that names no switch). Keywords in any case and in either program's
// spelling (CTRL-MINUS is CTRL--). A value that is what the record holds, in
// the form cfgd writes it, changes nothing, so every file cfgd writes
// applies onto its own record without a change. A text is the rest of its
// line, ";" and all (cfgd writes it so); after a number, a speed, a port, a
// switch or request words a ";" starts a comment, as for cfgc, and blanks
// may follow. A keyword cfgc reads as a presence word (SLOWMODEM) sets what
// cfgc sets when it stands alone. A line that
// cannot be applied is a problem at its line and column: an unknown keyword
// (with the nearest ones), a value the field cannot take (with what it
// takes), a keyword given twice (with both lines).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/field_row.h"
#include "record/prm_record.h"

// The most bytes of a control file that apply and edit read: many times what
// cfgd writes for a record of the longest values; a longer file is refused.
inline constexpr std::size_t applied_file_limit = 1 << 20;

struct apply_problem {
    std::size_t line = 0;    // 1-based
    std::size_t column = 0;  // 1-based
    std::string message;
};

struct apply_result {
    std::vector<apply_problem> problems;  // in line order
    std::size_t settings = 0;             // lines that name a field
};

// Applies every line of `file` onto `record`. With problems the record may
// hold some of the lines: callers apply onto a copy and keep it only
// without problems.
apply_result apply_control_file(std::string_view file, prm_record& record);

// Stores one value (in the form cfgd writes it) into a field; the message
// when the field cannot take it (nothing is stored then).
std::optional<std::string> assign_field(const field_row& field, std::string_view value, prm_record& record);

// The message for a keyword that names no field, with the nearest ones.
std::string unknown_keyword_message(std::string_view keyword);

// "KEYWORD=VALUE": the field named and the value, where the keyword may
// hold "=" itself (ALT-==...): the first "=" after which the part before it
// names a field. nullptr for the field when no part names one (`keyword`
// is then the part before the first "=").
struct keyword_assignment {
    const field_row* field = nullptr;
    std::string_view keyword;
    std::string_view value;
    bool has_value = false;  // an "=" was found
};
keyword_assignment split_assignment(std::string_view text);
