// cfgi check: what cfgc does with every line of a control file.
#include "inspector/commands.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "audit/control_audit.h"
#include "inspector/argument_kinds.h"
#include "inspector/display_text.h"
#include "inspector/exit_status.h"
#include "inspector/field_json.h"
#include "inspector/field_values.h"
#include "inspector/output_style.h"
#include "inspector/record_source.h"
#include "record/field_codec.h"
#include "record/keyword_lookup.h"
#include "record/prm_container.h"
#include "record/prm_image.h"
#include "record/options_block.h"
#include "record/window_record.h"
#include "support/dos.h"

namespace {

// The parsed options of one check run. run_check folds json into format; severity and excluded
// filter both the findings (in run_check) and, with verbose, the read lines (in entries_of).
struct check_options {
    std::string file = "KES.CTL";
    std::string format = "text";  // text, json or sarif
    bool json = false;            // --format json
    bool verbose = false;
    std::string severity = "note";       // the lowest level shown and counted
    std::vector<std::string> excluded;   // kinds left out ("read" for the lines --verbose lists)
};

// The pseudo-kind of the lines --verbose lists: read as written.
constexpr std::string_view read_kind = "read";

// Names the window a field lies in, for messages: window_fon and window_dial by name, any other
// window as general.
std::string window_name(std::uint16_t window) {
    if (window == window_fon) return "Fon";
    if (window == window_dial) return "Dial";
    return "general";
}

// The keyword of record 0 that a Fon or Dial field without a keyword of its
// own follows.
std::string_view general_keyword(const field_row& field) {
    // Fields are matched by their byte within a window record: the first row of window_general at
    // the same byte as the Fon or Dial field gives the keyword. With no such row, the field's own
    // name is used.
    const std::uint8_t byte = window_place_of(field.offset).byte;
    for (const field_row& row : window_rows(window_general))
        if (window_place_of(row.offset).byte == byte) return row.cfgc_keyword;
    return field.name();
}

std::string where(const audit_finding& finding) {
    const std::string line = "line " + std::to_string(finding.other_line);
    switch (finding.place) {
        case shadow_place::same_keyword: return "an earlier " + finding.place_word + " line (" + line + ")";
        case shadow_place::inside_keyword: return "inside " + finding.place_word + " on " + line;
        case shadow_place::inside_value: return "inside the value of " + finding.place_word + " on " + line;
    }
    return line;
}

// How to set a field cfgc does not set as a line asks: "cfgi set KES.PRM
// RBuff=16384", with the value the line writes where the field takes it.
std::string how_to_set(const field_row& field, const std::string& written) {
    // An empty value on a switch means the line switched it on, so the command shown says on.
    std::string value = field.format == value_format::toggle && written.empty() ? "on" : written;
    // A zeroed scratch record of prm_size bytes only tests whether parse_field takes the value;
    // when the value is empty or the parse result tests true, the word VALUE is shown instead, and
    // nothing of the scratch record is kept.
    std::vector<std::uint8_t> scratch(prm_size, 0);
    prm_record record{std::span<std::uint8_t>(scratch)};
    if (value.empty() || parse_field(field, value, record)) value = "VALUE";
    std::string assignment = std::string(companion_name(field)) + "=" + value;
    // Anything outside this set would need shell quoting, so the whole assignment is put in single
    // quotes and each quote inside becomes '\''; Txt=it's turns into 'Txt=it'\''s'.
    if (assignment.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-=.,:/+") !=
        std::string::npos) {
        std::string quoted = "'";
        for (const char c : assignment) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        assignment = quoted + "'";
    }
    return "cfgi set KES.PRM " + assignment;
}

// What a line's own field gets when cfgc does not read the line.
std::string built_in_note(const audit_finding& finding, const std::string& stored) {
    // Empty unless the finding says the field gets its built-in value; stored is that value as the
    // record shows it.
    return finding.built_in ? "; KES.PRM gets its built-in value, " + stored : std::string();
}

// What to change where a lookup found the keyword first.
std::string shadow_remedy(const audit_finding& finding) {
    // A remedy to add to a shadowed finding: for the same keyword, delete one of the lines; for a
    // keyword found inside another keyword that cfgc does not read, comment that line out;
    // otherwise, including inside a value, move this line above the other, so that cfgc's lookup
    // meets it first.
    const std::string line = "line " + std::to_string(finding.other_line);
    switch (finding.place) {
        case shadow_place::same_keyword: return "delete the one cfgc should not take";
        case shadow_place::inside_keyword:
            if (!finding.place_read)
                return "comment out " + line + " (" + finding.place_word + "), which cfgc does not read";
            break;
        case shadow_place::inside_value: break;
    }
    return "move this line above " + line;
}

// A field that holds a number, which cfgc reads as a switch: it only ever
// stores 1 (SLOWMODEM into InterByteDelay).
bool stores_only_on(const field_row& field) {
    return field.format != value_format::toggle &&
           (field.reading == cfgc_reading::exact_flag || field.reading == cfgc_reading::nocase_flag);
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Builds the one-sentence message of a finding from its kind. stored is the field's value in the
// assembled record, as field_value gives it with its third argument true; keyword prefers the
// field's cfgc keyword over the word as written.
std::string message_of(const audit_finding& finding, const prm_record& record) {
    const field_row* field = finding.field;
    const std::string& word = finding.word;
    const std::string stored = field != nullptr ? field_value(*field, record, true) : std::string();
    const std::string keyword = field != nullptr && !field->cfgc_keyword.empty() ? std::string(field->cfgc_keyword) : word;
    switch (finding.kind) {
        case finding_kind::unknown:
            // With a family, the message names its first and last member; with a nearest keyword
            // in other, it suggests it, and adds that keyword's built-in value when built_in is
            // set.
            if (!finding.family.empty())
                return "no program knows " + word + ": the family runs from " + finding.family + " to " + finding.family_last;
            if (finding.other.empty()) return "no program knows " + word;
            return "no program knows " + word + "; did you mean " + finding.other + "?" +
                   (finding.built_in ? " KES.PRM gets " + finding.other + "'s built-in value, " + stored : "");
        case finding_kind::not_read:
            // A Fon or Dial window field with no keyword of its own: the message names the general
            // keyword at the same byte and the value it gives.
            if (field != nullptr && is_window_field(*field) && field->cfgc_keyword.empty())
                return "cfgc does not read " + word + "; the " + window_name(window_place_of(field->offset).window) + " window takes " +
                       std::string(general_keyword(*field)) + "'s setting (" + stored + "); " +
                       how_to_set(*field, finding.written) + " sets it";
            // A line asking for off: with no other keyword, cfgc ignores the line and the built-in
            // value is on; with one, cfgc sets that keyword on, and where it finds it is told when
            // other_line is not 0.
            if (finding.written == "off") {
                if (finding.other.empty())
                    return "cfgc does not read " + word + " and writes its built-in value, on, into KES.PRM; " +
                           how_to_set(*field, finding.written) + " switches it off";
                std::string text = "cfgc cannot switch " + word + " off (it only ever sets " + finding.other + " on";
                text += finding.other_line != 0 ? ", and finds it " + where(finding) + ")" : ")";
                return text + "; KES.PRM gets it on; " + how_to_set(*field, finding.written) + " switches it off";
            }
            return "cfgc does not read " + word + " and writes its built-in value, " + stored + ", into KES.PRM; " +
                   how_to_set(*field, finding.written) + " sets it";
        case finding_kind::other_name: {
            // For a number field cfgc reads as a flag, the other name stores the field's value by
            // its presence alone, so the line's own value cannot reach the field; the message
            // points to cfgi set.
            if (field != nullptr && stores_only_on(*field))
                return "cfgc reads this setting only as " + finding.other + ", which stores " + stored +
                       " whenever the word stands in the file; this line is not read; " +
                       how_to_set(*field, finding.written) + " sets it";
            return "cfgc reads this setting as " + finding.other + ", not as " + word + "; this line is not read" +
                   built_in_note(finding, stored);
        }
        case finding_kind::shadowed:
            // An off line shadowed by another: unless the other is a keyword cfgc does not read,
            // which can simply be commented out, the remedy is to switch the field off with cfgi
            // set.
            if (finding.written == "off") {
                const std::string remedy = finding.place == shadow_place::inside_keyword && !finding.place_read
                                               ? shadow_remedy(finding)
                                               : how_to_set(*field, "off") + " switches it off";
                return word + " is on all the same: cfgc finds " + keyword + " " + where(finding) + "; " + remedy;
            }
            return "cfgc takes " + keyword + " from " + where(finding) + ", not from this line; " + shadow_remedy(finding);
        case finding_kind::hidden:
            // A column above 1 means the keyword does not start the line, and written holds the
            // character before it, a tab or a blank. At column 1, a tab in written is the one
            // after the keyword.
            if (finding.column > 1)
                return std::string("the line begins with a ") + (finding.written == "\t" ? "tab" : "blank") +
                       ", so cfgc does not find " + word + " here" + built_in_note(finding, stored);
            if (finding.written == "\t")
                return "a tab follows " + word + "; cfgc finds it only with a blank after it" + built_in_note(finding, stored);
            return "cfgc does not find " + word + " here" + built_in_note(finding, stored);
        case finding_kind::first_line:
            return "cfgc never reads " + word + " on the first line; put a comment line first" + built_in_note(finding, stored);
        case finding_kind::past_end: {
            std::string text = "beyond the " + std::to_string(control_text::capacity) +
                               " bytes cfgc reads (reading stops at line " + std::to_string(finding.other_line) +
                               ", column " + std::to_string(finding.other_column) + ")";
            if (finding.lines == 2)
                text += "; so is the one line with a word after it (line " + std::to_string(finding.last_line) + ")";
            else if (finding.lines > 2)
                text += "; so are the " + std::to_string(finding.lines - 1) + " lines with a word after it, up to line " +
                        std::to_string(finding.last_line);
            return text;
        }
        case finding_kind::lone_cr:
            return "not read: line " + std::to_string(finding.other_line) +
                   " ends in a CR without LF, and cfgc drops the line after such a CR";
        case finding_kind::range: {
            // Port and the exact-word fields have limits of their own in read_limit; the remaining
            // cases go by the number read: none at all, outside the field's range (a byte's 0 to
            // 255 when no field is known), a window general byte, or else a value stored otherwise
            // than written.
            if (field != nullptr && field->reading == cfgc_reading::line_port)
                return "Port takes 1 to " + std::to_string(field->read_limit) +
                       " (only the first character counts); KES.PRM gets " + stored;
            if (field != nullptr && field->reading == cfgc_reading::exact_word)
                return word + " takes at most " + std::to_string(field->read_limit) + "; KES.PRM gets " + stored;
            const std::string written = quoted(finding.written);
            if (!finding.number) return written + " is not a number; KES.PRM gets " + stored;
            const bool word_field = field != nullptr && field->encoding == field_encoding::word;
            const long most = field != nullptr ? field_number_range(*field).most : 0xFF;
            if (*finding.number < 0 || *finding.number > most)
                return written + " does not fit " + (word_field ? "a word" : "a byte") + " (0 to " + std::to_string(most) +
                       "); KES.PRM gets " + stored;
            if (field != nullptr && field->reading == cfgc_reading::window_general_byte)
                return written + " leaves the built-in value (a window colour of 0 means no change); KES.PRM gets " + stored;
            return written + " is not stored as written; KES.PRM gets " + stored;
        }
        // speed is the value now in the record, taken without field_value's third argument. When
        // the written text contains it, cfgc found that speed inside the line; otherwise the
        // record kept the speed it had.
        case finding_kind::baud: {
            const std::string speed = field != nullptr ? field_value(*field, record) : std::string();
            if (finding.written.find(speed) != std::string::npos)
                return quoted(finding.written) + " is no speed of the table; cfgc takes " + speed + " from it";
            return "no speed of the table in " + quoted(finding.written) + "; KES.PRM keeps " + speed;
        }
        case finding_kind::cut:
            // The kept text is shown as cut: trigger and directory lines by their read_limit,
            // other fields by the finding's limit.
            if (field != nullptr && field->reading == cfgc_reading::line_trigger)
                return "caret translation keeps " + std::to_string(field->read_limit) + " characters: " + quoted(finding.kept);
            if (field != nullptr && field->reading == cfgc_reading::line_directory)
                return "the path is cut at " + std::to_string(field->read_limit) + " characters: KES.PRM gets " +
                       quoted(finding.kept);
            return "cut to the field's " + std::to_string(finding.limit) + " characters: KES.PRM gets " + quoted(finding.kept);
        case finding_kind::end_marker:
            return "No <EndKestrel> MACRO found: cfgc warns that this .CTL file is in error";
        // unseen means the path could not be looked at; otherwise a dos_code of 0 means cfgc can
        // create it. A code that dos_error_text_of has no text for gives an empty reason.
        case finding_kind::dir:
            if (finding.unseen)
                return finding.path + " cannot be looked at: " +
                       std::string(dos_error_text_of(finding.dos_code) ? dos_error_text_of(finding.dos_code) : "");
            if (finding.dos_code == 0) return finding.path + " does not exist; cfgc creates it";
            return finding.path + " does not exist and cannot be created: " +
                   std::string(dos_error_text_of(finding.dos_code) ? dos_error_text_of(finding.dos_code) : "");
        case finding_kind::trailing_blank:
            return "the blanks before the comment stay in the value: KES.PRM gets " + quoted(finding.kept) +
                   "; put the comment on a line of its own";
        // number holds the value of the leading decimal digits, which is what the suggestion
        // writes; a value above the field's most is noted after it.
        case finding_kind::not_decimal: {
            const long most = field != nullptr ? field_number_range(*field).most : 0xFF;
            std::string text = quoted(finding.written) + " is not decimal, and cfgc reads only the decimal digits it begins with: "
                               "KES.PRM gets " + stored + "; write " + std::to_string(*finding.number);
            if (*finding.number > most) text += ", though it does not fit (0 to " + std::to_string(most) + ")";
            return text;
        }
        case finding_kind::request_word: {
            std::string known;
            // Joins the request words into a list: with three words A, B and C it gives "A, B and
            // C"; with one, just that word.
            for (std::size_t i = 0; i < iemsi_request_words.size(); ++i)
                (known += i == 0 ? "" : i + 1 == iemsi_request_words.size() ? " and " : ", ") += iemsi_request_words[i].word;
            // other holds the text the line gave; a space in it means several words, and the
            // message says words.
            const bool one = finding.other.find(' ') == std::string::npos;
            return std::string(one ? "no request word in " : "no request words in ") + quoted(finding.other) +
                   ": cfgc knows " + known + ", in capitals; KES.PRM gets " + shown_value(*field, record);
        }
        case finding_kind::utf8: {
            std::string text = "the text is UTF-8, which Kestrel shows in code page 437: " + quoted(finding.written) +
                               "; written in code page 437 it is " + quoted(finding.kept);
            if (!finding.other.empty()) text += " (code page 437 has no " + finding.other + ")";
            return text;
        }
        // A value given to a switch is dropped by cfgc: a number field read as a flag gets the
        // value its word stores, a plain switch is on wherever the word stands, and in both the
        // remedy is cfgi set.
        case finding_kind::switch_value:
            if (field != nullptr && stores_only_on(*field))
                return word + " only switches " + std::string(field->name()) + " on (" + stored + ") and drops " +
                       quoted(finding.written) + "; " + how_to_set(*field, finding.written) + " sets it";
            return word + " is a switch, on wherever the word stands: cfgc drops " + quoted(finding.written) +
                   (field != nullptr ? "; " + how_to_set(*field, "off") + " switches it off" : std::string());
        case finding_kind::bound: {
            // The control_text::capacity bytes end inside this line: a warning means the value was
            // read up to that end; with no field the keyword itself was cut; otherwise the keyword
            // is whole but not found.
            std::string text = "the " + std::to_string(control_text::capacity) + " bytes cfgc reads end in this line (at column " +
                               std::to_string(finding.other_column) + ")";
            if (finding.level == finding_level::warning) return text + ": KES.PRM gets " + stored;  // read up to the bound
            if (field == nullptr) return text + ", before its keyword ends: the line is not read";
            return text + ", so cfgc does not find " + word + " here" + built_in_note(finding, stored);
        }
    }
    // Reached only for a kind none of the cases covers: an empty message.
    return {};
}

// The message of a --verbose line: the word alone when it fills no field, else its field, offset
// and value in the assembled record.
std::string read_message(const audit_read& read, const prm_record& record) {
    if (read.field == nullptr) return read.word + " is read";
    return read.word + " is read into " + std::string(read.field->name()) + " at offset " +
           std::to_string(read.field->offset) + ": " + field_value(*read.field, record, true);
}

// A line of the report: a finding, or a line read as written (--verbose).
struct check_entry {
    finding_level level;
    std::string_view kind;
    // 0 for an entry with no place in the file: JSON gives null, SARIF leaves out the region, and
    // text shows the file name alone.
    std::size_t line;
    std::size_t column;
    std::string keyword;
    std::string message;  // bytes of the file in it as they are (code page 437)
};

// Whether the options keep a finding of a level and kind.
bool kept_by(const check_options& options, finding_level level, std::string_view kind) {
    // Levels compare as values, note lowest and error highest; a severity word that
    // finding_level_named does not know counts as note.
    return level >= finding_level_named(options.severity).value_or(finding_level::note) &&
           std::find(options.excluded.begin(), options.excluded.end(), kind) == options.excluded.end();
}

// The report's findings (those the options keep), and with --verbose its
// read lines, in line order.
std::vector<check_entry> entries_of(const audit_report& report, const prm_record& record, const check_options& options) {
    std::vector<check_entry> entries;
    // Read lines are notes, so they appear only with --verbose, when notes are kept and read is
    // not excluded.
    const bool reads = options.verbose && kept_by(options, finding_level::note, read_kind);
    std::size_t next_read = 0;
    const auto reads_up_to = [&](std::size_t line) {
        for (; reads && next_read < report.read.size() && (line == 0 || report.read[next_read].line <= line); ++next_read) {
            const audit_read& read = report.read[next_read];
            entries.push_back({finding_level::note, read_kind, read.line, read.column, read.word, read_message(read, record)});
        }
    };
    for (const audit_finding& finding : report.findings) {
        reads_up_to(finding.line);
        entries.push_back({finding.level, finding_kind_name(finding.kind), finding.line, finding.column, finding.word,
                           message_of(finding, record)});
    }
    reads_up_to(0);
    return entries;
}

// A host path as a URI reference: bytes other than letters, digits and
// "-._~/" percent-encoded; an absolute path as a file: URI.
std::string uri_of(const std::string& path) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string uri = path.starts_with('/') ? "file://" : "";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            std::string_view("-._~/").find(c) != std::string_view::npos) {
            uri += c;
        } else {
            ((uri += '%') += hex[byte >> 4]) += hex[byte & 15];
        }
    }
    return uri;
}

nlohmann::json json_report(const std::vector<check_entry>& entries, const check_options& options) {
    nlohmann::json findings = nlohmann::json::array();
    for (const check_entry& entry : entries) {
        // Entries without a line get null for line and column rather than 0.
        const bool placed = entry.line != 0;
        findings.push_back({{"level", finding_level_name(entry.level)},
                            {"kind", entry.kind},
                            {"line", placed ? nlohmann::json(entry.line) : nlohmann::json(nullptr)},
                            {"column", placed ? nlohmann::json(entry.column) : nlohmann::json(nullptr)},
                            {"keyword", entry.keyword.empty() ? nlohmann::json(nullptr) : nlohmann::json(utf8_text(entry.keyword))},
                            {"message", utf8_text(entry.message)}});
    }
    return {{"file", options.file}, {"findings", std::move(findings)}};  // print_json_document adds the schema
}

// SARIF 2.1.0, what code-scanning services read: one rule per kind.
nlohmann::json sarif_report(const std::vector<check_entry>& entries, const check_options& options) {
    nlohmann::json rules = nlohmann::json::array();
    // Appends one rule: the kind as id, its summary as text and its level as the default.
    const auto rule = [&](std::string_view id, std::string_view text, finding_level level) {
        rules.push_back({{"id", id},
                         {"shortDescription", {{"text", text}}},
                         {"defaultConfiguration", {{"level", finding_level_name(level)}}}});
    };
    // One rule per kind in finding_kinds, then read, so the read lines of --verbose have a rule
    // too.
    for (const finding_kind kind : finding_kinds)
        rule(finding_kind_name(kind), finding_kind_summary(kind), finding_kind_level(kind));
    rule(read_kind, "A line cfgc reads as written", finding_level::note);
    // A result's ruleIndex is the position of its kind among the rules, found by a linear search;
    // rules.size() when no rule matches.
    const auto rule_index = [&](std::string_view kind) {
        for (std::size_t i = 0; i < rules.size(); ++i)
            if (rules[i]["id"] == kind) return i;
        return rules.size();
    };
    nlohmann::json results = nlohmann::json::array();
    for (const check_entry& entry : entries) {
        // Every result names the file; a region with line and column is added only when the entry
        // has a line.
        nlohmann::json location{{"physicalLocation", {{"artifactLocation", {{"uri", uri_of(options.file)}}}}}};
        if (entry.line != 0)
            location["physicalLocation"]["region"] = {{"startLine", entry.line}, {"startColumn", entry.column}};
        results.push_back({{"ruleId", entry.kind},
                           {"ruleIndex", rule_index(entry.kind)},
                           {"level", finding_level_name(entry.level)},
                           {"message", {{"text", utf8_text(entry.message)}}},
                           {"locations", nlohmann::json::array({std::move(location)})}});
    }
    return {{"$schema", "https://json.schemastore.org/sarif-2.1.0.json"},
            {"version", "2.1.0"},
            {"runs", nlohmann::json::array({{{"tool", {{"driver", {{"name", "cfgi"}, {"rules", std::move(rules)}}}}},
                                             {"results", std::move(results)}}})}};
}

// "3 errors, 1 warning, 8 notes", the levels that have any.
std::string counts_by_level(const std::vector<check_entry>& entries) {
    std::string text;
    // Levels are listed from error down, each only when it has entries, with an s for more than
    // one: 2 errors and 1 note give "2 errors, 1 note".
    for (const finding_level level : {finding_level::error, finding_level::warning, finding_level::note}) {
        const auto count = static_cast<std::size_t>(
            std::count_if(entries.begin(), entries.end(), [&](const check_entry& entry) { return entry.level == level; }));
        if (count == 0) continue;
        (text += text.empty() ? "" : ", ") += std::to_string(count) + " " + std::string(finding_level_name(level)) +
                                              (count == 1 ? "" : "s");
    }
    return text;
}

void print_text(const std::vector<check_entry>& entries, const audit_report& report, const check_options& options,
                const output_style& style) {
    // The file's name and every message, which quote the file's own bytes,
    // are made fit for a terminal: nothing in them acts on it or ends a line,
    // and the file's code page 437 text is shown as UTF-8.
    const std::string shown_file = escaped_bytes(options.file);
    const auto place = [&](std::size_t line, std::size_t column) {
        std::string text = shown_file + ":";
        if (line != 0) text += std::to_string(line) + ":" + std::to_string(column) + ":";
        return style.paint(text, tint::bold);
    };
    // Indexed by the level's value, so the order note, warning, error must match finding_level's.
    const std::string labels[] = {style.paint("note:", tint::cyan), style.paint("warning:", tint::magenta),
                                  style.paint("error:", tint::red)};
    std::string lines;
    lines.reserve(100 * entries.size());
    for (const check_entry& entry : entries) {
        // Place, label, message and kind, each followed by a blank; the last blank is then turned
        // into the line's newline.
        for (const std::string& piece : {place(entry.line, entry.column), labels[static_cast<std::size_t>(entry.level)],
                                         terminal_text(entry.message), style.paint("[" + std::string(entry.kind) + "]", tint::dim)})
            (lines += piece) += ' ';
        lines.back() = '\n';
    }
    // The whole report goes out in one write, its buffer reserved at about 100 bytes an entry.
    std::cout << lines;

    // For 40 lines with 3 not read, and entries of 2 errors and 1 warning, the summary reads
    // "KES.CTL: 40 lines looked at, 3 not read as written; 2 errors, 1 warning".
    const std::size_t unread = report.lines_not_read_as_written();
    std::ostringstream summary;
    summary << shown_file << ": " << report.candidate_lines << (report.candidate_lines == 1 ? " line" : " lines")
            << " looked at, ";
    if (unread == 0)
        summary << "every one read as written";
    else
        summary << unread << " not read as written";
    if (const std::string counts = counts_by_level(entries); !counts.empty()) summary << "; " << counts;
    std::cout << summary.str() << '\n';
}

// Whether what was read is a parameter record rather than a control file:
// as long as one, with the signature byte.
bool is_parameter_record(const record_source& source) {
    // A file as long as a record and carrying the signature byte counts as a record, whatever its
    // name.
    const std::vector<char>& file = source.trace.file;
    return prm_long_enough(file.size()) &&
           prm_signed(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
}

int run_check(check_options options, const output_style& style) {
    // --json wins over --format.
    if (options.json) options.format = "json";
    std::string why;
    std::optional<record_source> source = assemble_control_file(options.file, why, true);
    if (!source) {
        std::cerr << "cfgi check: " << why << '\n';
        return exit_trouble;
    }
    // check is for control files: a record is refused with exit_trouble and a pointer to cfgi
    // show.
    if (is_parameter_record(*source)) {
        std::cerr << "cfgi check: " << escaped_bytes(options.file) << ": a parameter record; cfgi show reads it\n";
        return exit_trouble;
    }
    const prm_record record = source->record();
    audit_report report = audit_control_file(*source->text, record, source->trace);
    // What is left out is neither shown nor counted.
    std::erase_if(report.findings, [&](const audit_finding& finding) {
        return !kept_by(options, finding.level, finding_kind_name(finding.kind));
    });
    // Built from the findings that are left, so those removed above change neither the output, the
    // counts nor the exit status.
    const std::vector<check_entry> entries = entries_of(report, record, options);

    // JSON goes through print_json_document, which adds the schema; SARIF is dumped here with
    // two-space indentation, and bytes that are not valid UTF-8 are replaced rather than raising
    // an exception.
    if (options.format == "json")
        print_json_document(json_report(entries, options));
    else if (options.format == "sarif")
        std::cout << sarif_report(entries, options).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    else
        print_text(entries, report, options, style);
    // Only warnings and errors among the kept entries give exit_findings; with --severity error,
    // warnings are dropped first and no longer count, and read lines, being notes, never do.
    const bool must_change = std::any_of(entries.begin(), entries.end(),
                                         [](const check_entry& entry) { return entry.level >= finding_level::warning; });
    return must_change ? exit_findings : exit_clean;
}

}  // namespace

void add_check_command(CLI::App& app, cfgi_run& run) {
    // Shared with the callback, which CLI11 keeps after this function returns.
    auto options = std::make_shared<check_options>();
    CLI::App* command = app.add_subcommand(
        "check", "Tell, for every line of a control file, what cfgc does with it: which lines it ignores and why, "
                 "which it reads otherwise than written, and which directories it would create.");
    command->add_option("FILE", options->file, "the control file, whatever its name (default KES.CTL in the current folder); - reads standard input")
        ->type_name(control_file_argument);
    command->add_option("--format", options->format, "the form of the report, one of text, json and sarif (SARIF 2.1.0); text by default")
        ->check(CLI::IsMember({"text", "json", "sarif"}))
        ->type_name("FORMAT");
    command->add_flag("--json", options->json, "print the findings as JSON (the same as --format json)");
    command->add_flag("--verbose,-v", options->verbose, "also list every line that is read, with its field and value");
    command->add_option("--severity", options->severity, "the lowest level shown and counted: note (the default), warning or error")
        ->check(CLI::IsMember({"note", "warning", "error"}))
        ->type_name("LEVEL");
    // The kinds come from finding_kinds plus read, so the help list and the check both follow the
    // table; the validator's own description is emptied since the help text lists them already.
    std::vector<std::string> kinds;
    for (const finding_kind kind : finding_kinds) kinds.emplace_back(finding_kind_name(kind));
    kinds.emplace_back(read_kind);
    std::string kind_list;
    for (const std::string& kind : kinds) (kind_list += kind_list.empty() ? "" : ", ") += kind;
    // The ',' delimiter lets one --exclude carry several kinds, as in --exclude cut,range.
    command->add_option("--exclude", options->excluded, "leave out the findings of these kinds (KIND[,KIND]): " + kind_list)
        ->delimiter(',')
        ->check(CLI::IsMember(kinds).description(""))
        ->type_name("KIND");
    command->footer(
        "Levels: error (cfgc does not read the line as written, or its value is lost), warning (cfgc reads it, but "
        "not as written: cut, out of range, changed), note (nothing lost: a directory cfgc creates, a line not read "
        "whose field gets what it asks all the same, the missing end marker; the lines --verbose adds).\n"
        "Exit status: 0 when nothing is found but notes, 1 when an error or a warning is, 2 when the file cannot be "
        "read or is a parameter record, or standard output cannot be written.\n"
        "In text output the bytes of the file and its name are shown escaped (\\e, \\r, a backslash as \\\\) and "
        "the file's code page 437 text as UTF-8.\n"
        "Nothing is written: the file is assembled in memory with cfgc's own code.");
    // Runs only when check is the subcommand given; run_check gets a copy of the options, so it
    // may change format without touching the shared ones.
    command->callback([options, &run] { run.status = run_check(*options, run.style()); });
}
