// One row per field of the parameter record: where it lies, its width and
// encoding, how cfgc reads it, its limits, its default and the form cfgd
// writes it in. Every table of the record is made of these rows; both
// programs and the companion read them, and nothing else describes a field.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

enum class field_encoding : std::uint8_t {
    byte,  // one byte
    word,  // two bytes, low byte first
    text,  // text(width): at most width - 1 characters and a NUL
};

// The form of a value in the control file cfgd writes (and in which the
// companion shows and takes it). A field cfgd writes no line for still has
// one: the form it would take.
enum class value_format : std::uint8_t {
    number,         // decimal; a byte 0..255, a word read as signed 16-bit
    port,           // decimal of (byte + 1) modulo 256
    baud,           // the speed of the baud code; no line for a code outside 1..9
    toggle,         // on: the keyword alone; off: ";" and the keyword
    text,           // the field up to its NUL, at most the fetch limit (129), up to a line break
    escaped_text,   // the same with bytes 1..31 as "^" and a letter, at most 79 characters
    request_words,  // the IEMSI request words of the bits set (cfgd writes no line)
};

// How cfgc takes a field from the control text. "line" is find_line_value
// (the keyword at the start of a line, a blank after it), "nocase" is a
// search of the whole text without regard to case, "exact" a search of the
// whole text for the upper-case keyword.
enum class cfgc_reading : std::uint8_t {
    none,                 // no keyword: the default is stored on every run
    line_text,            // the value, cut to the field; no line empties it
    line_trigger,         // the same after caret translation, read_limit characters kept
    line_directory,       // a path of at most read_limit characters; a plain name lies in the start directory
    line_menu_title,      // the value; missing or empty gives default_text
    line_file_name,       // default_text, replaced by the value when it is not empty
    line_port,            // the value's first character, 1 to read_limit, gives port 0 on; else the default stays
    line_word,            // the value's number as a word; no line gives 0
    line_request_words,   // each request word found (upper case) in the value sets its bit
    nocase_byte,          // found: the number after the keyword, low byte
    nocase_flag,          // found: 1; the value is not read
    nocase_baud,          // found: the first speed of the baud table in the line from the match on
    window_general_byte,  // as nocase_byte, into all 50 window records; 0 keeps the default
    window_general_flag,  // found: 1, else 0, into all 50 window records
    exact_flag,           // found anywhere: 1 (a presence flag; never cleared)
    exact_byte,           // found: the number at the keyword's length + 1 from the match, low byte
    exact_word,           // the same as a word, at most read_limit
};

// The characters cfgd takes of a text field unless the row says fewer;
// 130 and more mean 129.
inline constexpr std::uint16_t default_fetch_limit = 200;

struct field_row {
    std::uint16_t offset;
    std::uint16_t width;            // in bytes
    field_encoding encoding;
    value_format format;
    std::string_view cfgd_keyword;  // the line cfgd writes; empty: none
    std::string_view cfgc_keyword;  // as cfgc looks it up; empty: it reads none
    cfgc_reading reading;
    std::uint16_t default_number = 0;    // what cfgc stores without a line (bytes, words)
    std::string_view default_text = {};  // the same for a text (a directory's is the start directory)
    // cfgc's limit of the reading: characters kept of a trigger or a path,
    // the largest number of a capped word, the highest port; 0: none.
    std::uint16_t read_limit = 0;
    // cfgc: the characters of a directory path that are tested and made.
    std::uint16_t make_limit = 0;
    // cfgd: the characters it takes of a text field.
    std::uint16_t fetch_limit = default_fetch_limit;

    // The name a person knows the field by: cfgd's keyword, else cfgc's.
    constexpr std::string_view name() const { return cfgd_keyword.empty() ? cfgc_keyword : cfgd_keyword; }
};

// Rows of the common kinds. A text row is read by its line and written as
// it stands; an empty keyword means that program has no line for it.
constexpr field_row text_row(std::uint16_t offset, std::uint16_t width, std::string_view cfgd_keyword,
                             std::string_view cfgc_keyword, std::uint16_t fetch_limit = default_fetch_limit) {
    return {offset, width, field_encoding::text, value_format::text, cfgd_keyword, cfgc_keyword,
            cfgc_keyword.empty() ? cfgc_reading::none : cfgc_reading::line_text, 0, {}, 0, 0, fetch_limit};
}
// The same keyword for both programs.
constexpr field_row text_row(std::uint16_t offset, std::uint16_t width, std::string_view keyword) {
    return text_row(offset, width, keyword, keyword);
}
// A text written caret-escaped.
constexpr field_row escaped_row(std::uint16_t offset, std::uint16_t width, std::string_view keyword) {
    field_row row = text_row(offset, width, keyword);
    row.format = value_format::escaped_text;
    return row;
}
// A trigger: caret translation on reading, `kept` characters at most.
constexpr field_row trigger_row(std::uint16_t offset, std::uint16_t width, std::string_view keyword,
                                value_format format, std::uint16_t kept) {
    field_row row = text_row(offset, width, keyword);
    row.format = format;
    row.reading = cfgc_reading::line_trigger;
    row.read_limit = kept;
    return row;
}
// A byte or word of the options block (width 1 or 2).
constexpr field_row number_row(std::uint16_t offset, std::uint16_t width, value_format format,
                               std::string_view cfgd_keyword, std::string_view cfgc_keyword, cfgc_reading reading,
                               std::uint16_t default_number, std::uint16_t read_limit = 0) {
    return {offset, width, width == 2 ? field_encoding::word : field_encoding::byte, format, cfgd_keyword,
            cfgc_keyword, reading, default_number, {}, read_limit, 0, default_fetch_limit};
}

// A text that the assembler stores on every run, whatever the control file says.
struct fixed_text {
    std::uint16_t offset;
    std::uint16_t width;
    std::string_view text;
};

// True when no row of a table was left out (a row left out of a std::array
// initialiser would be all zero).
template <typename Row, std::size_t N>
constexpr bool rows_complete(const std::array<Row, N>& rows) {
    for (const auto& row : rows)
        if (row.offset == 0 || row.width == 0) return false;
    return true;
}
