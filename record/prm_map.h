// The map of the parameter record: every byte of the 43744 belongs to exactly
// one row. The map is checked at compile time (and again by a test) to run
// from 0 to the end of the record without a gap or an overlap.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "record/prm_image.h"

struct prm_map_row {
    std::uint16_t offset;
    std::uint16_t length;
    std::string_view contents;
};

inline constexpr std::array<prm_map_row, 43> prm_map{{
    {0, 64, "reserved, zero (bytes 0-3 cleared by cfgc)"},
    {64, 4550, "50 window records of 91 bytes"},
    {4614, 91, "separator line: 81 '-', then 10 zero bytes"},
    {4705, 468, "options block"},
    {5173, 540, "IEMSI data, 15 text(36) slots"},
    {5713, 324, "EMSI data, 9 text(36) fields"},
    {6037, 26, "reserved, zero"},
    {6063, 130, "passwords, 5 text(26)"},
    {6193, 228, "reserved, zero"},
    {6421, 924, "five boss records (stride 192)"},
    {7345, 240, "mail macro stacks, 3 text(80)"},
    {7585, 39, "mail list file names, 3 text(13)"},
    {7624, 200, "dial translations, 5 text(40)"},
    {7824, 50, "long-distance definitions, 5 text(10)"},
    {7874, 64, "dial modifiers, 4 text(16)"},
    {7938, 16, "reserved, zero"},
    {7954, 11120, "key macro table, 139 slots of 80 bytes"},
    {19074, 630, "directories, 9 text(70)"},
    {19704, 800, "reserved, zero"},
    {20504, 800, "external download protocols, 10 text(80)"},
    {21304, 800, "external upload protocols, 10 text(80)"},
    {22104, 3200, "utility command table, 40 slots of 80 bytes"},
    {25304, 40, "modem set-up string, text(40)"},
    {25344, 600, "modem command strings, 15 text(40)"},
    {25944, 240, "modem response strings, 12 text(20)"},
    {26184, 960, "auto engage macro stacks, 12 text(80)"},
    {27144, 480, "reserved, zero"},
    {27624, 200, "auto engage sequence triggers, 10 text(20)"},
    {27824, 200, "reserved, zero"},
    {28024, 880, "auto log on macro stacks, 11 text(80)"},
    {28904, 220, "auto log on sequence triggers, 11 text(20)"},
    {29124, 120, "key-translation file names, 10 slots of 12 bytes"},
    {29244, 120, "auto answer sub-strings, 3 text(40)"},
    {29364, 240, "auto answer macro stacks, 3 text(80)"},
    {29604, 80, "auto answer default macro stack, text(80)"},
    {29684, 360, "event schedules, 9 text(40)"},
    {30044, 80, "reserved, zero"},
    {30124, 720, "event macro stacks, 9 text(80)"},
    {30844, 3575, "five user menu records of 715 bytes"},
    {34419, 30, "reserved, zero"},
    {34449, 7735, "built-in texts and the packed logo screen"},
    {42184, 1400, "reserved, zero"},
    {43584, 160, "signature byte and banner text"},
}};

// True when the rows follow each other from 0 to prm_size exactly.
constexpr bool prm_map_is_contiguous() {
    std::uint32_t next = 0;
    for (const auto& row : prm_map) {
        if (row.offset != next || row.length == 0) return false;
        next += row.length;
    }
    return next == prm_size;
}
static_assert(prm_map_is_contiguous(), "the record map must cover 0..43743 once");

// The row that holds an image offset (nullptr past the record).
constexpr const prm_map_row* prm_map_row_of(std::uint32_t offset) {
    for (const auto& row : prm_map)
        if (offset >= row.offset && offset < std::uint32_t{row.offset} + row.length) return &row;
    return nullptr;
}
