// Text windows: framed, shadowed windows described by a 91-byte window
// record and a list of item words, drawn straight into video memory over
// whatever the screen shows and removed again with the screen restored.
// This is the display path (a title and rows of two fields); the interactive
// menu parts of such a layer (selection bar, keys, mouse, cascading and the
// zoom effect) are not part of it.
//
// A window record is named as DOS names it with a far pointer: the memory
// block that holds it and its offset there. The layer copies the record in,
// works on the copy and copies all 91 bytes back, so the record also carries
// the layer's state from window_open to window_close.
#pragma once

#include <cstdint>

#include "support/dos.h"

inline constexpr std::uint16_t window_record_bytes = 91;

// Bytes of a window record that the layer uses; the first eleven are the
// colours, frame style and switches that the record's keywords set.
namespace window_byte {
inline constexpr std::uint8_t border_attr = 0;     // frame attribute (at least 1)
inline constexpr std::uint8_t border_type = 1;     // frame style, see window_frame_characters
inline constexpr std::uint8_t left_field_attr = 2;
inline constexpr std::uint8_t right_field_attr = 3;
inline constexpr std::uint8_t title_attr = 4;
inline constexpr std::uint8_t selector_attr = 6;
inline constexpr std::uint8_t display_attr = 7;    // every cell inside the frame of a display row
inline constexpr std::uint8_t burst_menu = 8;      // zoom when first shown (not done by this layer)
inline constexpr std::uint8_t chatter_menu = 9;    // tune 1 when a shown window is drawn again
inline constexpr std::uint8_t whistle_menu = 10;   // tunes when shown and when removed
inline constexpr std::uint8_t left_attr_copy = 13;
inline constexpr std::uint8_t right_attr_copy = 15;
inline constexpr std::uint8_t fill_char = 16;      // set to a blank whenever the record is loaded
inline constexpr std::uint8_t text_attr = 17;      // interior fill; = border_attr after layout
inline constexpr std::uint8_t shadow_on = 18;
inline constexpr std::uint8_t box_mark = 19;       // set by the error box; no effect here
inline constexpr std::uint8_t left = 20;           // left column of the area (the shadow's column)
inline constexpr std::uint8_t width = 21;          // of the frame, at least 3
inline constexpr std::uint8_t top = 23;
inline constexpr std::uint8_t height = 24;         // of the frame, at least 3
inline constexpr std::uint8_t row_drawn = 25;
inline constexpr std::uint8_t fixed_place = 26;
inline constexpr std::uint8_t fixed_size = 27;
inline constexpr std::uint8_t item_list = 30;      // word: near_ref of the item list
inline constexpr std::uint8_t left_text_segment = 32;   // word: 0 = the program's data
inline constexpr std::uint8_t left_margin = 34;
inline constexpr std::uint8_t right_text_segment = 36;  // word
inline constexpr std::uint8_t field_gap = 38;
inline constexpr std::uint8_t right_width = 39;
inline constexpr std::uint8_t title = 40;          // word: near_ref of the title
inline constexpr std::uint8_t footer_block = 43;   // word
inline constexpr std::uint8_t lower_block = 45;    // word
inline constexpr std::uint8_t previous_window = 52;  // offset word, segment word
inline constexpr std::uint8_t selected_row = 56;
inline constexpr std::uint8_t redraw = 69;
inline constexpr std::uint8_t saved_cursor_row = 78;
inline constexpr std::uint8_t saved_cursor_column = 79;
inline constexpr std::uint8_t saved_attribute = 80;
inline constexpr std::uint8_t saved_size = 81;     // word: bytes of the saved area
inline constexpr std::uint8_t saved_block = 83;    // word: memory block, 0 = none
inline constexpr std::uint8_t saved_offset = 85;   // word: video offset of its first cell
inline constexpr std::uint8_t saved_width = 87;
inline constexpr std::uint8_t saved_height = 88;
inline constexpr std::uint8_t shown = 89;
inline constexpr std::uint8_t layout_state = 90;   // 0 not laid out, 1 ready, FFh list invalid
}  // namespace window_byte

inline constexpr std::uint8_t window_layout_ready = 1;
inline constexpr std::uint8_t window_list_invalid = 0xFF;

// Item list words (each followed by its operands).
namespace window_item {
inline constexpr std::uint16_t title = 0x01;         // title (only as the first entry)
inline constexpr std::uint16_t separator = 0x02;     // text
inline constexpr std::uint16_t lower_block = 0x04;   // block
inline constexpr std::uint16_t footer_block = 0x05;  // block
inline constexpr std::uint16_t menu_row = 0x0A;      // as display_row, selectable
inline constexpr std::uint16_t menu_row_alt = 0x0F;  // as display_row, selectable
inline constexpr std::uint16_t display_row = 0x14;   // left width, -, left text, right width, -, right text
inline constexpr std::uint16_t switch_source = 0x15;
inline constexpr std::uint16_t end = 0x1A;
inline constexpr std::uint16_t place = 0xFD;        // column, row
inline constexpr std::uint16_t size = 0xFE;         // width, height
inline constexpr std::uint16_t field_modes = 0xFF;  // left mode, right mode
inline constexpr std::uint16_t field_indirect = 0xFF01;  // the operand names a word holding the text reference
inline constexpr std::uint16_t most_words = 99;
}  // namespace window_item

// The window in front: a far reference, offset FFFFh while there is none.
struct window_far_ref {
    std::uint16_t offset;
    std::uint16_t segment;
};
extern window_far_ref current_window;

// Where the layer finds its sound switch: a byte of a memory block (the
// options block of the parameter record); no block means silence.
struct window_sound_switch_ref {
    mem_block block;
    std::uint16_t offset;
};
extern window_sound_switch_ref window_sound_switch;

// Whether windows are seen: a terminal shows the screen. Without one they
// are drawn into video memory all the same, but nobody sees them.
bool window_seen();
// For a window that nobody sees: what it says, as one line on standard
// error: the title's text, ':', and each text that is not empty after a
// blank, every byte a terminal acts on (and a backslash) shown as an escape
// ("DOS Error: Invalid Drive Z:\\A"). `title` has the form of a window
// title: a byte of frame characters, a byte not shown, then the text.
void window_tell_unseen(const char* title, const char* first_text, const char* second_text);

// Shows the window of the record at `offset` in `block`; when it is shown
// already and marked for redraw, draws it again in place.
void window_open(mem_block block, std::uint16_t offset);
// Removes the window if it is shown, restoring the screen under it.
void window_close(mem_block block, std::uint16_t offset);
