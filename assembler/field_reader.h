// Reading a field from the control text into the record as its row's
// reading says, and storing a built-in area from its rows. Every stage that
// fills fields from keywords goes through read_field, except the readings
// that need more than the field: the window stage spreads record 0's
// keywords over all window records, and the directory stage completes
// paths from the current directory.
#pragma once

#include <span>

#include "assembler/control_text.h"
#include "record/builtin_texts.h"
#include "record/field_row.h"
#include "record/prm_record.h"

// One row by its reading; a row cfgc does not read is left alone (and so
// are window_general_* and line_directory rows, which their stages read).
void read_field(const control_text& text, prm_record& record, const field_row& row);
// Every row of the groups, in order.
void read_fields(const control_text& text, prm_record& record, std::span<const field_row> rows);

// Every row of a built-in area into its slot, in row order.
void store_builtin_area(prm_record& record, const builtin_area& area);
