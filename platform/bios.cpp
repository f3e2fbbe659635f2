/*
 * A 256-byte BIOS data area is kept in memory and filled for a text mode by data_for_mode. Reads
 * go through read_at, which refreshes the timer count from timer_ticks when a read overlaps it and
 * gives 0 for bytes past the end; writes past the end are dropped.
 */
#include "platform/bios.h"

#include <array>

#include "base/little_endian.h"
#include "platform/timer.h"

namespace {

using data_area_bytes = std::array<std::uint8_t, 256>;

constexpr data_area_bytes data_for_mode(std::uint8_t mode) {
    const bool mono = mode == bios_mono_mode;
    data_area_bytes area{};
    area[bios_video_mode] = mono ? bios_mono_mode : bios_colour_mode;
    put_u16le(area, bios_columns, 80);
    put_u16le(area, bios_page_start, 0);
    area[bios_active_page] = 0;
    put_u16le(area, bios_crt_port, mono ? 0x3B4 : 0x3D4);
    area[bios_last_row] = 24;
    return area;
}

// The area starts as colour mode 3 until bios_data_for_mode switches it.
data_area_bytes data_area = data_for_mode(bios_colour_mode);

// A read of `width` bytes at `offset`; the bytes past the area read as 0.
// The timer count is taken from the clock when the read covers it.
std::array<std::uint8_t, 4> read_at(std::uint16_t offset, std::uint16_t width) {
    // This is true when the read overlaps any of the four count bytes at 6Ch: a word read at 6Eh
    // overlaps (6Eh < 70h and 70h > 6Ch), but one at 70h does not.
    if (offset < bios_timer_count + 4 && offset + width > bios_timer_count)
        put_u32le(data_area, bios_timer_count, timer_ticks());
    std::array<std::uint8_t, 4> bytes{};
    // Bytes past the area stay 0: a dword read at FEh gives the last two bytes followed by two
    // zeros.
    for (std::size_t i = 0; i < width && offset + i < data_area.size(); ++i) bytes[i] = data_area[offset + i];
    return bytes;
}

}  // namespace

std::uint8_t bios_read_byte(std::uint16_t offset) { return read_at(offset, 1)[0]; }

std::uint16_t bios_read_word(std::uint16_t offset) { return get_u16le(read_at(offset, 2), 0); }

std::uint32_t bios_read_dword(std::uint16_t offset) { return get_u32le(read_at(offset, 4), 0); }

void bios_write_byte(std::uint16_t offset, std::uint8_t value) {
    // An out-of-range offset is ignored rather than rejected, matching reads past the end giving
    // 0.
    if (offset < data_area.size()) data_area[offset] = value;
}

void bios_data_for_mode(std::uint8_t mode) { data_area = data_for_mode(mode); }
