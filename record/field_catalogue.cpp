/*
 * Hands out the compiled catalogue_rows and finds rows in it by a linear scan, returning the first
 * match in catalogue order or nullptr. An empty keyword never matches, because rows with an empty
 * keyword are skipped.
 */
#include "record/field_catalogue.h"

#include "record/catalogue_rows.h"

namespace {

bool same_letters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

}  // namespace

std::span<const field_row> field_catalogue() { return catalogue_rows; }

const field_row* field_by_cfgd_keyword(std::string_view keyword) {
    for (const field_row& field : field_catalogue())
        if (!field.cfgd_keyword.empty() && field.cfgd_keyword == keyword) return &field;
    return nullptr;
}

const field_row* field_by_cfgc_keyword(std::string_view keyword) {
    for (const field_row& field : field_catalogue())
        if (!field.cfgc_keyword.empty() && same_letters(field.cfgc_keyword, keyword)) return &field;
    return nullptr;
}

bool is_window_field(const field_row& field) {
    // The range is half-open: window_base itself counts, window_base + window_table_size does not.
    return field.offset >= window_base && field.offset < window_base + window_table_size;
}
