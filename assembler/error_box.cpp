#include "assembler/error_box.h"

#include <array>
#include <cstdint>

#include "base/little_endian.h"
#include "record/options_block.h"
#include "record/window_record.h"
#include "support/dos.h"
#include "support/near_ref.h"
#include "support/screen.h"
#include "support/text.h"
#include "support/window.h"

namespace {

// The box is drawn through window record 32 of the parameter record.
constexpr std::uint16_t box_record = window_offset(32);

constexpr char dos_error_title[] = "\x03\x0C" "DOS Error";

// Widths of the two fields: the message gets 20 to 38 columns, the second
// text at most 28; each shows its width minus one characters.
constexpr std::uint16_t message_width_least = 20;
constexpr std::uint16_t message_width_most = 38;
constexpr std::uint16_t second_width_most = 28;

// What the box shows, kept in the program's data where its item list names
// them: copies of the texts as far as they can be shown, and the words that
// hold their references (the list reads both fields through such words).
std::array<char, message_width_most + 1> message_text{};
std::array<char, second_width_most + 1> second_text_copy{};
std::array<char, 82> title_text{};
constexpr std::array<char, 1> empty_text{};
// The words holding the texts' references: message, second text, empty text.
u16le_list<3> text_words;

// The item list, as the window layer reads it (little-endian words): title,
// place (column 3, row 3), both fields through words, two display rows, no
// footer block, end.
u16le_list<25> box_items{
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

std::uint8_t box_open = 0;

std::uint16_t clamp_width(std::uint16_t width, std::uint16_t least, std::uint16_t most) {
    if (width > most) return most;
    return width < least ? least : width;
}

// The title as the window layer reads it: two leading bytes, then the text.
void copy_title(const char* title) {
    title_text.fill(0);
    if (title == nullptr || title[0] == '\0') return;
    title_text[0] = title[0];
    title_text[1] = title[1];
    if (title[1] != '\0') text_copy_max(title_text.data() + 2, title + 2, title_text.size() - 2);
}

void fill_item_list(const char* message, const char* second_text, const char* title) {
    const std::uint16_t message_width =
        clamp_width(static_cast<std::uint16_t>(text_length(message) + 2), message_width_least, message_width_most);
    const std::uint16_t second_width =
        clamp_width(static_cast<std::uint16_t>(text_length(second_text) + 2), 0, second_width_most);
    text_copy_max(message_text.data(), message, message_text.size());
    text_copy_max(second_text_copy.data(), second_text, second_text_copy.size());
    copy_title(title);

    text_words.set(0, near_ref_of(message_text.data(), message_text.size()));
    text_words.set(1, near_ref_of(second_text_copy.data(), second_text_copy.size()));
    text_words.set(2, near_ref_of(empty_text.data(), empty_text.size()));
    box_items.set(title_word, near_ref_of(title_text.data(), title_text.size()));
    for (const std::size_t word : {row1_left_width, row2_left_width}) box_items.set(word, message_width);
    for (const std::size_t word : {row1_right_width, row2_right_width}) box_items.set(word, second_width);
    box_items.set(row1_left_text, near_ref_of(text_words.data(), 2));
    box_items.set(row1_right_text, near_ref_of(text_words.data() + 2, 2));
    const std::uint16_t empty_word = near_ref_of(text_words.data() + 4, 2);
    box_items.set(row2_left_text, empty_word);
    box_items.set(row2_right_text, empty_word);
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

void dos_error_box(prm_record& record, const char* second_text) {
    if (last_dos_error.code == 0 || last_dos_error.text == nullptr) return;
    message_box(record, last_dos_error.text, second_text, dos_error_title);
    last_dos_error.code = 0;
    last_dos_error.text = nullptr;
}

void message_box(prm_record& record, const char* message, const char* second_text, const char* title) {
    const mem_block block = record.block();
    window_close(block, box_record);
    const screen_writer_keeper keeper;
    if (box_open) {
        window_close(block, box_record);
        box_open = 0;
    }

    fill_item_list(message ? message : "", second_text ? second_text : "", title);
    record.put_byte(box_record + window_byte::border_type, 1);  // double frame
    record.put_byte(box_record + window_byte::burst_menu, 0);   // no zoom
    record.put_byte(box_record + window_byte::box_mark, 1);
    record.put_byte(box_record + window_byte::redraw, 1);
    record.put_word(box_record + window_byte::item_list, near_ref_of(box_items.data(), box_items.bytes().size()));
    box_open = 1;
    window_sound_switch = {block, sound_switch_offset};

    window_open(block, box_record);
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

    window_close(block, box_record);
    box_open = 0;
}
