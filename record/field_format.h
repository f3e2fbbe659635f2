// How a field of the parameter record is written into the control file, and
// the row type shared by every table of text fields.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The value formats of the control file that the disassembler writes.
enum class value_format : std::uint8_t {
    number,        // decimal; a byte 0..255, a word read as signed 16-bit
    port,          // decimal of (byte + 1) modulo 256
    baud,          // the speed of the baud code; no line for a code outside 1..9
    toggle,        // keyword alone when on, ";keyword" when off
    text,          // the field up to its NUL, at most the fetch limit (129)
    escaped_text,  // the field with caret escaping, at most 79 characters
};

// How the assembler turns a value into a text field.
enum class text_conversion : std::uint8_t {
    as_written,  // store_text of the value as it stands
    trigger,     // translate_carets first (at most 19 characters kept)
};

// The fetch limit the disassembler passes when it takes a text field out of
// the record; 130 and more mean 129.
inline constexpr std::uint16_t default_fetch_limit = 200;

// One text(N) field. An empty keyword means the program has no line for the
// field: the assembler leaves it as stated for it, the disassembler skips it.
struct text_field {
    std::uint16_t offset;
    std::uint16_t width;
    std::string_view cfgc_keyword;  // as the assembler looks it up (case-insensitive)
    std::string_view cfgd_keyword;  // as the disassembler writes it
    std::uint16_t fetch_limit = default_fetch_limit;
    text_conversion conversion = text_conversion::as_written;
    value_format format = value_format::text;
};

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
