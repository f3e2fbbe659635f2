#include "assembler/field_stores.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "assembler/control_text.h"
#include "assembler/lookup.h"
#include "assembler/record_store.h"
#include "support/text.h"

namespace {

// Table texts are views; the lookups and store_text take NUL-terminated
// texts. A keyword or word fits the search pattern (66 characters); a
// stored text fits the widest field (80) and the banner field (160).
std::array<char, 67> table_word{};
std::array<char, 161> fixed_text_buffer{};

template <std::size_t N>
const char* terminated(std::array<char, N>& buffer, std::string_view text) {
    const std::size_t count = std::min(text.size(), N - 1);
    std::copy_n(text.begin(), count, buffer.begin());
    buffer[count] = '\0';
    return buffer.data();
}

}  // namespace

char* line_value(std::string_view keyword) {
    return find_line_value(terminated(table_word, keyword));
}

char* find_keyword_nocase(std::string_view keyword) {
    return find_text_nocase(control_text.data(), terminated(table_word, keyword));
}

char* find_keyword_exact(std::string_view keyword) {
    return text_find(control_text.data(), terminated(table_word, keyword));
}

std::uint16_t number_after(const char* found, std::size_t keyword_length) {
    copy_value(value_buffer.data(), found + keyword_length);
    return text_to_int(value_buffer.data());
}

bool text_contains(char* text, std::string_view word) {
    return text_find(text, terminated(table_word, word)) != nullptr;
}

bool text_contains_nocase(char* text, std::string_view word) {
    return find_text_nocase(text, terminated(table_word, word)) != nullptr;
}

void store_keyword_field(const text_field& row) {
    if (row.cfgc_keyword.empty()) return;
    char* const value = line_value(row.cfgc_keyword);
    if (row.conversion == text_conversion::trigger) translate_carets(value);
    store_text(row.offset, value, row.width);
}

void store_keyword_fields(std::span<const text_field> rows) {
    for (const auto& row : rows) store_keyword_field(row);
}

void store_fixed_text(std::uint16_t offset, std::string_view text, std::uint16_t width) {
    store_text(offset, terminated(fixed_text_buffer, text), width);
}

void store_builtin_area(const builtin_area& area) {
    for (const auto& row : area.rows)
        store_fixed_text(builtin_slot_offset(area, row.slot), row.text, area.width);
}
