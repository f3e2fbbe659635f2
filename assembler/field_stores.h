// Lookups by a keyword taken from the record's tables, and the stores that
// walk those tables. Every stage that fills text fields or built-in texts
// goes through these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "record/builtin_texts.h"
#include "record/field_format.h"

// find_line_value of a table keyword: the value buffer, empty when missing.
char* line_value(std::string_view keyword);

// find_text_nocase of a table keyword over the control text; nullptr when
// not found.
char* find_keyword_nocase(std::string_view keyword);

// text_find of a table keyword (as written, case-sensitive) over the
// control text; nullptr when not found.
char* find_keyword_exact(std::string_view keyword);

// The number after a keyword found in the control text: the text behind it
// up to the line end (copy_value into the value buffer), by text_to_int.
std::uint16_t number_after(const char* found, std::size_t keyword_length);

// text_find of a table word (case-sensitive) in a NUL-terminated text.
bool text_contains(char* text, std::string_view word);

// find_text_nocase of a table word in a NUL-terminated text.
bool text_contains_nocase(char* text, std::string_view word);

// For a row with an assembler keyword: find_line_value, translate_carets
// for a trigger row, store_text with the row's width. A missing keyword
// empties the field; a row without a keyword is left alone.
void store_keyword_field(const text_field& row);
// The same for every row, in table order.
void store_keyword_fields(std::span<const text_field> rows);

// store_text of a fixed text into its field.
void store_fixed_text(std::uint16_t offset, std::string_view text, std::uint16_t width);

// Every row of a built-in area into its slot, in row order.
void store_builtin_area(const builtin_area& area);
