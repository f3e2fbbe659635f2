#include "platform/video.h"

#include <array>

#include "platform/bios.h"
#include "platform/terminal.h"
#include "platform/video_mirror.h"

namespace {

// The memory starts blank (space, attribute 07h). It is made so at its first
// use: a run that never touches the screen keeps the 64 KiB out of its pages.
std::array<std::uint8_t, video_memory_size> cells{};
bool cells_blanked = false;

std::array<std::uint8_t, video_memory_size>& memory() {
    if (!cells_blanked) {
        for (std::size_t i = 0; i < cells.size(); i += 2) {
            cells[i] = ' ';
            cells[i + 1] = video_blank_attribute;
        }
        cells_blanked = true;
    }
    return cells;
}

// Index into the memory of segment:offset, or video_memory_size when outside.
std::size_t index_of(std::uint16_t segment, std::uint16_t offset) {
    const std::uint32_t linear = std::uint32_t{segment} * 16 + offset;
    if (linear < video_memory_base || linear - video_memory_base >= video_memory_size) return video_memory_size;
    return linear - video_memory_base;
}

// Calls `run(index, first, count)` for each piece of the range that lies in
// the emulated memory, the offset wrapping at the end of the segment.
template <typename Run>
void for_each_piece(std::uint16_t segment, std::uint16_t offset, std::size_t count, Run run) {
    std::size_t done = 0;
    while (done < count) {
        const std::uint16_t at = static_cast<std::uint16_t>(offset + done);
        std::size_t piece = count - done;
        if (piece > 0x10000u - at) piece = 0x10000u - at;  // up to the wrap of the offset
        // Split further where the piece leaves or enters the emulated memory.
        const std::size_t index = index_of(segment, at);
        if (index < video_memory_size) {
            if (piece > video_memory_size - index) piece = video_memory_size - index;
            run(index, done, piece);
        } else {
            const std::uint32_t linear = std::uint32_t{segment} * 16 + at;
            if (linear < video_memory_base && piece > video_memory_base - linear)
                piece = video_memory_base - linear;
        }
        done += piece;
    }
}

}  // namespace

void video_store(std::uint16_t segment, std::uint16_t offset, std::span<const std::uint8_t> bytes) {
    terminal_service();
    video_mirror_prepare(memory());
    for_each_piece(segment, offset, bytes.size(), [&](std::size_t index, std::size_t first, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) memory()[index + i] = bytes[first + i];
        video_mirror_stored(static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(count));
    });
    video_mirror_settle(memory());
}

void video_load(std::uint16_t segment, std::uint16_t offset, std::span<std::uint8_t> bytes) {
    for (auto& byte : bytes) byte = 0xFF;
    for_each_piece(segment, offset, bytes.size(), [&](std::size_t index, std::size_t first, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) bytes[first + i] = memory()[index + i];
    });
}

void video_clear() {
    video_mirror_prepare(memory());
    for (std::size_t i = 0; i < video_memory_size; i += 2) {
        memory()[i] = ' ';
        memory()[i + 1] = video_blank_attribute;
    }
    video_mirror_stored(0, video_memory_size);
    video_mirror_settle(memory());
}

std::span<const std::uint8_t> video_memory() { return memory(); }

bool video_shown() { return video_mirror_shown(); }

void video_set_cursor(std::uint8_t page, std::uint8_t row, std::uint8_t column) {
    if (page >= 8) return;
    bios_write_byte(static_cast<std::uint16_t>(bios_cursor_table + 2 * page), column);
    bios_write_byte(static_cast<std::uint16_t>(bios_cursor_table + 2 * page + 1), row);
    video_mirror_cursor();
}

video_cursor_position video_get_cursor(std::uint8_t page) {
    if (page >= 8) return {0, 0};
    return {bios_read_byte(static_cast<std::uint16_t>(bios_cursor_table + 2 * page + 1)),
            bios_read_byte(static_cast<std::uint16_t>(bios_cursor_table + 2 * page))};
}

void video_set_mode(std::uint8_t mode) {
    bios_data_for_mode(mode);
    video_mirror_forget();
    video_clear();
    video_mirror_cursor();
}
