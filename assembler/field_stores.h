// The stores that walk the record's tables: a text field from its keyword's
// line, and a built-in area from its rows. Every stage that fills text
// fields or built-in texts goes through these.
#pragma once

#include <span>

#include "assembler/control_text.h"
#include "record/builtin_texts.h"
#include "record/field_format.h"
#include "record/prm_record.h"

// For a row with an assembler keyword: find_line_value, translate_carets
// for a trigger row, store_text with the row's width. A missing keyword
// empties the field; a row without a keyword is left alone.
void store_keyword_field(const control_text& text, prm_record& record, const text_field& row);
// The same for every row, in table order.
void store_keyword_fields(const control_text& text, prm_record& record, std::span<const text_field> rows);

// Every row of a built-in area into its slot, in row order.
void store_builtin_area(prm_record& record, const builtin_area& area);
