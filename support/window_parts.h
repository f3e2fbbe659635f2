// The pieces of the window layer behind window_open and window_close:
// reading the item list, the layout, the drawing and the tunes. They work on
// the layer's working copy of a window record.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/little_endian.h"
#include "support/near_ref.h"
#include "support/window.h"

using window_work = std::array<std::uint8_t, window_record_bytes>;

inline std::uint16_t window_word(const window_work& record, std::uint8_t byte) { return get_u16le(record, byte); }
inline void window_put_word(window_work& record, std::uint8_t byte, std::uint16_t value) { put_u16le(record, byte, value); }
inline std::uint8_t window_shadow(const window_work& record) { return record[window_byte::shadow_on] != 0 ? 1 : 0; }

// Number of operand words after an entry word; -1 for a word that is not an
// entry of the list.
int window_item_operands(std::uint16_t word);

struct window_entry {
    std::uint16_t word;
    std::array<std::uint16_t, 6> operand;
};
enum class window_entry_read { entry, end, undefined };

// Reads an item list entry by entry: at most window_item::most_words words,
// and never past the registered area. The end word, the end of the list and
// an entry cut short all count as the end.
struct window_item_reader {
    std::span<const std::uint8_t> list;
    std::size_t words_read = 0;

    bool read(std::uint16_t& word) {
        const std::size_t at = words_read * 2;
        if (words_read >= window_item::most_words || at + 1 >= list.size()) return false;
        word = get_u16le(list, at);
        ++words_read;
        return true;
    }
    window_entry_read next(window_entry& entry) {
        entry.operand.fill(0);
        if (!read(entry.word) || entry.word == window_item::end) return window_entry_read::end;
        const int count = window_item_operands(entry.word);
        if (count < 0) return window_entry_read::undefined;
        for (int i = 0; i < count; ++i)
            if (!read(entry.operand[static_cast<std::size_t>(i)])) return window_entry_read::end;
        return window_entry_read::entry;
    }
};

// Lays the window out from its item list in `data` (layout state ready), or
// marks the list invalid and returns false.
bool window_lay_out(window_work& record, const near_data& data);
// Draws the frame, title, rows and shadow of a laid-out window.
void window_draw(const window_work& record, const near_data& data);

// The tunes of the layer (tune 0 .. 5 of the table, and the closing tune).
inline constexpr std::uint8_t window_closing_tune = 6;
void window_play_tune(std::uint8_t tune);
