// Fields that differ between two records, and how cfgi says a change:
// "Baud: 2400 -> 19200", texts in double quotes, the old value red and the
// new one green on a terminal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "inspector/output_style.h"
#include "record/field_row.h"
#include "record/prm_record.h"

struct field_change {
    const field_row* field;
    std::string before;  // as cfgi shows a value (field_values.h)
    std::string after;
};

// Every field of the catalogue whose bytes differ.
std::vector<field_change> changed_field_bytes(const prm_record& before, const prm_record& after);

// One change as a line (without its line end), the field named `name`.
std::string change_line(std::string_view name, const field_change& change, const output_style& style);
