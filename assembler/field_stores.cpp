/*
 * Fills the parameter record's text fields from their keyword lines and its built-in areas from
 * their rows; store_keyword_fields walks a table through store_keyword_field, and
 * store_builtin_area writes each row's text at its slot's offset.
 */
#include "assembler/field_stores.h"

void store_keyword_field(const control_text& text, prm_record& record, const text_field& row) {
    // A row without a keyword leaves the record's bytes at its offset as they were.
    if (row.cfgc_keyword.empty()) return;
    control_value value = text.find_line_value(row.cfgc_keyword);
    if (row.conversion == text_conversion::trigger) translate_carets(value.data());
    record.store_text(row.offset, value.view(), row.width);
}

void store_keyword_fields(const control_text& text, prm_record& record, std::span<const text_field> rows) {
    for (const auto& row : rows) store_keyword_field(text, record, row);
}

void store_builtin_area(prm_record& record, const builtin_area& area) {
    for (const auto& row : area.rows) record.store_text(builtin_slot_offset(area, row.slot), row.text, area.width);
}
