// What cfgi preview draws on the emulated screen, one page at a time: the
// logo screen as Kestrel unpacks it from the record, or one window record
// drawn by the window layer over Kestrel's background, with a title line
// and a key line in the record's help-line colour.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/little_endian.h"
#include "record/prm_record.h"
#include "record/window_record.h"
#include "support/near_ref.h"

// Page 0 is the logo screen, page 1 + n window record n.
inline constexpr int preview_logo_page = 0;
inline constexpr int preview_page_count = 1 + window_count;
constexpr int preview_window_page(std::uint16_t window) { return 1 + window; }

// Where the window of a window page stands: its area (shadow column
// included) from this column and row, its frame one column to the right.
inline constexpr std::uint16_t preview_window_column = 14;
inline constexpr std::uint16_t preview_window_row = 6;

// The name of a window record from the record's tables: "general" (0),
// "Fon" (48), "Dial" (49); empty for the others.
std::string_view preview_window_name(std::uint16_t window);

// The lines of the logo screen, unpacked from the record's logo area (code
// page bytes, CR LF between lines in the area); nothing when the area
// holds no packed text that unpacks.
std::optional<std::vector<std::string>> preview_logo_lines(const prm_record& record);

// What the window of a window page shows, as the window layer reads it: the
// title, the two fields of its rows, its item list, and the program data
// that names them. The caller keeps it while the window is open.
struct preview_window_items {
    static constexpr std::uint16_t field_width = 24;  // 23 characters each
    using field_text = std::array<char, field_width>;
    static constexpr std::size_t display_rows = 6;

    std::array<char, 40> title{};
    std::array<field_text, 2 * display_rows> rows{};
    // Title, place, a menu row in the two field colours, six display rows
    // with the eleven keyed bytes, end.
    u16le_list<2 + 3 + 7 + 7 * display_rows + 1> list;
    near_data data;
};

// Draws a page over the whole screen, the record a whole image. The window
// of a window page is open afterwards (its bytes 11..90 in the record are
// the layer's, set up afresh from the built-in window record, and `shown`
// holds what it shows) until preview_close.
void preview_draw(prm_record& record, int page, std::string_view file_name, preview_window_items& shown);
// Takes the window of a window page away again; nothing for the logo.
void preview_close(prm_record& record, int page);
