/*
 * Draws a laid-out window record on the text screen one row at a time. Each row is built in a
 * cell_line of character and attribute cells and then stored at its column and row. The top line
 * carries the title, the inner rows take their contents from the item list's row entries in order,
 * and the bottom line closes the frame. When the shadow flag is set, the frame moves one column
 * right: each row below the top gets a grey-on-black cell at the left column, and the row under
 * the window is greyed too. interior limits each row's contents to the inner width, so the right
 * frame character always follows at its place.
 */
#include <array>

#include "support/dos.h"
#include "support/screen.h"
#include "support/window_parts.h"

namespace {

// Six characters per frame style: top-left, top-right, horizontal, vertical,
// bottom-left, bottom-right (code page 437). Styles 6 to 255 use the style
// byte itself in all six places.
constexpr std::array<std::array<std::uint8_t, 6>, 6> frame_styles{{
    {0xDA, 0xBF, 0xC4, 0xB3, 0xC0, 0xD9},  // single
    {0xC9, 0xBB, 0xCD, 0xBA, 0xC8, 0xBC},  // double
    {0xD5, 0xB8, 0xCD, 0xB3, 0xD4, 0xBE},  // double horizontal, single vertical
    {0xD6, 0xB7, 0xC4, 0xBA, 0xD3, 0xBD},  // single horizontal, double vertical
    {0x20, 0x20, 0x20, 0x20, 0x20, 0x20},  // blanks
    {0xB0, 0xB0, 0xB0, 0xB0, 0xB0, 0xB0},  // light shade
}};
// The values index the six columns of frame_styles, so their order must match the table's.
enum frame_part { top_left, top_right, horizontal, vertical, bottom_left, bottom_right };

std::uint8_t frame_character(std::uint8_t style, frame_part part) {
    // Styles 0 to 5 look up the table. Any other style, e.g. 7, gives the byte 7 for all six
    // parts.
    return style < frame_styles.size() ? frame_styles[style][part] : style;
}

// The attribute written into the high byte of every shadow cell.
constexpr std::uint8_t shadow_attribute = 0x07;

// One line of cells being built, written at a column and row when done.
struct cell_line {
    // Anything added past these 258 cells is dropped by add.
    std::array<screen_cell, 258> cells{};
    std::size_t count = 0;

    void add(std::uint8_t character, std::uint8_t attribute) {
        // The character goes in the low byte and the attribute in the high byte: 'A' (0x41) with
        // attribute 0x1F gives the cell 0x1F41.
        if (count < cells.size()) cells[count++] = static_cast<screen_cell>(character | attribute << 8);
    }
    // The shadow: `width` cells already on the screen from `column`, `row`,
    // keeping their characters, grey on black.
    void add_shadow(std::uint16_t column, std::uint16_t row, std::size_t width) {
        std::array<screen_cell, 258> under{};
        // A width beyond the buffer is cut to 258 cells, so the load never overruns `under`.
        if (width > under.size()) width = under.size();
        screen_cells_load(screen_cell_offset(column, row), std::span<screen_cell>(under).first(width));
        // Only the low byte, the character, of each screen cell is kept; the old attribute is
        // replaced.
        for (std::size_t i = 0; i < width; ++i) add(static_cast<std::uint8_t>(under[i] & 0xFF), shadow_attribute);
    }
    void store(std::uint16_t column, std::uint16_t row) const {
        // Only the cells added are written, so a short line leaves the rest of the screen row as
        // it was.
        screen_cells_store(screen_cell_offset(column, row), std::span<const screen_cell>(cells).first(count));
    }
};

// A text of the program's data (segment 0) or of a memory block.
std::span<const std::uint8_t> text_bytes(const near_data& data, std::uint16_t segment, std::uint16_t reference) {
    // Segment 0 means the reference points into the near data; any other segment names a memory
    // block.
    if (segment == 0) return data.bytes(reference);
    const std::span<std::uint8_t> block = mem_bytes(segment);
    // A reference past the block's end gives an empty span, and with it an empty text.
    if (reference >= block.size()) return {};
    return block.subspan(reference);
}

// Counts bytes up to the first NUL. A span without a NUL counts whole.
std::size_t text_size(std::span<const std::uint8_t> text) {
    std::size_t size = 0;
    while (size < text.size() && text[size] != 0) ++size;
    return size;
}

// The text of a field operand, read as the field mode says.
std::span<const std::uint8_t> field_text(const near_data& data, std::uint16_t mode, std::uint16_t operand,
                                         std::uint16_t segment) {
    std::uint16_t reference = operand;
    // In indirect mode the operand addresses a little-endian word that holds the text's reference.
    // Fewer than two bytes there gives reference 0.
    if (mode == window_item::field_indirect) {
        const std::span<const std::uint8_t> word = data.bytes(operand);
        reference = word.size() >= 2 ? get_u16le(word, 0) : 0;
    }
    const std::span<const std::uint8_t> text = text_bytes(data, segment, reference);
    // The text returned stops before its NUL.
    return text.first(text_size(text));
}

// Wraps a line with a budget of cells. The budget starts at the inner width, so nothing put
// through it can reach the right frame column.
struct interior {
    std::size_t room;  // cells left inside the frame
    cell_line& line;

    void put(std::uint8_t character, std::uint8_t attribute) {
        // Once the budget is spent, further cells are dropped.
        if (room == 0) return;
        line.add(character, attribute);
        --room;
    }
    void fill(std::size_t count, std::uint8_t character, std::uint8_t attribute) {
        while (count-- > 0 && room > 0) put(character, attribute);
    }
    // Up to width - 1 characters of the text, then fill up to width - 1 cells.
    void field(std::span<const std::uint8_t> text, std::uint16_t width, std::uint8_t fill_character,
               std::uint8_t text_attribute, std::uint8_t fill_attribute) {
        // Width 0 reserves no cells. With width 5 and text "AB", A and B are put, then 2 fill
        // cells, 4 in all; text longer than width - 1 is cut.
        const std::size_t cells = width > 0 ? width - 1u : 0;
        std::size_t used = 0;
        for (; used < cells && used < text.size(); ++used) put(text[used], text_attribute);
        // used never exceeds cells, so this count cannot wrap below zero.
        fill(cells - used, fill_character, fill_attribute);
    }
};

}  // namespace

void window_draw(const window_work& record, const near_data& data) {
    screen_refresh();
    // Either 0 or 1, so every offset below moves by at most one column.
    const std::uint8_t shadow = window_shadow(record);
    const std::uint16_t left = record[window_byte::left], top = record[window_byte::top];
    const std::uint16_t width = record[window_byte::width], height = record[window_byte::height];
    // With a shadow the frame starts one column right of `left`, and the shadow cell takes the
    // left column.
    const std::uint16_t frame_left = static_cast<std::uint16_t>(left + shadow);
    // The cells between the two frame columns: width 10 gives 8. A width below 2 gives 0.
    const std::size_t inner = width >= 2 ? width - 2u : 0;
    const std::uint8_t style = record[window_byte::border_type];
    const std::uint8_t border = screen_shown_attribute(record[window_byte::border_attr]);
    const std::uint8_t fill_character = record[window_byte::fill_char];
    const std::uint8_t fill_attribute = screen_shown_attribute(record[window_byte::text_attr]);

    // Top line: corner, title after its frame characters, frame, corner.
    {
        cell_line line;
        line.add(frame_character(style, top_left), border);
        interior top_line{inner, line};
        // The first byte of the title counts the frame characters drawn before it, the second byte
        // is skipped, and the text runs from the third byte to its NUL.
        const std::span<const std::uint8_t> title = data.bytes(window_word(record, window_byte::title));
        if (title.size() >= 2) {
            // With inner 8 and title {3, x, "Menu", 0}: 3 horizontals, the 4 title cells, then 1
            // horizontal from the fill below. A count larger than inner fills the whole top line.
            top_line.fill(title[0], frame_character(style, horizontal), border);
            const std::span<const std::uint8_t> text = title.subspan(2);
            const std::uint8_t title_attribute = screen_shown_attribute(record[window_byte::title_attr]);
            for (std::size_t i = 0; i < text_size(text); ++i) top_line.put(text[i], title_attribute);
        }
        // Fills only the room left after the title, since the budget caps the fill.
        top_line.fill(inner, frame_character(style, horizontal), border);
        line.add(frame_character(style, top_right), border);
        // The top line has no shadow cell and starts at the frame's column.
        line.store(frame_left, top);
    }

    // Rows inside the frame, taken from the item list in order.
    window_item_reader items{data.bytes(window_word(record, window_byte::item_list))};
    // Modes carry from row to row until the next field_modes entry and start at 0.
    std::uint16_t left_mode = 0, right_mode = 0;
    // Rows 1 to height - 2 lie between the frame lines; height 3 gives one inner row.
    for (std::uint16_t row = 1; row + 1 < height; ++row) {
        window_entry entry{};
        bool have_row = false;
        // Skips entries that are not rows and picks up field modes on the way. When next returns
        // anything other than an entry, this row is drawn blank.
        while (!have_row && items.next(entry) == window_entry_read::entry) {
            if (entry.word == window_item::field_modes) {
                left_mode = entry.operand[0];
                right_mode = entry.operand[1];
            }
            have_row = entry.word == window_item::display_row || entry.word == window_item::menu_row ||
                       entry.word == window_item::menu_row_alt;
        }
        // As used here: operand 0 and 3 are the left and right field widths, operand 2 and 5 their
        // text references.
        const std::array<std::uint16_t, 6>& operand = entry.operand;

        cell_line line;
        const std::uint16_t screen_row = static_cast<std::uint16_t>(top + row);
        if (shadow) line.add_shadow(left, screen_row, 1);
        line.add(frame_character(style, vertical), border);
        interior cells{inner, line};
        if (have_row) {
            // A display row uses the display attribute for every cell. A menu row uses the fill
            // attribute around its fields and the copied field attributes for their texts.
            const bool display = entry.word == window_item::display_row;
            const std::uint8_t display_attribute = screen_shown_attribute(record[window_byte::display_attr]);
            const std::uint8_t around = display ? display_attribute : fill_attribute;
            const std::uint8_t left_attribute =
                display ? display_attribute : screen_shown_attribute(record[window_byte::left_attr_copy]);
            const std::uint8_t right_attribute =
                display ? display_attribute : screen_shown_attribute(record[window_byte::right_attr_copy]);
            cells.fill(record[window_byte::left_margin], fill_character, around);
            const std::span<const std::uint8_t> left_text =
                field_text(data, left_mode, operand[2], window_word(record, window_byte::left_text_segment));
            // An empty left text skips its field, so it takes no cells. The right field is always
            // drawn, and an empty text there gives width - 1 fill cells.
            if (!left_text.empty()) cells.field(left_text, operand[0], fill_character, left_attribute, around);
            cells.fill(record[window_byte::field_gap], fill_character, around);
            cells.field(field_text(data, right_mode, operand[5], window_word(record, window_byte::right_text_segment)),
                        operand[3], fill_character, right_attribute, around);
            // Pads whatever room is left in the row.
            cells.fill(inner, fill_character, around);
        } else {
            cells.fill(inner, fill_character, fill_attribute);
        }
        line.add(frame_character(style, vertical), border);
        // With a shadow the row starts at `left`, where its shadow cell is.
        line.store(shadow ? left : frame_left, screen_row);
    }

    // Bottom line with its shadow cell.
    const std::uint16_t bottom = static_cast<std::uint16_t>(top + height - 1);
    {
        cell_line line;
        if (shadow) line.add_shadow(left, bottom, 1);
        line.add(frame_character(style, bottom_left), border);
        interior bottom_line{inner, line};
        bottom_line.fill(inner, frame_character(style, horizontal), border);
        line.add(frame_character(style, bottom_right), border);
        line.store(shadow ? left : frame_left, bottom);
    }

    // The row below: the characters stay, grey on black.
    if (shadow) {
        cell_line line;
        // Starts at `left` and spans `width` cells, so it runs from the shadow column to one
        // column short of the frame's right edge.
        line.add_shadow(left, static_cast<std::uint16_t>(top + height), width);
        line.store(left, static_cast<std::uint16_t>(top + height));
    }
}
