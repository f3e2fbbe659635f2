#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "assembler/field_stores.h"
#include "assembler/parse_pass.h"
#include "assembler/working_blocks.h"
#include "record/window_record.h"

namespace {

// The attribute byte after a keyword found by the case-insensitive scan;
// 0 also when the keyword is not found.
std::uint8_t attribute_after(const char* found, std::size_t keyword_length) {
    if (found == nullptr) return 0;
    return static_cast<std::uint8_t>(number_after(found, keyword_length) & 0xFF);
}

std::span<std::uint8_t, window_size> window_record(std::uint16_t record) {
    return std::span<std::uint8_t>(window_table).subspan(std::size_t{window_size} * record).first<window_size>();
}

}  // namespace

// The general keywords are searched anywhere in the control text, so
// BORDERATTR is also found inside FONBORDERATTR, and the first occurrence
// wins. A general attribute of 0 (absent or written as 0) leaves the
// default; the menu flags are written into every record whatever they are.
void window_stage() {
    std::array<std::uint8_t, window_fields.size()> general{};
    for (std::size_t i = 0; i < window_fields.size(); ++i) {
        const window_field& field = window_fields[i];
        char* const found = find_keyword_nocase(field.general);
        general[i] = i < window_attribute_count ? attribute_after(found, field.general.size())
                                                : static_cast<std::uint8_t>(found != nullptr);
    }

    for (std::uint16_t record = 0; record < window_count; ++record) {
        const auto bytes = window_record(record);
        std::copy(window_default.begin(), window_default.end(), bytes.begin());
        for (std::size_t i = 0; i < window_fields.size(); ++i)
            if (i >= window_attribute_count || general[i] != 0) bytes[window_fields[i].byte] = general[i];
    }

    // The phone directory and dialer windows: a keyword that is found sets
    // its byte, 0 included.
    for (const std::uint16_t record : {window_fon, window_dial}) {
        const auto bytes = window_record(record);
        for (const std::uint8_t index : window_fon_dial_lookup_order) {
            const window_field& field = window_fields[index];
            const std::string_view keyword = window_keyword(field, record);
            char* const found = find_keyword_nocase(keyword);
            if (found != nullptr) bytes[field.byte] = attribute_after(found, keyword.size());
        }
    }

    copy_into_record(window_base, window_table);

    std::array<std::uint8_t, separator_length> separator{};
    separator.fill(static_cast<std::uint8_t>(separator_char));
    copy_into_record(separator_offset, separator);
}
