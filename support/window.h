// Text windows: framed, shadowed windows described by a 91-byte window
// record and a list of item words, drawn straight into video memory over
// whatever the screen shows and removed again with the screen restored.
// This is the display path (a title and rows of two fields); the interactive
// menu parts of such a layer (selection bar, keys, mouse, cascading and the
// zoom effect) are not part of it.
//
// The caller gives the layer a view of the window record, the program data
// its item list, title and texts are named in (16-bit references, near_ref.h),
// and the sound switch. The layer copies the record in, works on the copy
// and copies all 91 bytes back, so the record also carries the layer's
// state from window_open to window_close. The bytes it uses are named in
// record/window_record.h (window_byte); words in records and item lists are
// little-endian.
//
// Windows are shown one at a time: a record remembers no window in front of
// it (its previous-window word says none while it is shown).
#pragma once

#include <cstdint>
#include <span>

#include "record/window_record.h"
#include "support/near_ref.h"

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

// The 91 bytes of a window record.
using window_record_view = std::span<std::uint8_t, window_record_bytes>;

// What a shown record's previous-window word holds: no window in front.
inline constexpr std::uint16_t window_none_in_front = 0xFFFF;

// Whether windows are seen: a terminal shows the screen. Without one they
// are drawn into video memory all the same, but nobody sees them.
bool window_seen();
// For a window that nobody sees: what it says, as one line on standard
// error: the title's text, ':', and each text that is not empty after a
// blank, every byte a terminal acts on (and a backslash) shown as an escape
// ("DOS Error: Invalid Drive Z:\\A"). `title` has the form of a window
// title: a byte of frame characters, a byte not shown, then the text.
void window_tell_unseen(const char* title, const char* first_text, const char* second_text);

// Shows the window of `record`, its item list, title and texts read from
// `data`; when it is shown already and marked for redraw, draws it again in
// place. With `sound` (the sound switch of the options block) its menu
// switches play their tunes.
void window_open(window_record_view record, const near_data& data, bool sound);
// Removes the window if it is shown, restoring the screen under it.
void window_close(window_record_view record, bool sound);
