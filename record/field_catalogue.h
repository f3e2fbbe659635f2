// Every field of the parameter record that a control file names, as one list
// made from the record's tables: where it lies, how cfgd writes it, how cfgc
// reads it, and what cfgc stores when the control file does not set it.
// The companion tools read it; the two programs work from the tables
// themselves.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "record/field_format.h"

// How cfgc takes a field from the control text.
enum class field_reading : std::uint8_t {
    none,                // cfgc has no keyword: the default is always stored
    line_text,           // the value of the keyword's line, stored as written
    line_trigger,        // the same after caret translation (19 characters kept)
    line_directory,      // a path: a plain name lies in the start directory
    line_menu_title,     // the value; missing or empty gives the menu's default title
    line_file_name,      // the value replaces the fixed name when it is not empty
    line_port,           // the first character 1..4 gives port 1..4
    line_word,           // the value's number as a word; missing gives 0
    line_request_words,  // NEWS MAIL FILE HOT CLR HUSH MORE FSED as bits
    nocase_byte,         // found anywhere without case: the number after it
    nocase_flag,         // found anywhere without case: on
    nocase_baud,         // found anywhere without case: the first speed of its line
    window_general_byte, // as nocase_byte, into all 50 window records; 0 keeps the default
    window_general_flag, // as nocase_flag, off when not found, into all 50 window records
    exact_flag,          // the upper-case word found anywhere: on
    exact_byte,          // the number at a fixed distance after the upper-case word
    exact_word_max_64,   // the same as a word, at most 64
};

enum class field_encoding : std::uint8_t { byte, word, text };

struct catalogue_field {
    std::string_view cfgd_keyword;  // the line cfgd writes; empty when it writes none
    std::string_view cfgc_keyword;  // as cfgc looks it up; empty when it reads none
    std::uint16_t offset;
    std::uint16_t width;
    field_encoding encoding;
    value_format format;            // how cfgd writes it (text for a field cfgd does not write)
    field_reading reading;
    std::uint16_t default_number;   // what cfgc stores without a line (numbers)
    std::string_view default_text;  // the same for texts (a directory defaults to the start directory)
    std::uint16_t fetch_limit;      // the characters cfgd writes at most (texts)
    std::optional<std::uint8_t> window;  // the window record of a window field

    // The name a person knows the field by: cfgd's keyword, else cfgc's.
    std::string_view name() const { return cfgd_keyword.empty() ? cfgc_keyword : cfgd_keyword; }
};

// Every named field, in record order of its table group: window fields of
// records 0, 48 and 49, the options block, the text fields, the key slots,
// the automation fields and user menus.
const std::vector<catalogue_field>& field_catalogue();

// The field a keyword names as cfgd writes it (exactly) or as cfgc reads it
// (letters compared without case); nullptr when there is none. The two
// differ for IEMSI_Requests: cfgd writes a text slot, cfgc reads the
// request word.
const catalogue_field* field_by_cfgd_keyword(std::string_view keyword);
const catalogue_field* field_by_cfgc_keyword(std::string_view keyword);
