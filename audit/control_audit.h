// The check engine: what cfgc does with every line of a control file, which
// lines it reads, which it does not and why, and which it reads otherwise
// than they are written. The answer is taken from cfgc's own loader and
// lookups, watched while they fill a record (an assembly's trace); this
// module only accounts for what they did, line by line. cfgi check and
// cfgc's end-of-run hint use it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/control_read_trace.h"
#include "assembler/control_text.h"
#include "record/field_catalogue.h"
#include "record/prm_record.h"

enum class finding_kind : std::uint8_t {
    unknown,         // no program knows the word
    not_read,        // cfgc does not read the keyword, or cannot set what the line asks
    other_name,      // cfgc reads the setting under another spelling
    shadowed,        // the lookup found the keyword earlier
    hidden,          // a blank or tab before the keyword, or a tab after it
    first_line,      // a line-anchored keyword on the first line
    past_end,        // beyond the bytes cfgc reads (one finding for all such lines)
    lone_cr,         // swallowed by a CR without its LF
    range,           // a number the field cannot hold
    baud,            // no speed of the table, or not the speed written
    cut,             // a text longer than its field
    end_marker,      // no <EndKestrel> anywhere: cfgc warns
    dir,             // a directory that is missing
    trailing_blank,  // blanks before a comment, kept at the end of a text
    not_decimal,     // a number written in another base, read as decimal
    request_word,    // a word of IEMSI_Requests that sets no request bit
    utf8,            // text in UTF-8, stored byte for byte as code page 437
    switch_value,    // a value after a switch, which cfgc drops
    bound,           // a line that the bound of what cfgc reads cuts
};

// Every kind, in the order above.
inline constexpr finding_kind finding_kinds[] = {
    finding_kind::unknown,        finding_kind::not_read,     finding_kind::other_name,  finding_kind::shadowed,
    finding_kind::hidden,         finding_kind::first_line,   finding_kind::past_end,    finding_kind::lone_cr,
    finding_kind::range,          finding_kind::baud,         finding_kind::cut,         finding_kind::end_marker,
    finding_kind::dir,            finding_kind::trailing_blank, finding_kind::not_decimal, finding_kind::request_word,
    finding_kind::utf8,           finding_kind::switch_value, finding_kind::bound,
};

// How much a finding matters: an error when the line is not read as written
// or its value is lost, a warning when it is read otherwise than written
// (cut, out of range, changed by the conversion), a note for what needs no
// change (a directory cfgc will create, a line read as written).
enum class finding_level : std::uint8_t { note, warning, error };

// "note", "warning", "error".
std::string_view finding_level_name(finding_level level);
// The level a name gives; none for another word.
std::optional<finding_level> finding_level_named(std::string_view name);

// The name of a kind as the reports write it ("not-read", "end-marker", ..).
std::string_view finding_kind_name(finding_kind kind);
// What a kind of finding says, in a few words.
std::string_view finding_kind_summary(finding_kind kind);
// The level of the findings of a kind, as most of them have it: a dir
// finding is a note unless the directory cannot be made or looked at, a
// bound finding a warning (the line read up to the bound) unless cfgc could
// not read the line at all.
finding_level finding_kind_level(finding_kind kind);

// Where a lookup found a keyword that a later line holds.
enum class shadow_place : std::uint8_t {
    same_keyword,   // an earlier line of the same keyword
    inside_keyword, // inside another keyword at the start of a line
    inside_value,   // inside a value
};

struct audit_finding {
    finding_kind kind = finding_kind::unknown;
    finding_level level = finding_level::error;
    std::size_t line = 0;    // 1-based; 0 for the file as a whole
    std::size_t column = 0;  // 1-based; 0 with line 0
    std::string word;        // the line's keyword as written
    const field_row* field = nullptr;  // the field concerned, when there is one
    std::string other;       // the other spelling, or the nearest keyword
    std::size_t other_line = 0;    // the line of the occurrence found first, of the lone CR, or where reading stops
    std::size_t other_column = 0;  // where reading stops
    std::string place_word;  // the keyword of the line where the occurrence found first lies
    bool place_read = false; // cfgc reads that keyword (else the line can go without loss)
    shadow_place place = shadow_place::same_keyword;
    std::string written;     // the value as the line writes it
    std::optional<long long> number;  // the number it writes (range), without the 16-bit wrap
    std::string kept;        // what the field keeps of a text that is cut
    std::size_t limit = 0;   // the characters a cut keeps
    std::size_t lines = 1;   // past-end: the lines with a word past the bound, this one the first
    std::size_t last_line = 0;  // past-end: the last of them
    std::string path;        // the directory of a dir finding
    std::uint8_t dos_code = 0;   // why a directory cannot be made (0: it would be made)
    bool unseen = false;     // the directory could not be looked at (dos_code says why)
    bool built_in = false;   // the field the line means gets its built-in value (no line sets it)
    std::string family;      // unknown: the first and last keyword of its numbered family ("Schedule_A", "Schedule_I")
    std::string family_last;
};

// A line that cfgc reads as written.
struct audit_read {
    std::size_t line;
    std::size_t column;
    std::string word;
    const field_row* field;
};

struct audit_report {
    std::vector<audit_finding> findings;  // in line order, file-wide findings last
    std::vector<audit_read> read;         // in line order
    std::size_t candidate_lines = 0;      // lines that were looked at
    // Lines with an error or a warning about a line (every kind but
    // end-marker and dir).
    std::size_t lines_not_read_as_written() const;
};

// Accounts for every line of the control file an assembly read, from what
// it read and looked up (its trace), the control text and the record it
// made. The dir findings need the DOS stand-in (they look, never make).
audit_report audit_control_file(const control_text& text, const prm_record& record, const control_read_trace& trace,
                                bool check_directories = true);

// The lines of a report that cfgc does not read as written: cfgc's end-of-
// run hint counts them from its own run.
std::size_t count_unread_lines(const control_text& text, const prm_record& record, const control_read_trace& trace);
