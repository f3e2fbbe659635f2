/*
 * Works out a window's place, size, title, footer and lower references, and its first selectable
 * row from the item list. It then fits these to the screen and writes them into the working record
 * with layout state ready. window_item_operands gives each entry word's operand count, which the
 * reader uses to step through the list. window_draw reads the list again and uses the bytes set
 * here.
 */
#include "support/window_parts.h"

#include "support/screen.h"

// A word missing from this switch gives -1, which the reader reports as undefined.
int window_item_operands(std::uint16_t word) {
    switch (word) {
        case window_item::title:
        case window_item::separator:
        case window_item::lower_block:
        case window_item::footer_block: return 1;
        case window_item::place:
        case window_item::size:
        case window_item::field_modes: return 2;
        case window_item::menu_row:
        case window_item::menu_row_alt:
        case window_item::display_row: return 6;
        case window_item::switch_source:
        case window_item::end: return 0;
        // An undefined word makes window_lay_out mark the list invalid.
        default: return -1;
    }
}

namespace {

bool selectable(std::uint16_t word) { return word == window_item::menu_row || word == window_item::menu_row_alt; }

std::uint8_t at_least(std::uint8_t value, std::uint8_t least) { return value < least ? least : value; }

}  // namespace

bool window_lay_out(window_work& record, const near_data& data) {
    // Height starts at 2 for the two frame lines, and each row entry adds one: 4 rows give height
    // 6.
    std::int32_t top = 0, left = 0, width = 3, height = 2;
    std::uint8_t fixed_place = 0, fixed_size = 0;
    std::uint16_t title = 0, footer = 0, lower = 0;
    std::int32_t rows_seen = 0, first_selectable = -1;
    std::uint8_t right_width = record[window_byte::right_width];

    window_item_reader items{data.bytes(window_word(record, window_byte::item_list))};
    if (items.list.empty()) {  // the reference names no list of the program
        record[window_byte::layout_state] = window_list_invalid;
        return false;
    }
    window_entry entry{};
    bool first_entry = true;
    // first_entry is true only in the first pass, so a title counts only as the list's first
    // entry.
    for (window_entry_read read; (read = items.next(entry)) != window_entry_read::end; first_entry = false) {
        if (read == window_entry_read::undefined) {
            record[window_byte::layout_state] = window_list_invalid;
            return false;
        }
        const std::array<std::uint16_t, 6>& operand = entry.operand;
        switch (entry.word) {
            case window_item::title:
                if (first_entry) title = operand[0];
                break;
            case window_item::place:
                // Only the low byte of each place operand is kept.
                left = operand[0] & 0xFF;
                top = operand[1] & 0xFF;
                fixed_place = 1;
                break;
            case window_item::size:
                // A size entry sets absolute values. Row entries after it still add one to the
                // height each.
                width = operand[0];
                height = operand[1];
                fixed_size = 1;
                break;
            case window_item::footer_block: footer = operand[0]; break;
            case window_item::lower_block: lower = operand[0]; break;
            case window_item::display_row:
            case window_item::menu_row:
            case window_item::menu_row_alt:
                if (selectable(entry.word) && first_selectable < 0) first_selectable = rows_seen;
                ++rows_seen;
                ++height;
                // Without a fixed size, the width grows to fit both field widths and the two frame
                // columns: widths 10 and 20 give 32.
                if (!fixed_size && operand[0] + operand[3] + 2 > width) width = operand[0] + operand[3] + 2;
                // The last row entry's right width is the one kept.
                right_width = static_cast<std::uint8_t>(operand[3]);
                break;
            default: break;  // field modes are read again when drawing; the rest is not drawn
        }
    }

    screen_refresh();
    const std::int32_t shadow = window_shadow(record);
    const std::int32_t columns = screen_state.columns, rows = screen_state.rows;
    // Columns 80, shadow 1, left 10 and width 90 give 69. Height works the same way: rows 25,
    // shadow 1, top 2 and height 30 give 21.
    if (width > columns - shadow) width = columns - shadow - left;
    if (height > rows - shadow - 1) height = rows - shadow - 1 - top;

    record[window_byte::left_attr_copy] = record[window_byte::left_field_attr];
    record[window_byte::right_attr_copy] = record[window_byte::right_field_attr];
    // text_attr takes border_attr's value before border_attr is raised to at least 1.
    record[window_byte::text_attr] = record[window_byte::border_attr];
    // A window with a parent and no fixed place would go next to the
    // parent's selected row: part of the menus, which this layer leaves out.

    if (record[window_byte::left_margin] >= width) record[window_byte::left_margin] = 1;
    // at_least turns a zero into 1 and leaves other values alone.
    record[window_byte::border_attr] = at_least(record[window_byte::border_attr], 1);
    record[window_byte::text_attr] = at_least(record[window_byte::text_attr], 1);
    record[window_byte::fill_char] = at_least(record[window_byte::fill_char], 1);
    while (top > 0 && top + height + shadow >= rows) --top;
    // The 3 by 3 minimum is applied after the screen clamps, so it can win over them.
    if (width < 3) width = 3;
    if (height < 3) height = 3;
    record[window_byte::left_margin] = at_least(record[window_byte::left_margin], 1);

    // The narrowing casts keep only the low byte of each value.
    record[window_byte::left] = static_cast<std::uint8_t>(left);
    record[window_byte::top] = static_cast<std::uint8_t>(top);
    record[window_byte::width] = static_cast<std::uint8_t>(width);
    record[window_byte::height] = static_cast<std::uint8_t>(height);
    record[window_byte::right_width] = right_width;
    record[window_byte::fixed_place] = fixed_place;
    record[window_byte::fixed_size] = fixed_size;
    window_put_word(record, window_byte::title, title);
    window_put_word(record, window_byte::footer_block, footer);
    window_put_word(record, window_byte::lower_block, lower);
    // The selection starts on a selectable row; a list without one has row 0.
    record[window_byte::selected_row] = static_cast<std::uint8_t>(first_selectable < 0 ? 0 : first_selectable);
    // Reached only after a list that ends without an undefined word.
    record[window_byte::layout_state] = window_layout_ready;
    return true;
}
