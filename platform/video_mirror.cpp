#include "platform/video_mirror.h"

#include <sys/ioctl.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/bios.h"
#include "platform/cp437.h"
#include "platform/host_calls.h"
#include "platform/terminal.h"
#include "platform/video_layout.h"

namespace {

std::array<std::uint8_t, video_memory_size> baseline{};
// The memory shown, as video memory gave it last (to draw it again).
std::span<const std::uint8_t> shown_memory{};
bool have_baseline = false;
std::uint32_t dirty_first = 0;
std::uint32_t dirty_end = 0;  // dirty_first == dirty_end: nothing to draw

struct page_view {
    std::uint32_t first;  // index into video memory of the page's first cell
    std::uint32_t bytes;  // cells × 2, cut at the end of video memory
    std::uint16_t columns;
};

page_view visible_page() {
    const std::uint16_t segment = bios_read_byte(bios_video_mode) == bios_mono_mode ? video_mono_segment
                                                                                    : video_colour_segment;
    std::uint16_t columns = bios_read_word(bios_columns);
    if (columns == 0) columns = 80;
    const std::uint32_t rows = std::uint32_t{bios_read_byte(bios_last_row)} + 1;
    const std::uint32_t first = std::uint32_t{segment} * 16 + bios_read_word(bios_page_start) - video_memory_base;
    if (first >= video_memory_size) return {0, 0, columns};
    std::uint32_t bytes = std::uint32_t{columns} * rows * 2;
    if (bytes > video_memory_size - first) bytes = video_memory_size - first;
    return {first, bytes, columns};
}

struct terminal_size {
    unsigned columns;
    unsigned rows;
};

// A terminal that cannot tell its size is taken for the PC's screen.
terminal_size size_of(int fd) {
    winsize size{};
    if (host_ioctl(fd, TIOCGWINSZ, &size, host_terminal_path) != 0 || size.ws_col == 0 || size.ws_row == 0)
        return {80, 25};
    return {size.ws_col, size.ws_row};
}

// PC colour order (blue = 1, red = 4) to the terminal's (red = 1, blue = 4).
constexpr std::array<int, 8> terminal_colour{0, 4, 2, 6, 1, 5, 3, 7};

void append_attribute(std::string& out, std::uint8_t attribute, bool mono) {
    char text[32];
    int length;
    if (mono) {
        // Monochrome: reverse (70h), invisible (00h, 08h, 80h, 88h),
        // underline (foreground 1), bright (intensity bit), or normal.
        const std::uint8_t fore = attribute & 0x07, back = (attribute >> 4) & 0x07;
        const char* bright = (attribute & 0x08) ? ";1" : "";
        if (back == 0x07 && fore == 0)
            length = std::snprintf(text, sizeof text, "\x1b[0;30;47%sm", bright);
        else if (fore == 0)
            length = std::snprintf(text, sizeof text, "\x1b[0;30;40m");
        else
            length = std::snprintf(text, sizeof text, "\x1b[0;37;40%s%sm", bright, fore == 1 ? ";4" : "");
    } else {
        const int fore = terminal_colour[attribute & 0x07] + ((attribute & 0x08) ? 90 : 30);
        const int back = terminal_colour[(attribute >> 4) & 0x07] + 40;
        length = std::snprintf(text, sizeof text, "\x1b[0;%d;%d%sm", fore, back, (attribute & 0x80) ? ";5" : "");
    }
    out.append(text, static_cast<std::size_t>(length));
}

void append_position(std::string& out, unsigned row, unsigned column) {
    char text[24];
    const int length = std::snprintf(text, sizeof text, "\x1b[%u;%uH", row + 1, column + 1);
    out.append(text, static_cast<std::size_t>(length));
}

// The hardware cursor of the active page, from the BIOS data area.
void append_cursor(std::string& out, const terminal_size& size) {
    const std::uint8_t page = bios_read_byte(bios_active_page);
    if (page >= 8) return;
    const unsigned column = bios_read_byte(static_cast<std::uint16_t>(bios_cursor_table + 2 * page));
    const unsigned row = bios_read_byte(static_cast<std::uint16_t>(bios_cursor_table + 2 * page + 1));
    if (row < size.rows && column < size.columns) append_position(out, row, column);
}

// Draws the cells of `first` .. `end` (indexes into video memory) that lie
// on the visible page and on the terminal, then puts the cursor in place.
void draw(int fd, std::span<const std::uint8_t> memory, std::uint32_t first, std::uint32_t end) {
    const page_view page = visible_page();
    const terminal_size size = size_of(fd);
    const bool mono = bios_read_byte(bios_video_mode) == bios_mono_mode;
    if (first < page.first) first = page.first;
    if (end > page.first + page.bytes) end = page.first + page.bytes;
    if (first >= end) return;
    first -= (first - page.first) % 2;  // whole cells: from a character byte
    end += (end - page.first) % 2;      // to the end of an attribute byte

    std::string out;
    int attribute = -1;
    unsigned next_row = ~0u, next_column = ~0u;
    for (std::uint32_t at = first; at + 1 < end; at += 2) {
        const std::uint32_t cell = (at - page.first) / 2;
        const unsigned row = cell / page.columns, column = cell % page.columns;
        if (row >= size.rows || column >= size.columns) continue;
        if (row != next_row || column != next_column) append_position(out, row, column);
        if (memory[at + 1] != attribute) {
            attribute = memory[at + 1];
            append_attribute(out, memory[at + 1], mono);
        }
        char glyph[4];
        out.append(glyph, cp437_to_utf8(memory[at], glyph));
        next_row = row;
        next_column = column + 1;
    }
    out.append("\x1b[0m");
    append_cursor(out, size);
    terminal_screen_write(out.data(), out.size());
}

// The terminal the mirror draws on; -1 when there is none it can draw on.
int drawing_fd() { return terminal_draws() ? terminal_screen_fd() : -1; }

// The whole page again (after the program was stopped and continued).
void repaint() {
    const int fd = drawing_fd();
    if (fd < 0 || !terminal_alternate_active() || shown_memory.empty()) return;
    const page_view page = visible_page();
    draw(fd, shown_memory, page.first, page.first + page.bytes);
}

// Video memory always has the same size; anything else is not drawn.
bool whole(std::span<const std::uint8_t> memory) { return memory.size() == video_memory_size; }

}  // namespace

bool video_mirror_shown() { return drawing_fd() >= 0; }

void video_mirror_prepare(std::span<const std::uint8_t> memory) {
    if (have_baseline || !whole(memory) || drawing_fd() < 0) return;
    std::memcpy(baseline.data(), memory.data(), baseline.size());
    have_baseline = true;
}

void video_mirror_stored(std::uint32_t first, std::uint32_t count) {
    if (!have_baseline) return;
    if (dirty_first == dirty_end) {
        dirty_first = first;
        dirty_end = first + count;
        return;
    }
    if (first < dirty_first) dirty_first = first;
    if (first + count > dirty_end) dirty_end = first + count;
}

void video_mirror_settle(std::span<const std::uint8_t> memory) {
    const std::uint32_t first = dirty_first, end = dirty_end;
    dirty_first = dirty_end = 0;
    const int fd = drawing_fd();
    if (!have_baseline || !whole(memory) || fd < 0) return;
    shown_memory = memory;
    const page_view page = visible_page();
    const bool as_found = std::memcmp(memory.data() + page.first, baseline.data() + page.first, page.bytes) == 0;
    if (as_found) {
        terminal_alternate_leave();
        return;
    }
    if (!terminal_alternate_active()) {
        terminal_alternate_enter(repaint);
        draw(fd, memory, page.first, page.first + page.bytes);
    } else if (first != end) {
        draw(fd, memory, first, end);
    }
}

void video_mirror_cursor() {
    const int fd = drawing_fd();
    if (fd < 0 || !terminal_alternate_active()) return;
    std::string out;
    append_cursor(out, size_of(fd));
    terminal_screen_write(out.data(), out.size());
}

void video_mirror_rebase(std::span<const std::uint8_t> memory) {
    if (!whole(memory) || drawing_fd() < 0) return;
    terminal_alternate_leave();
    std::memcpy(baseline.data(), memory.data(), baseline.size());
    have_baseline = true;
}

void video_mirror_forget() {
    have_baseline = false;
    dirty_first = dirty_end = 0;
}
