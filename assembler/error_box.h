// cfgc's DOS error box: the pending DOS error next to a name, in a framed
// box over the screen for about three seconds.
#pragma once

#include <array>
#include <cstdint>

#include "base/little_endian.h"
#include "record/prm_record.h"
#include "support/near_ref.h"

// Shows the text of the recorded DOS error, if there is one, next to
// `second_text` (a file or directory name, or the empty text), then clears
// the error record.
void dos_error_box(prm_record& record, const char* second_text);
// Shows a box with the title, the message and the second text in window
// record 32 of the parameter record; returns when it has closed again.
// The title's byte 0 is the number of frame characters before its text,
// byte 1 is not shown, the text follows.
void message_box(prm_record& record, const char* message, const char* second_text, const char* title);

// What a box shows, as the window layer reads it: copies of the texts as far
// as they can be shown, the words that hold their references (the list reads
// both fields through such words), the item list, and the program data that
// names them all. It lives for one box.
struct message_box_items {
    static constexpr std::uint16_t message_width_most = 38;
    static constexpr std::uint16_t second_width_most = 28;

    std::array<char, message_width_most + 1> message{};
    std::array<char, second_width_most + 1> second_text{};
    std::array<char, 82> title{};
    std::array<char, 1> empty{};
    u16le_list<3> text_words;  // message, second text, empty text
    u16le_list<25> list;       // title, place, field modes, two display rows, no footer, end
    near_data data;
};
// Fills `items` for a box; returns the reference of its item list.
near_ref message_box_fill(message_box_items& items, const char* message, const char* second_text, const char* title);
