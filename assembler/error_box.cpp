#include "assembler/error_box.h"

#include <array>
#include <cstdint>

#include "record/options_block.h"
#include "record/window_record.h"
#include "support/dos.h"
#include "support/screen.h"
#include "support/text.h"
#include "support/window.h"

namespace {

// The box is drawn through window record 32 of the parameter record.
constexpr std::uint16_t box_window = 32;
constexpr std::uint16_t box_record = window_offset(box_window);

constexpr char dos_error_title[] = "\x03\x0C" "DOS Error";

// Widths of the two fields: the message gets 20 to 38 columns, the second
// text at most 28; each shows its width minus one characters.
constexpr std::uint16_t message_width_least = 20;

// The item list, as the window layer reads it (little-endian words): title,
// place (column 3, row 3), both fields through words, two display rows, no
// footer block, end.
constexpr u16le_list<25> box_items{
    window_item::title, 0,
    window_item::place, 3, 3,
    window_item::field_modes, window_item::field_indirect, window_item::field_indirect,
    window_item::display_row, 0, 0, 0, 0, 0, 0,
    window_item::display_row, 0, 0, 0, 0, 0, 0,
    window_item::footer_block, 0,
    window_item::end,
};
enum box_item_word : std::size_t {
    title_word = 1,
    row1_left_width = 9, row1_left_text = 11, row1_right_width = 12, row1_right_text = 14,
    row2_left_width = 16, row2_left_text = 18, row2_right_width = 19, row2_right_text = 21,
};

std::uint16_t clamp_width(std::uint16_t width, std::uint16_t least, std::uint16_t most) {
    if (width > most) return most;
    return width < least ? least : width;
}

// The title as the window layer reads it: two leading bytes, then the text.
void copy_title(std::array<char, 82>& title_text, const char* title) {
    title_text.fill(0);
    if (title == nullptr || title[0] == '\0') return;
    title_text[0] = title[0];
    title_text[1] = title[1];
    if (title[1] != '\0') text_copy_max(title_text.data() + 2, title + 2, title_text.size() - 2);
}

// The writer's cursor and attribute, remembered when a box is built and
// put back when it is gone.
class screen_writer_keeper {
public:
    screen_writer_keeper()
        : column_(screen_state.cursor_column), row_(screen_state.cursor_row), attribute_(screen_state.attribute) {}
    ~screen_writer_keeper() {
        screen_state.cursor_column = column_;
        screen_state.cursor_row = row_;
        screen_state.attribute = attribute_;
    }
    screen_writer_keeper(const screen_writer_keeper&) = delete;
    screen_writer_keeper& operator=(const screen_writer_keeper&) = delete;

private:
    std::uint16_t column_;
    std::uint16_t row_;
    std::uint8_t attribute_;
};

}  // namespace

near_ref message_box_fill(message_box_items& items, const char* message, const char* second_text, const char* title) {
    const std::uint16_t message_width = clamp_width(static_cast<std::uint16_t>(text_length(message) + 2),
                                                    message_width_least, message_box_items::message_width_most);
    const std::uint16_t second_width = clamp_width(static_cast<std::uint16_t>(text_length(second_text) + 2), 0,
                                                   message_box_items::second_width_most);
    text_copy_max(items.message.data(), message, items.message.size());
    text_copy_max(items.second_text.data(), second_text, items.second_text.size());
    copy_title(items.title, title);

    // The references in the order the box has always named its areas: the
    // three texts, the title, the words, the list (window record 32 keeps
    // the list's and the title's in KES.PRM).
    near_data& data = items.data;
    items.text_words.set(0, data.of(items.message.data(), items.message.size()));
    items.text_words.set(1, data.of(items.second_text.data(), items.second_text.size()));
    items.text_words.set(2, data.of(items.empty.data(), items.empty.size()));
    items.list = box_items;
    items.list.set(title_word, data.of(items.title.data(), items.title.size()));
    for (const std::size_t word : {row1_left_width, row2_left_width}) items.list.set(word, message_width);
    for (const std::size_t word : {row1_right_width, row2_right_width}) items.list.set(word, second_width);
    items.list.set(row1_left_text, data.of(items.text_words.data(), 2));
    items.list.set(row1_right_text, data.of(items.text_words.data() + 2, 2));
    const near_ref empty_word = data.of(items.text_words.data() + 4, 2);
    items.list.set(row2_left_text, empty_word);
    items.list.set(row2_right_text, empty_word);
    return data.of(items.list.data(), items.list.bytes().size());
}

void dos_error_box(prm_record& record, const char* second_text) {
    if (last_dos_error.code == 0 || last_dos_error.text == nullptr) return;
    message_box(record, last_dos_error.text, second_text, dos_error_title);
    last_dos_error.code = 0;
    last_dos_error.text = nullptr;
}

void message_box(prm_record& record, const char* message, const char* second_text, const char* title) {
    const std::span<std::uint8_t> image = record.image();
    if (image.empty()) return;  // no record to draw the box through
    const window_record_view window = window_record_of(image, box_window);
    // The options block's sound switch lets the window's menu switches play.
    const bool sound = record.byte(sound_switch_offset) != 0;
    // A box is built and closed again within this call: its record is not
    // shown when the call starts, and the close only loads and stores it.
    window_close(window, sound);
    const screen_writer_keeper keeper;

    message_box_items items;
    const near_ref list = message_box_fill(items, message ? message : "", second_text ? second_text : "", title);
    record.put_byte(box_record + window_byte::border_type, 1);  // double frame
    record.put_byte(box_record + window_byte::burst_menu, 0);   // no zoom
    record.put_byte(box_record + window_byte::box_mark, 1);
    record.put_byte(box_record + window_byte::redraw, 1);
    record.put_word(box_record + window_byte::item_list, list);

    window_open(window, items.data, sound);
    if (window_seen()) {
        wait_ticks(20);  // about a second, cut short after Ctrl-C or Ctrl-Break
        // About two seconds more, which nothing cuts short.
        const std::uint32_t start = tick_count();
        std::array<char, 9> elapsed{};
        while (elapsed_time(elapsed.data(), start, tick_count()).seconds <= 1) tick_wait_change();
    } else {
        // Without a terminal nobody would see the box: what it says goes to
        // standard error, and there is nothing to wait for.
        window_tell_unseen(title, message, second_text);
    }

    window_close(window, sound);
}
