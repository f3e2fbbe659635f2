// What the generator knows of the control language and the record, read
// from the source tree at run time (the sample control files and the golden
// tables), so that it follows the tree without linking any of its code.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace random_inputs {

enum class value_kind { text, number, toggle, directory, macro };

struct keyword {
    std::string name;
    value_kind kind;
    std::uint32_t width;  // field width in bytes; 0 when unknown
};

struct field {
    std::uint32_t offset;
    std::uint32_t width;
};

struct source_tables {
    std::vector<keyword> keywords;          // every spelling, each once
    std::vector<std::string> directory_words;  // the keywords that name folders
    std::vector<std::string> sample_controls;  // whole sample control files
    std::vector<field> text_fields;         // NUL-ended texts and key slots
    std::vector<field> byte_fields;         // option bytes and window bytes
    std::vector<field> word_fields;         // little-endian 16-bit numbers
    std::uint32_t baud_offset;              // the port speed code
    std::string golden_record;              // a record of an empty control file
};

// Reads examples/KES.CTL, tests/golden/cfgd_defaults.ctl and the golden
// tables below `root`; throws std::runtime_error naming a missing file.
source_tables read_source_tables(const std::filesystem::path& root);

// The lines of a text, each without its CR LF or LF.
std::vector<std::string> text_lines(const std::string& text);

}  // namespace random_inputs
