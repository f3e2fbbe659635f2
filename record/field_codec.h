// A field's value as text, both ways: format gives the value text cfgd
// writes for a field of a record, parse takes such a text back into the
// field's bytes. Both are pure: they read and write nothing but their
// arguments.
//
// The forms, by the row's value_format:
//   number         decimal; a byte 0..255, a word as signed 16-bit ("-1" is
//                  65535); parse also takes a word as 0..65535
//   port           decimal of (byte + 1) modulo 256
//   baud           the speed of the baud table; a code outside 1..9 has none
//                  (cfgd writes no line)
//   toggle         "on" (any byte but 0) or "off"; cfgd writes the keyword
//                  alone or ";" and the keyword
//   text           the characters up to the NUL, at most the row's fetch
//                  limit (129), up to the first CR or LF
//   escaped_text   the same with bytes 1..31 as "^" and the byte + 64, at
//                  most 79 characters ("^" in the 79th place stands alone);
//                  parse reads "^A" .. "^_" as control bytes, in a trigger
//                  also "^a" .. "^z", and refuses "^@" there; in a macro
//                  stack "^@" and "^" before a small letter stay characters
//   request_words  the request words of the bits set, separated by blanks,
//                  then any higher bits as one number (cfgd writes none)
//
// parse(format(v)) gives v back whenever format says its text is exact;
// it is not when the text cannot stand for the bytes: a text without a NUL
// in its field, one cut at a line break or at 79 characters, an escaped
// text holding a "^" of its own (it would read as a control byte), a baud
// code without a speed. parse stores only the field's bytes, and of a text
// only the characters and the NUL (the bytes behind the NUL stay as they
// were); a switch given "on" that is on already keeps its byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "record/field_row.h"
#include "record/prm_record.h"

// The characters cfgd takes of a text field at most, and writes of an
// escaped text at most.
inline constexpr std::size_t field_text_capacity = 129;
inline constexpr std::size_t escaped_text_capacity = 79;

// Bytes 1..31 become "^" and the byte + 64; the output stops after 79
// characters, so a caret in the 79th place stands alone.
using escaped_text = std::array<char, escaped_text_capacity + 1>;
escaped_text escape_carets(const char* text);

// A field's value as cfgd writes it.
class field_text {
public:
    // False when cfgd writes no line for the value (a baud code without a speed).
    bool line() const { return line_; }
    // True when parse gives the field's bytes back from the text.
    bool exact() const { return exact_; }
    std::string_view view() const { return {chars_.data(), length_}; }

private:
    friend field_text format_field(const field_row& row, const prm_record& record);
    void assign(std::string_view text);

    std::array<char, field_text_capacity + 1> chars_{};
    std::uint8_t length_ = 0;
    bool line_ = true;
    bool exact_ = true;
};

field_text format_field(const field_row& row, const prm_record& record);

// Why a value text does not fit a field; what the field takes follows from
// the row (its format, encoding and width).
enum class field_refusal : std::uint8_t {
    not_a_number,  // no decimal number (an optional "-" and digits only)
    out_of_range,  // a number the field cannot hold
    not_a_speed,   // no speed of the baud table
    not_on_off,    // a switch takes "on" or "off"
    too_long,      // more characters than the field holds (width - 1)
    line_break,    // a CR or LF: one line of the control file cannot hold it
    nul_byte,      // a NUL, or "^@" in a trigger: it would end the text
    unknown_word,  // a request word that is none of the table
};

// Stores the value a text gives into the field of `record`; on refusal
// nothing is stored.
std::optional<field_refusal> parse_field(const field_row& row, std::string_view text, prm_record& record);

// Why a text was refused, to follow the text in a sentence ("is no number").
std::string_view field_refusal_text(field_refusal refusal);
// What the field takes, in the form format writes ("a number from 0 to
// 255", "on or off", "a text of at most 35 characters on one line").
std::string field_accepts(const field_row& row);

// The numbers a field of numbers takes in its form: a byte 0..255 (a port
// too), a word -32768..65535.
struct number_range {
    long least;
    long most;
};
number_range field_number_range(const field_row& row);

// The characters a text field holds at most.
constexpr std::size_t field_text_room(const field_row& row) { return row.width == 0 ? 0 : row.width - 1u; }
