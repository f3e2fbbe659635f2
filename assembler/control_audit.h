// What cfgc does with every line of a control file: which lines it reads,
// which it does not and why, and which it reads otherwise than they are
// written. The answer is taken from cfgc's own loader and lookups, watched
// while they fill a record in memory; this module only accounts for what
// they did, line by line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/control_text.h"
#include "record/field_catalogue.h"
#include "record/prm_record.h"

enum class finding_kind : std::uint8_t {
    unknown,     // no program knows the word
    not_read,    // cfgc does not read the keyword, or cannot set what the line asks
    other_name,  // cfgc reads the setting under another spelling
    shadowed,    // the lookup found the keyword earlier
    hidden,      // a blank or tab before the keyword, or a tab after it
    first_line,  // a line-anchored keyword on the first line
    past_end,    // beyond the bytes cfgc reads
    lone_cr,     // swallowed by a CR without its LF
    range,       // a number the field cannot hold
    baud,        // no speed of the table, or not the speed written
    cut,         // a text longer than its field
    end_marker,  // no <EndKestrel> anywhere: cfgc warns
    dir,         // a directory that is missing
};

// The name of a kind as the reports write it ("not-read", "end-marker", ..).
std::string_view finding_kind_name(finding_kind kind);

// Where a lookup found a keyword that a later line holds.
enum class shadow_place : std::uint8_t {
    same_keyword,   // an earlier line of the same keyword
    inside_keyword, // inside another keyword at the start of a line
    inside_value,   // inside a value
};

struct audit_finding {
    finding_kind kind = finding_kind::unknown;
    std::size_t line = 0;    // 1-based; 0 for the file as a whole
    std::size_t column = 0;  // 1-based; 0 with line 0
    std::string word;        // the line's keyword as written
    const catalogue_field* field = nullptr;  // the field concerned, when there is one
    std::string other;       // the other spelling, or the nearest keyword
    std::size_t other_line = 0;    // the line of the occurrence found first, of the lone CR, or where reading stops
    std::size_t other_column = 0;  // where reading stops
    std::string place_word;  // the keyword of the line where the occurrence found first lies
    shadow_place place = shadow_place::same_keyword;
    std::string written;     // the value as the line writes it
    std::optional<long long> number;  // the number it writes (range), without the 16-bit wrap
    std::string kept;        // what the field keeps of a text that is cut
    std::size_t limit = 0;   // the characters a cut keeps
    std::string path;        // the directory of a dir finding
    std::uint8_t dos_code = 0;   // why a directory cannot be made (0: it would be made)
};

// A line that cfgc reads as written.
struct audit_read {
    std::size_t line;
    std::size_t column;
    std::string word;
    const catalogue_field* field;
};

struct audit_report {
    std::vector<audit_finding> findings;  // in line order, file-wide findings last
    std::vector<audit_read> read;         // in line order
    std::size_t candidate_lines = 0;      // lines that were looked at
    // Lines with a finding about a line (every kind but end-marker and dir).
    std::size_t lines_not_read_as_written() const;
};

// One lookup as cfgc made it.
struct lookup_event {
    lookup_kind kind;
    std::string word;
    std::optional<std::size_t> found;
};

// Collects the lookups of a parse pass.
class lookup_log : public lookup_observer {
public:
    void looked_up(lookup_kind kind, std::string_view word, std::optional<std::size_t> found) override;
    const std::vector<lookup_event>& events() const { return events_; }

private:
    std::vector<lookup_event> events_;
};

// What the audit looks at, all of one assembly.
struct audit_input {
    std::span<const char> file;                // the control file as it is on disk
    std::span<const char> read;                // the file as cfgc read it (LF read as CR LF), cut at the bound
    std::span<const std::uint32_t> read_from;  // for each byte of `read`, its place in `file`
    std::size_t taken;                         // bytes of `file` that cfgc read
    const control_text& text;
    std::span<const std::uint32_t> origin;     // for each control-text byte, its place in `read`
    const prm_record& record;                  // as the parse pass left it
    std::span<const lookup_event> lookups;
    bool check_directories = true;             // the dir findings need the DOS stand-in
};

audit_report audit_control_file(const audit_input& input);

// Everything cfgc would do with the bytes of a control file, in memory:
// read, parse, and account for every line.
struct control_audit {
    std::vector<char> read;
    std::vector<std::uint32_t> read_from;
    std::size_t taken = 0;
    control_text text;
    std::vector<std::uint32_t> origin;
    std::vector<std::uint8_t> block;  // the record and the slack of its block
    lookup_log lookups;
    audit_report report;
};
void run_control_audit(std::span<const char> file, control_audit& audit, bool check_directories = true);
