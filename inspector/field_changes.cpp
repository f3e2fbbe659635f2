/*
 * Finds the catalogue fields whose bytes differ between two records and turns each change into a
 * line. changed_field_bytes compares each field's bytes at its offset and width, and for each
 * difference keeps both values in cfgi's shown form. change_line turns one change into "name: old
 * -> new", quoting text fields and painting the name bold, the old value red and the new one
 * green.
 */
#include "inspector/field_changes.h"

#include <algorithm>

#include "inspector/display_text.h"
#include "inspector/field_values.h"
#include "record/field_catalogue.h"

namespace {

std::string shown(const field_row& field, const std::string& value) {
    // Escaping for the terminal comes first, so the added quotes are never escaped themselves.
    std::string text = terminal_text(value);
    // Quotes put around in place (not "\"" + text, which GCC 12 wrongly
    // warns of at -O3 as an overlapping copy, its bug 105329).
    if (field.encoding == field_encoding::text) {
        text.insert(text.begin(), '"');
        text.push_back('"');
    }
    return text;
}

}  // namespace

std::vector<field_change> changed_field_bytes(const prm_record& before, const prm_record& after) {
    std::vector<field_change> changes;
    for (const field_row& field : field_catalogue()) {
        const auto old_bytes = before.bytes(field.offset, field.width);
        const auto new_bytes = after.bytes(field.offset, field.width);
        if (std::equal(old_bytes.begin(), old_bytes.end(), new_bytes.begin(), new_bytes.end())) continue;
        changes.push_back({&field, shown_value(field, before), shown_value(field, after)});
    }
    return changes;
}

std::string change_line(std::string_view name, const field_change& change, const output_style& style) {
    return style.paint(name, tint::bold) + ": " + style.paint(shown(*change.field, change.before), tint::red) + " -> " +
           style.paint(shown(*change.field, change.after), tint::green);
}
