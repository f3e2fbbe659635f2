/*
 * Reads a control file line by line and applies each keyword line onto a record through the field
 * codec, collecting problems with a 1-based line and column. apply_control_file makes one applier,
 * and its run splits the file into lines and hands each one to look_at. look_at and
 * look_at_off_form find the field, and given_twice keeps one line per field. apply then normalises
 * the value before assign_field parses and stores it. The free functions build the messages and
 * split KEYWORD=VALUE text.
 */
#include "inspector/control_apply.h"

#include <vector>

#include "inspector/display_text.h"
#include "record/field_catalogue.h"
#include "record/field_codec.h"
#include "record/keyword_lookup.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool same_letters(std::string_view a, std::string_view b) {
    // Only ASCII a..z is folded to upper case, by subtracting 32, so bytes 128..255 compare
    // exactly; strings of different lengths never match.
    const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

std::string_view without_trailing_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

// A value as a message shows it: in quotes, control bytes as ^X, long ones cut.
std::string quoted(std::string_view value) {
    constexpr std::size_t shown_most = 60;
    // The cut counts bytes before escaping: a 75-byte value shows its first 60 bytes and then
    // ...", and the shown text may be longer once escapes are added.
    const bool cut = value.size() > shown_most;
    return "\"" + terminal_text(value.substr(0, shown_most)) + (cut ? "...\"" : "\"");
}

// These are the readings under which cfgc takes its keyword standing alone as a value; apply turns
// such an empty number into "1".
bool is_presence_reading(cfgc_reading reading) {
    return reading == cfgc_reading::exact_flag || reading == cfgc_reading::nocase_flag ||
           reading == cfgc_reading::window_general_flag;
}

// The keyword of a line from `at`: up to a blank, a tab or a ";".
std::string_view word_at(std::string_view line, std::size_t at) {
    // The word is empty when `at` is at the end or on a blank or ";"; look_at_off_form treats that
    // as a comment.
    std::size_t end = at;
    while (end < line.size() && !is_blank(line[end]) && line[end] != ';') ++end;
    return line.substr(at, end - at);
}

// One line of a control file, without its line end: LF, CR LF and a CR
// alone each end a line.
struct file_line {
    std::size_t number;
    std::string_view text;
};

// One applier serves one file: first_lines_ and result_ start empty, so duplicates are found only
// within that file.
class applier {
public:
    explicit applier(prm_record& record) : record_(record) {}

    apply_result run(std::string_view file) {
        std::size_t number = 0;
        for (std::size_t start = 0; start < file.size();) {
            std::size_t end = start;
            while (end < file.size() && file[end] != '\n' && file[end] != '\r') ++end;
            look_at({++number, file.substr(start, end - start)});
            // Skips the LF of a CR LF pair so that it does not start an extra empty line.
            if (end < file.size() && file[end] == '\r' && end + 1 < file.size() && file[end + 1] == '\n') ++end;
            start = end + 1;
        }
        return std::move(result_);
    }

private:
    void problem(const file_line& line, std::size_t column, std::string message) {
        result_.problems.push_back({line.number, column, std::move(message)});
    }

    void look_at(const file_line& line) {
        const std::string_view text = line.text;
        std::size_t first = 0;
        while (first < text.size() && is_blank(text[first])) ++first;
        // Empty or all-blank lines are neither settings nor problems.
        if (first == text.size()) return;
        if (text[first] == ';') {
            look_at_off_form(line, first);
            return;
        }
        const std::string_view keyword = word_at(text, first);
        const std::size_t after = first + keyword.size();
        std::string_view value;
        // The value starts after exactly one blank or tab, and any further blanks stay in it. A
        // keyword ended by ";" or by the line end has an empty value.
        if (after < text.size() && is_blank(text[after])) value = text.substr(after + 1);
        // This is counted before the lookup, so an unknown keyword still counts as a setting.
        ++result_.settings;
        const field_row* field = field_named(keyword);
        if (field == nullptr) {
            problem(line, first + 1, unknown_keyword_message(keyword));
            return;
        }
        if (given_twice(line, first, *field)) return;
        // after is the 0-based index of the separating blank, so after + 2 is the 1-based column
        // of the value's first byte.
        apply(line, after + 2, keyword, *field, value, false);
    }

    // ";Keyword", with nothing but blanks or a comment after it, is a
    // switch that is off; any other ";" line is a comment.
    void look_at_off_form(const file_line& line, std::size_t semicolon) {
        const std::string_view text = line.text;
        const std::string_view keyword = word_at(text, semicolon + 1);
        // ";;" and "; text" give an empty word here and stay comments.
        if (keyword.empty()) return;
        const field_row* field = field_named(keyword);
        // A ";" before an unknown word or before a field that is not a switch is a plain comment,
        // and no problem is reported.
        if (field == nullptr || field->format != value_format::toggle) return;
        std::size_t rest = semicolon + 1 + keyword.size();
        while (rest < text.size() && is_blank(text[rest])) ++rest;
        // Anything other than blanks or a further ";" after the word makes the whole line a
        // comment, which is not counted.
        if (rest < text.size() && text[rest] != ';') return;
        ++result_.settings;
        if (given_twice(line, semicolon + 1, *field)) return;
        apply(line, semicolon + 2, keyword, *field, {}, true);
    }

    bool given_twice(const file_line& line, std::size_t first, const field_row& field) {
        // The slot is the field's index in the catalogue, found by pointer difference, so `field`
        // must be a row of field_catalogue() itself. Line numbers start at 1, so 0 marks a field
        // not yet seen.
        std::size_t& seen = first_lines_[static_cast<std::size_t>(&field - field_catalogue().data())];
        if (seen == 0) {
            seen = line.number;
            return false;
        }
        // The first line naming a field wins; a later one, in either the plain or the ";" form, is
        // reported and not applied.
        problem(line, first + 1,
                std::string(companion_name(field)) + " is given twice, on line " + std::to_string(seen) +
                    " and on line " + std::to_string(line.number) + "; only one can be applied");
        return true;
    }

    void apply(const file_line& line, std::size_t value_column, std::string_view keyword, const field_row& field,
               std::string_view value, bool off_form) {
        const field_text now = format_field(field, record_);
        if (off_form) {
            value = "off";
        } else {
            // This comparison runs before any comment is cut, so a text holding ";" that equals
            // cfgd's form leaves the record alone.
            if (now.line() && value == now.view()) return;  // as cfgd writes what the record holds: no change
            if (field.encoding != field_encoding::text) {
                // A ";" starts a comment, as for cfgc; a text holds it (cfgd
                // writes a text to the end of its line).
                value = without_trailing_blanks(value.substr(0, value.find(';')));
            }
            if (value.empty() && field.format == value_format::toggle) value = "on";  // the keyword alone
            // Only cfgc's spelling of the keyword counts here; cfgd's spelling with no value stays
            // empty and goes to the codec as it is.
            if (value.empty() && field.format == value_format::number && is_presence_reading(field.reading) &&
                same_letters(keyword, field.cfgc_keyword))
                value = "1";  // cfgc's presence word alone
        }
        // Second comparison, after normalising: a switch matches in any case, so "ON" against a
        // held "on" changes nothing, while other formats must match byte for byte.
        if (now.line() && (field.format == value_format::toggle ? same_letters(value, now.view()) : value == now.view()))
            return;
        assign_or_complain(line, value_column, field, value);
    }

    void assign_or_complain(const file_line& line, std::size_t column, const field_row& field, std::string_view value) {
        // assign_field returns a message only on refusal, and the problem's column points at the
        // value.
        if (auto refused = assign_field(field, value, record_)) problem(line, column, std::move(*refused));
    }

    prm_record& record_;
    apply_result result_;
    // For each field of the catalogue, the line that named it first; 0 for none.
    std::vector<std::size_t> first_lines_ = std::vector<std::size_t>(field_catalogue().size(), 0);
};

}  // namespace

// A fresh applier per call keeps the duplicate tracking and the problem list separate between
// files.
apply_result apply_control_file(std::string_view file, prm_record& record) { return applier(record).run(file); }

std::optional<std::string> assign_field(const field_row& field, std::string_view value, prm_record& record) {
    const std::optional<field_refusal> refusal = parse_field(field, value, record);
    if (!refusal) return std::nullopt;
    // The message reads as the quoted value, the refusal text, then "; <name> takes <what the
    // field accepts>".
    return quoted(value) + " " + std::string(field_refusal_text(*refusal)) + "; " + std::string(companion_name(field)) +
           " takes " + field_accepts(field);
}

std::string unknown_keyword_message(std::string_view keyword) {
    std::string message = "no keyword " + quoted(keyword);
    const std::vector<std::string_view> nearest = nearest_keywords(keyword, true);
    // With the nearest keywords A, B and C the message ends "; did you mean A, B or C?"; with only
    // A it ends "; did you mean A?".
    for (std::size_t i = 0; i < nearest.size(); ++i)
        message += std::string(i == 0 ? "; did you mean " : i + 1 == nearest.size() ? " or " : ", ") + std::string(nearest[i]);
    return message + (nearest.empty() ? "" : "?");
}

keyword_assignment split_assignment(std::string_view text) {
    keyword_assignment assignment;
    const std::size_t first = text.find('=');
    assignment.keyword = text.substr(0, first);
    // Without any "=", the whole text is the keyword, field may be null and has_value stays false.
    if (first == std::string_view::npos) {
        assignment.field = field_named(text);
        return assignment;
    }
    // Tries every "=" from left to right and keeps the shortest prefix that names a field. For
    // "K==v", where "K" names no field but "K=" does, the keyword is "K=" and the value is "v".
    for (std::size_t at = first; at != std::string_view::npos; at = text.find('=', at + 1)) {
        if (const field_row* field = field_named(text.substr(0, at))) {
            assignment.field = field;
            assignment.keyword = text.substr(0, at);
            assignment.value = text.substr(at + 1);
            assignment.has_value = true;
            return assignment;
        }
    }
    // When no prefix names a field, the split falls back to the first "=" and field stays null.
    assignment.value = text.substr(first + 1);
    assignment.has_value = true;
    return assignment;
}
