#include "platform/bios.h"

#include <array>

#include "platform/timer.h"
#include "platform/video.h"
#include "platform/video_mirror.h"

namespace {

constexpr std::uint8_t colour_mode = 3;
constexpr std::uint8_t mono_mode = 7;

constexpr void put_word(std::array<std::uint8_t, 256>& area, std::uint16_t offset, std::uint16_t value) {
    area[offset] = static_cast<std::uint8_t>(value & 0xFF);
    area[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// The data area as INT 10h function 00h leaves it for `mode`.
constexpr std::array<std::uint8_t, 256> data_for_mode(std::uint8_t mode) {
    const bool mono = mode == mono_mode;
    std::array<std::uint8_t, 256> area{};
    area[bios_video_mode] = mono ? mono_mode : colour_mode;
    put_word(area, bios_columns, 80);
    put_word(area, bios_page_size, 0x1000);
    put_word(area, bios_page_start, 0);
    area[bios_active_page] = 0;
    put_word(area, bios_crt_port, mono ? 0x3B4 : 0x3D4);
    area[bios_mode_select] = 0x29;
    area[bios_palette] = mono ? 0x00 : 0x30;
    area[bios_last_row] = 24;
    return area;
}

std::array<std::uint8_t, 256> data_area = data_for_mode(colour_mode);

void put_byte(std::uint16_t offset, std::uint8_t value) { data_area[offset] = value; }
void put_word(std::uint16_t offset, std::uint16_t value) { put_word(data_area, offset, value); }

void refresh(std::uint16_t offset, std::uint16_t width) {
    if (offset < bios_timer_count + 4 && offset + width > bios_timer_count) {
        const std::uint32_t ticks = timer_ticks();
        put_word(bios_timer_count, static_cast<std::uint16_t>(ticks & 0xFFFF));
        put_word(bios_timer_count + 2, static_cast<std::uint16_t>(ticks >> 16));
    }
}

std::uint8_t byte_at(std::uint16_t offset) { return offset < data_area.size() ? data_area[offset] : 0; }

}  // namespace

std::uint8_t bios_read_byte(std::uint16_t offset) {
    refresh(offset, 1);
    return byte_at(offset);
}

std::uint16_t bios_read_word(std::uint16_t offset) {
    refresh(offset, 2);
    return static_cast<std::uint16_t>(byte_at(offset) | byte_at(offset + 1) << 8);
}

std::uint32_t bios_read_dword(std::uint16_t offset) {
    refresh(offset, 4);
    return std::uint32_t{byte_at(offset)} | std::uint32_t{byte_at(offset + 1)} << 8 |
           std::uint32_t{byte_at(offset + 2)} << 16 | std::uint32_t{byte_at(offset + 3)} << 24;
}

void bios_set_cursor(std::uint8_t page, std::uint8_t row, std::uint8_t column) {
    if (page >= 8) return;
    put_byte(static_cast<std::uint16_t>(bios_cursor_table + 2 * page), column);
    put_byte(static_cast<std::uint16_t>(bios_cursor_table + 2 * page + 1), row);
    video_mirror_cursor();
}

bios_cursor_position bios_get_cursor(std::uint8_t page) {
    if (page >= 8) return {0, 0};
    return {byte_at(static_cast<std::uint16_t>(bios_cursor_table + 2 * page + 1)),
            byte_at(static_cast<std::uint16_t>(bios_cursor_table + 2 * page))};
}

void bios_set_video_mode(std::uint8_t mode) {
    data_area = data_for_mode(mode);
    video_mirror_forget();
    video_clear();
    video_mirror_cursor();
}

std::uint16_t bios_shadow_buffer(std::uint16_t segment) { return segment; }

bool dos_desqview_present() { return false; }
