// The window stage: the 50 window records from their built-in default and
// the window keywords, then the separator line behind them.
#include <array>
#include <cstddef>
#include <cstdint>

#include "assembler/field_reader.h"
#include "assembler/parse_pass.h"
#include "record/window_record.h"
#include "support/text.h"

// Record 0's keywords are searched anywhere in the control text, so
// BORDERATTR is also found inside FONBORDERATTR, and the first occurrence
// wins. A general attribute of 0 (absent or written as 0) leaves the
// default; the menu flags are written into every record whatever they are.
void window_stage(const control_text& text, prm_record& record) {
    const std::span<const field_row> general_rows = window_rows(window_general);
    std::array<std::uint8_t, window_keyed_count> general{};
    for (std::size_t i = 0; i < general_rows.size(); ++i) {
        const field_row& row = general_rows[i];
        const auto found = text.find_nocase(row.cfgc_keyword);
        if (row.reading == cfgc_reading::window_general_flag)
            general[i] = found ? 1 : 0;
        else if (found)
            general[i] = static_cast<std::uint8_t>(text_to_int(text.value_at(*found + row.cfgc_keyword.size()).c_str()) & 0xFF);
    }

    for (std::uint16_t window = 0; window < window_count; ++window) {
        const std::uint16_t base = window_offset(window);
        record.put_bytes(base, window_default);
        for (std::size_t i = 0; i < window_keyed_count; ++i)
            if (general_rows[i].reading == cfgc_reading::window_general_flag || general[i] != 0)
                record.put_byte(base + window_keyed_bytes[i].byte, general[i]);
    }

    // The phone directory and dialer windows: a keyword that is found sets
    // its byte, 0 included.
    for (const std::uint16_t window : {window_fon, window_dial})
        for (const std::uint8_t index : window_fon_dial_lookup_order) read_field(text, record, window_rows(window)[index]);

    record.fill(separator_offset, separator_length, static_cast<std::uint8_t>(separator_char));
}
