// Every keyword of the control file as one table, made from the record's
// tables: its field, its built-in value, how cfgc reads it and how cfgd
// writes it, and the section of cfgd's file it stands in. cfgi keywords
// prints it; docs/keywords.md is made from the same rows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "record/field_catalogue.h"

struct keyword_row {
    const field_row* field;
    std::string keyword;            // the name of the field (cfgd's keyword, else cfgc's)
    std::string section;            // the section cfgd writes it in; empty when cfgd writes no line
    std::string builtin;            // the built-in value, in the form cfgd writes it, texts unquoted
    bool builtin_is_start_directory;  // a directory: its built-in value is the start directory
    std::string_view reading;       // how cfgc reads it, in one word ("line-port"); "-" when it does not
    std::string conversion;         // the same in a sentence
    std::string_view written_as;    // cfgd's format ("number", "toggle", ..); "-" when it writes no line
};

// One row per catalogue field, in the order of cfgd's file, then the fields
// only cfgc reads.
std::vector<keyword_row> keyword_rows();

// A record block holding every field's built-in value from the tables, and
// nothing else (the directories empty).
std::vector<std::uint8_t> builtin_block();

// Every reading word with its sentence, and every format word with its
// meaning, for legends.
struct word_meaning {
    std::string_view word;
    std::string meaning;
};
std::vector<word_meaning> reading_legend();
std::vector<word_meaning> format_legend();
