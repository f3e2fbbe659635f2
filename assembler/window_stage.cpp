// The window stage: the 50 window records from their built-in default and
// the window keywords, then the separator line behind them.
#include <array>
#include <cstddef>
#include <cstdint>

#include "assembler/parse_pass.h"
#include "record/window_record.h"
#include "support/text.h"

namespace {

// The attribute byte in the value after a keyword found at `found`.
std::uint8_t attribute_after(const control_text& text, std::size_t found, std::string_view keyword) {
    return static_cast<std::uint8_t>(text_to_int(text.value_at(found + keyword.size()).c_str()) & 0xFF);
}

}  // namespace

// The general keywords are searched anywhere in the control text, so
// BORDERATTR is also found inside FONBORDERATTR, and the first occurrence
// wins. A general attribute of 0 (absent or written as 0) leaves the
// default; the menu flags are written into every record whatever they are.
void window_stage(const control_text& text, prm_record& record) {
    std::array<std::uint8_t, window_fields.size()> general{};
    for (std::size_t i = 0; i < window_fields.size(); ++i) {
        const std::string_view keyword = window_fields[i].general;
        const auto found = text.find_nocase(keyword);
        if (i >= window_attribute_count)
            general[i] = found ? 1 : 0;  // a menu flag: found or not
        else if (found)
            general[i] = attribute_after(text, *found, keyword);
    }

    for (std::uint16_t window = 0; window < window_count; ++window) {
        const std::uint16_t base = window_offset(window);
        record.put_bytes(base, window_default);
        for (std::size_t i = 0; i < window_fields.size(); ++i)
            if (i >= window_attribute_count || general[i] != 0) record.put_byte(base + window_fields[i].byte, general[i]);
    }

    // The phone directory and dialer windows: a keyword that is found sets
    // its byte, 0 included.
    for (const std::uint16_t window : {window_fon, window_dial}) {
        for (const std::uint8_t index : window_fon_dial_lookup_order) {
            const window_field& field = window_fields[index];
            const std::string_view keyword = window_keyword(field, window);
            if (const auto found = text.find_nocase(keyword))
                record.put_byte(window_offset(window) + field.byte, attribute_after(text, *found, keyword));
        }
    }

    record.fill(separator_offset, separator_length, static_cast<std::uint8_t>(separator_char));
}
