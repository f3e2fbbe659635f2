#include "audit/control_audit.h"

#include <algorithm>
#include <array>
#include <span>
#include <unordered_map>
#include <vector>

#include "assembler/byte_folding.h"
#include "assembler/directory_mark.h"
#include "platform/cp437.h"
#include "record/field_codec.h"
#include "record/keyword_lookup.h"
#include "record/options_block.h"
#include "record/text_fields.h"
#include "support/dos.h"
#include "support/text.h"

namespace {

constexpr std::uint8_t code_path_not_found = 3;
constexpr std::uint8_t code_invalid_drive = 15;

// What the audit looks at, all of one assembly.
struct audit_input {
    std::span<const char> file;                // the control file as it is on disk, up to the bound
    std::span<const char> read;                // the file as cfgc read it (LF read as CR LF), cut at the bound
    std::span<const std::uint32_t> read_from;  // for each byte of `read`, its place in `file`
    const lines_past_bound& past_bound;        // the lines after them
    const control_text& text;
    std::span<const std::uint32_t> origin;     // for each control-text byte, its place in `read`
    const prm_record& record;                  // as the parse pass left it
    std::span<const lookup_event> lookups;
    bool check_directories;                    // the dir findings need the DOS stand-in
};

std::string folded(std::string_view word) {
    std::string result(word);
    for (char& c : result) c = fold_byte(c);
    return result;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The catalogue by the keywords of both programs, letters folded.
struct keyword_index {
    std::unordered_map<std::string, const field_row*> cfgc;
    std::unordered_map<std::string, const field_row*> cfgd;

    keyword_index() {
        // The first field of a keyword is the one it names.
        const std::span<const field_row> catalogue = field_catalogue();
        cfgd.reserve(catalogue.size());
        cfgc.reserve(catalogue.size());
        for (const field_row& field : catalogue)
            if (!field.cfgd_keyword.empty()) cfgd.try_emplace(folded(field.cfgd_keyword), &field);
        for (const field_row& field : catalogue)
            if (!field.cfgc_keyword.empty()) cfgc.try_emplace(folded(field.cfgc_keyword), &field);
    }
    // Made once, and never taken down: a run ends without freeing it.
    static const keyword_index& get() {
        static const keyword_index* const index = new keyword_index;
        return *index;
    }
    const field_row* cfgc_field(const std::string& word) const {
        const auto it = cfgc.find(word);
        return it == cfgc.end() ? nullptr : it->second;
    }
    const field_row* cfgd_field(const std::string& word) const {
        const auto it = cfgd.find(word);
        return it == cfgd.end() ? nullptr : it->second;
    }
};

// A line of the file as the person who edits it sees it: LF, CR LF and a
// CR alone each end a line.
struct file_line {
    std::size_t start;
    std::size_t end;           // before the line end
    bool ends_in_lone_cr;
};

std::vector<file_line> lines_of(std::span<const char> file) {
    std::vector<file_line> lines;
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < file.size()) {
        if (file[at] == '\n') {
            lines.push_back({start, at, false});
            start = ++at;
        } else if (file[at] == '\r') {
            const bool lone = at + 1 >= file.size() || file[at + 1] != '\n';
            lines.push_back({start, at, lone});
            at += lone ? 1 : 2;
            start = at;
        } else {
            ++at;
        }
    }
    if (start < file.size()) lines.push_back({start, file.size(), false});
    return lines;
}

class auditor {
public:
    explicit auditor(const audit_input& input)
        : input_(input), index_(keyword_index::get()), lines_(lines_of(input.file)) {
        // The last line, when the file goes on past the bound in it.
        if (input.past_bound.goes_on && !lines_.empty() && !input.file.empty() && input.file.back() != '\r' &&
            input.file.back() != '\n')
            cut_line_ = lines_.size() - 1;
        area_of_file_.assign(input.file.size(), no_place);
        for (std::size_t i = 0; i < input.read.size(); ++i)
            if (input.read_from[i] < area_of_file_.size()) area_of_file_[input.read_from[i]] = static_cast<std::uint16_t>(i);
        text_of_area_.assign(input.read.size(), no_place);
        for (std::size_t k = 0; k < input.text.length(); ++k)
            if (input.origin[k] < text_of_area_.size()) text_of_area_[input.origin[k]] = static_cast<std::uint16_t>(k);
        for (const lookup_event& event : input.lookups) {
            first_lookup_.emplace(folded(event.word), &event);
            if (event.found) found_at_.emplace(*event.found, &event);
        }
    }

    audit_report run() {
        report_.findings.reserve(lines_.size());
        for (std::size_t n = 0; n < lines_.size(); ++n) look_at_line(n);
        look_past_bound();
        check_end_marker();
        if (input_.check_directories) check_directories();
        // In line order, the file-wide findings last; the findings of a line
        // in the order they were made. Their order is sorted, not the
        // findings themselves, which are large.
        std::vector<audit_finding>& findings = report_.findings;
        const auto line_order = [](const audit_finding& a, const audit_finding& b) {
            if ((a.line == 0) != (b.line == 0)) return b.line == 0;
            return a.line < b.line;
        };
        if (!std::is_sorted(findings.begin(), findings.end(), line_order)) {
            std::vector<std::uint32_t> order(findings.size());
            for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
            std::stable_sort(order.begin(), order.end(),
                             [&](std::uint32_t a, std::uint32_t b) { return line_order(findings[a], findings[b]); });
            std::vector<audit_finding> sorted;
            sorted.reserve(findings.size());
            for (const std::uint32_t i : order) sorted.push_back(std::move(findings[i]));
            findings = std::move(sorted);
        }
        return std::move(report_);
    }

private:
    // --- places

    std::optional<std::size_t> text_position(std::size_t file_position) const {
        if (file_position >= area_of_file_.size() || area_of_file_[file_position] == no_place) return std::nullopt;
        const std::uint16_t k = text_of_area_[area_of_file_[file_position]];
        if (k == no_place) return std::nullopt;
        return static_cast<std::size_t>(k);
    }
    std::size_t file_position(std::size_t text_position) const {
        return input_.read_from[input_.origin[text_position]];
    }
    // The index of the line that holds a file position.
    std::size_t line_of(std::size_t position) const {
        const auto it = std::upper_bound(lines_.begin(), lines_.end(), position,
                                         [](std::size_t p, const file_line& line) { return p < line.start; });
        return it == lines_.begin() ? 0 : static_cast<std::size_t>(it - lines_.begin()) - 1;
    }
    std::size_t column_of(std::size_t position) const { return position - lines_[line_of(position)].start + 1; }

    // The keyword of a line: from its first character that is no blank up to
    // a blank, a tab, a ";" or the line end.
    std::string_view word_at(std::size_t position, std::size_t end) const {
        std::size_t stop = position;
        while (stop < end && !is_blank(input_.file[stop]) && input_.file[stop] != ';') ++stop;
        return {input_.file.data() + position, stop - position};
    }

    // The value a line of the file writes from a position on: without the
    // blanks around it and without a comment.
    std::string_view written_value(std::size_t n, std::size_t position) const {
        const file_line& line = lines_[n];
        std::size_t start = std::min(position, line.end);
        while (start < line.end && is_blank(input_.file[start])) ++start;
        std::size_t end = start;
        while (end < line.end && input_.file[end] != ';') ++end;
        while (end > start && is_blank(input_.file[end - 1])) --end;
        return {input_.file.data() + start, end - start};
    }

    // The rest of the control text's line from a position, up to its CR.
    std::string_view text_line_rest(std::size_t position) const {
        const std::string_view text = input_.text.view();
        if (position >= text.size()) return {};
        const std::size_t end = text.find('\r', position);
        return text.substr(position, end == std::string_view::npos ? std::string_view::npos : end - position);
    }
    // A value as cfgc takes it from a position: leading blanks stripped
    // unless the value is all blanks (not cut at 199 characters).
    static std::string_view stripped(std::string_view value) {
        const std::size_t first = value.find_first_not_of(' ');
        return first == std::string_view::npos ? value : value.substr(first);
    }

    audit_finding& add(finding_kind kind, std::size_t n, std::size_t position, std::string_view word,
                       const field_row* field = nullptr) {
        audit_finding finding;
        finding.kind = kind;
        finding.level = finding_kind_level(kind);
        finding.line = n + 1;
        finding.column = position - lines_[n].start + 1;
        finding.word = std::string(word);
        finding.field = field;
        report_.findings.push_back(std::move(finding));
        return report_.findings.back();
    }

    const lookup_event* lookup_of(std::string_view keyword) const {
        const auto it = first_lookup_.find(folded(keyword));
        return it == first_lookup_.end() ? nullptr : it->second;
    }

    // Where a lookup found a keyword that a line holds.
    void describe_place(audit_finding& finding, std::size_t found, std::string_view keyword) const {
        const std::size_t position = file_position(found);
        const std::size_t n = line_of(position);
        finding.other_line = n + 1;
        const file_line& line = lines_[n];
        std::size_t first = line.start;
        while (first < line.end && is_blank(input_.file[first])) ++first;
        const std::string_view word = word_at(first, line.end);
        if (position >= first && position < first + word.size()) {
            const bool same = position == first && folded(word) == folded(keyword);
            finding.place = same ? shadow_place::same_keyword : shadow_place::inside_keyword;
        } else {
            finding.place = shadow_place::inside_value;
        }
        finding.place_word = std::string(word);
        finding.place_read = index_.cfgc_field(folded(word)) != nullptr;
    }

    // --- the lines

    void look_at_line(std::size_t n) {
        const file_line& line = lines_[n];
        std::size_t first = line.start;
        while (first < line.end && is_blank(input_.file[first])) ++first;
        if (first == line.end) return;
        if (input_.file[first] == ';') {
            if (first == line.start && first + 1 < line.end) look_at_off_form(n, first);
            return;
        }
        const std::string_view word = word_at(first, line.end);
        if (word.empty()) return;
        ++report_.candidate_lines;

        // The bytes held end at the bound: every line looked at here
        // begins before it.
        const std::optional<std::size_t> at = text_position(first);
        if (!at) {
            if (n > 0 && lines_[n - 1].ends_in_lone_cr) {
                audit_finding& finding = add(finding_kind::lone_cr, n, first, word);
                finding.other_line = n;
            }
            return;
        }
        const std::string folded_word = folded(word);
        if (const field_row* field = index_.cfgc_field(folded_word)) {
            if (n == cut_line_) {
                look_at_cut_line(n, first, word, field);
                return;
            }
            look_at_read_keyword(n, first, *at, word, *field);
            return;
        }
        if (const field_row* field = index_.cfgd_field(folded_word)) {
            audit_finding& finding =
                add(field->cfgc_keyword.empty() ? finding_kind::not_read : finding_kind::other_name, n, first, word, field);
            finding.other = std::string(field->cfgc_keyword);
            finding.written = std::string(written_value(n, first + word.size()));
            finding.built_in = gets_built_in(*field);
            // A line that asks for what the record gets all the same loses
            // nothing (cfgd writes such lines for every record): a note.
            if (holds_already(*field, finding.written)) finding.level = finding_level::note;
            return;
        }
        // A word no table names may still begin with a keyword that a lookup
        // found right there: the line is read as that keyword.
        if (const auto here = found_at_.find(*at); here != found_at_.end()) {
            const field_row* field = index_.cfgc_field(folded(here->second->word));
            report_.read.push_back({n + 1, first - line.start + 1, std::string(word), field});
            return;
        }
        if (n == cut_line_) {
            look_at_cut_line(n, first, word, nullptr);
            return;
        }
        audit_finding& finding = add(finding_kind::unknown, n, first, word);
        finding.other = std::string(nearest_keyword(folded_word));
        if (const std::optional<keyword_family> family = family_of(word); family && finding.other.empty()) {
            finding.family = std::string(family->first);
            finding.family_last = std::string(family->last);
        }
        if (!finding.other.empty()) {
            const std::string other = folded(finding.other);
            const field_row* meant = index_.cfgc_field(other);
            finding.field = meant != nullptr ? meant : index_.cfgd_field(other);
            finding.built_in = finding.field != nullptr && gets_built_in(*finding.field);
        }
    }

    static bool is_switch_reading(cfgc_reading reading) {
        return reading == cfgc_reading::exact_flag || reading == cfgc_reading::nocase_flag ||
               reading == cfgc_reading::window_general_flag;
    }

    void look_at_read_keyword(std::size_t n, std::size_t first, std::size_t at, std::string_view word,
                              const field_row& field) {
        const lookup_event* event = lookup_of(field.cfgc_keyword);
        const bool leading = first > lines_[n].start;
        if (event != nullptr && is_switch_reading(field.reading) && event->found) {
            // cfgc only looks for the word: a value after it is dropped.
            if (const std::string_view value = written_value(n, first + word.size()); !value.empty())
                add(finding_kind::switch_value, n, first, word, &field).written = std::string(value);
            else
                report_.read.push_back({n + 1, first - lines_[n].start + 1, std::string(word), &field});
            return;
        }
        if (event != nullptr && event->found == at) {
            check_value(n, first, at, word, field, *event);
            return;
        }
        const bool line_lookup = event == nullptr || event->kind == lookup_kind::line;
        const bool built_in = gets_built_in(field);
        if (line_lookup && n == 0 && !leading) {
            add(finding_kind::first_line, n, first, word, &field).built_in = built_in;
            return;
        }
        if (leading && (line_lookup || event->kind == lookup_kind::exact)) {
            audit_finding& finding = add(finding_kind::hidden, n, first, word, &field);
            finding.written = std::string(1, input_.file[lines_[n].start]);
            finding.built_in = built_in;
            return;
        }
        const std::size_t after = first + word.size();
        if (line_lookup && after < lines_[n].end && input_.file[after] == '\t') {
            audit_finding& finding = add(finding_kind::hidden, n, first, word, &field);
            finding.written.assign(1, '\t');  // not = "\t": GCC 12 warns wrongly of an overlap there (bug 105329)
            finding.built_in = built_in;
            return;
        }
        if (event != nullptr && event->found) {
            audit_finding& finding = add(finding_kind::shadowed, n, first, word, &field);
            describe_place(finding, *event->found, field.cfgc_keyword);
            return;
        }
        // Not found and nothing on the line says why: nothing is taken from it.
        if (line_lookup && (after >= lines_[n].end || input_.file[after] != ' ')) return;
        add(finding_kind::hidden, n, first, word, &field).built_in = built_in;
    }

    // The line that the bound cuts (the file goes on past it): read up to
    // the bound when cfgc found its keyword there, else not read at all.
    void look_at_cut_line(std::size_t n, std::size_t first, std::string_view word, const field_row* field) {
        const lookup_event* event = field != nullptr ? lookup_of(field->cfgc_keyword) : nullptr;
        const std::optional<std::size_t> at = text_position(first);
        const bool read = event != nullptr && event->found &&
                          (is_switch_reading(field->reading) || (at && *event->found == *at));
        audit_finding& finding = add(finding_kind::bound, n, first, word, field);
        finding.level = read ? finding_level::warning : finding_level::error;
        finding.other_line = input_.past_bound.bound_line;
        finding.other_column = input_.past_bound.bound_column;
        finding.built_in = !read && field != nullptr && gets_built_in(*field);
    }

    // The number a value writes, without the 16-bit wrap; none when it has
    // no digit where one is expected.
    static std::optional<long long> written_number(std::string_view value) {
        std::size_t at = 0;
        while (at < value.size() && is_blank(value[at])) ++at;
        bool negative = false;
        if (at < value.size() && (value[at] == '+' || value[at] == '-')) negative = value[at++] == '-';
        if (at >= value.size() || value[at] < '0' || value[at] > '9') return std::nullopt;
        long long number = 0;
        for (; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at)
            number = std::min(number * 10 + (value[at] - '0'), 10'000'000'000LL);
        return negative ? -number : number;
    }

    // A line whose keyword the lookup found right there: is it stored as written?
    void check_value(std::size_t n, std::size_t first, std::size_t at, std::string_view word,
                     const field_row& field, const lookup_event& event) {
        const std::size_t after = at + field.cfgc_keyword.size();
        const std::string_view line_value = stripped(text_line_rest(after + 1));
        const auto finding_here = [&](finding_kind kind, std::string_view written) -> audit_finding& {
            audit_finding& finding = add(kind, n, first, word, &field);
            finding.written = std::string(written);
            return finding;
        };
        // A number is read as written when the field holds exactly it; an
        // empty value is no number written.
        const auto number_not_as_written = [&](std::string_view written, long long most) {
            const auto number = written_number(written);
            if (!number) return !written.empty();
            const long long stored = field.encoding == field_encoding::word ? input_.record.word(field.offset)
                                                                            : input_.record.byte(field.offset);
            return *number < 0 || *number > most || *number != stored;
        };
        const auto check_number = [&](std::string_view written, long long most) {
            if (const std::optional<long long> number = non_decimal_number(written)) {
                finding_here(finding_kind::not_decimal, written.substr(0, written.find_last_not_of(" \t") + 1)).number =
                    number;
                return true;
            }
            const bool off = number_not_as_written(written, most);
            if (off) finding_here(finding_kind::range, written).number = written_number(written);
            return off;
        };
        bool found = false;
        switch (field.reading) {
            case cfgc_reading::line_text:
            case cfgc_reading::line_menu_title:
            case cfgc_reading::line_file_name: {
                const std::string_view stored = input_.record.text(field.offset, field.width);
                if (line_value.size() > stored.size() && line_value.starts_with(stored)) {
                    audit_finding& finding = finding_here(finding_kind::cut, line_value);
                    finding.kept = std::string(stored);
                    finding.limit = stored.size();
                    found = true;
                }
                break;
            }
            case cfgc_reading::line_trigger: {
                std::size_t characters = 0;
                std::size_t kept_bytes = 0;
                for (std::size_t i = 0; i < line_value.size(); ++i) {
                    if (line_value[i] == '^' && ++i >= line_value.size()) break;
                    if (++characters == field.read_limit) kept_bytes = i + 1;
                }
                if (characters > field.read_limit) {
                    audit_finding& finding = finding_here(finding_kind::cut, line_value);
                    finding.kept = std::string(line_value.substr(0, kept_bytes));
                    finding.limit = field.read_limit;
                    found = true;
                }
                break;
            }
            case cfgc_reading::line_directory: {
                std::string_view written = line_value;
                if (written.ends_with('\\')) written.remove_suffix(1);
                const std::string_view stored = input_.record.text(field.offset, field.width);
                if (!stored.ends_with(written)) {
                    audit_finding& finding = finding_here(finding_kind::cut, line_value);
                    finding.kept = std::string(stored);
                    finding.limit = stored.size();
                    found = true;
                }
                break;
            }
            case cfgc_reading::line_port: {
                const std::string_view written = line_value.substr(0, line_value.find_last_not_of(' ') + 1);
                if (written.size() != 1 || written[0] < '1' || written[0] >= static_cast<char>('1' + field.read_limit)) {
                    finding_here(finding_kind::range, written);
                    found = true;
                }
                break;
            }
            case cfgc_reading::line_word:
                found = check_number(line_value, field_number_range(field).most);
                break;
            case cfgc_reading::nocase_byte:
            case cfgc_reading::window_general_byte:
                found = check_number(stripped(text_line_rest(after)), field_number_range(field).most);
                break;
            case cfgc_reading::exact_byte:
                found = check_number(text_line_rest(after + 1), field_number_range(field).most);
                break;
            case cfgc_reading::exact_word:
                found = check_number(text_line_rest(after + 1), field.read_limit);
                break;
            case cfgc_reading::nocase_baud: {
                std::string_view written = stripped(text_line_rest(after));
                written = written.substr(0, written.find_last_not_of(' ') + 1);  // blanks before a comment
                if (written != baud_speed(input_.record.byte(field.offset))) {
                    finding_here(finding_kind::baud, written);
                    found = true;
                }
                break;
            }
            case cfgc_reading::line_request_words: {
                std::string unknown;
                for (std::size_t at_word = 0; at_word < line_value.size();) {
                    std::size_t end = at_word;
                    while (end < line_value.size() && is_word_byte(line_value[end])) ++end;
                    const std::string_view request = line_value.substr(at_word, end - at_word);
                    if (!request.empty() && !sets_request_bit(request)) (unknown += unknown.empty() ? "" : " ") += request;
                    at_word = std::max(end, at_word + 1);
                }
                if (!unknown.empty()) {
                    finding_here(finding_kind::request_word, line_value).other = unknown;
                    found = true;
                }
                break;
            }
            default:
                break;
        }
        (void)event;
        if (is_text_reading(field.reading)) {
            const std::string_view stored = input_.record.text(field.offset, field.width);
            const file_line& line = lines_[n];
            const bool commented = std::find(input_.file.begin() + static_cast<std::ptrdiff_t>(first),
                                             input_.file.begin() + static_cast<std::ptrdiff_t>(line.end),
                                             ';') != input_.file.begin() + static_cast<std::ptrdiff_t>(line.end);
            if (!found && commented && stored.ends_with(' ') && line_value.ends_with(' ') &&
                line_value.find_first_not_of(' ') != std::string_view::npos) {
                finding_here(finding_kind::trailing_blank, line_value).kept = std::string(stored);
                found = true;
            }
            if (std::string code_page; in_utf8(stored, code_page)) {
                audit_finding& finding = finding_here(finding_kind::utf8, stored);
                finding.kept = std::move(code_page);
                finding.other = not_in_code_page(stored);
                found = true;
            }
        }
        if (!found) report_.read.push_back({n + 1, first - lines_[n].start + 1, std::string(word), &field});
    }

    static bool is_text_reading(cfgc_reading reading) {
        return reading == cfgc_reading::line_text || reading == cfgc_reading::line_trigger ||
               reading == cfgc_reading::line_directory || reading == cfgc_reading::line_menu_title ||
               reading == cfgc_reading::line_file_name;
    }

    static bool is_word_byte(char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               static_cast<unsigned char>(c) >= 0x80;
    }
    // Whether a word of IEMSI_Requests sets a bit: one of the request words,
    // in capitals, is in it.
    static bool sets_request_bit(std::string_view word) {
        return std::any_of(iemsi_request_words.begin(), iemsi_request_words.end(),
                           [&](const iemsi_request_word& request) { return word.find(request.word) != std::string_view::npos; });
    }

    // A number written in another base than decimal, which cfgc reads as a
    // decimal prefix (0x70 as 0, 1Fh as 1): its value. Forms: 0x1F, $1F,
    // &H1F and 1Fh, alone on the value.
    static std::optional<long long> non_decimal_number(std::string_view value) {
        const std::size_t start = value.find_first_not_of(" \t");
        if (start == std::string_view::npos) return std::nullopt;
        value = value.substr(start, value.find_last_not_of(" \t") + 1 - start);
        std::string_view digits;
        const auto fold_prefix = [&](std::string_view prefix) {
            if (value.size() <= prefix.size()) return false;
            for (std::size_t i = 0; i < prefix.size(); ++i)
                if (char_upper(value[i]) != prefix[i]) return false;
            digits = value.substr(prefix.size());
            return true;
        };
        if (!fold_prefix("0X") && !fold_prefix("$") && !fold_prefix("&H")) {
            if (value.size() < 2 || value[0] < '0' || value[0] > '9' || char_upper(value.back()) != 'H') return std::nullopt;
            digits = value.substr(0, value.size() - 1);
        }
        long long number = 0;
        for (const char c : digits) {
            const char upper = char_upper(c);
            const int digit = upper >= '0' && upper <= '9' ? upper - '0' : upper >= 'A' && upper <= 'F' ? upper - 'A' + 10 : -1;
            if (digit < 0) return std::nullopt;
            number = std::min(number * 16 + digit, 10'000'000'000LL);
        }
        return number;
    }

    // Whether a text is UTF-8 with at least one character past ASCII (every
    // byte from 0x80 on part of a well-formed sequence, the last one perhaps
    // cut by the field); `code_page` gets it in code page 437, a character
    // the code page lacks as "?".
    static bool in_utf8(std::string_view text, std::string& code_page) {
        bool beyond_ascii = false;
        code_page.clear();
        for (std::size_t i = 0; i < text.size();) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (byte < 0x80) {
                code_page += text[i++];
                continue;
            }
            const std::size_t length = byte >= 0xF5 ? 0 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 0;
            if (length == 0) return false;
            char32_t point = byte & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
            std::size_t k = 1;
            for (; k < length && i + k < text.size(); ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                if ((next & 0xC0) != 0x80) return false;
                point = (point << 6) | (next & 0x3F);
            }
            if (k < length) break;  // cut by the field
            beyond_ascii = true;
            code_page += code_page_byte(point);
            i += length;
        }
        return beyond_ascii;
    }
    static char code_page_byte(char32_t point) {
        for (unsigned byte = 0x80; byte <= 0xFF; ++byte)
            if (cp437_code_point(static_cast<std::uint8_t>(byte)) == point) return static_cast<char>(byte);
        return '?';
    }
    // The characters of a UTF-8 text that code page 437 lacks, as U+XXXX,
    // separated by blanks.
    static std::string not_in_code_page(std::string_view text) {
        std::string missing;
        std::string one;
        for (std::size_t i = 0; i < text.size();) {
            const auto byte = static_cast<unsigned char>(text[i]);
            const std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
            if (length > 1 && in_utf8(text.substr(i, length), one) && one == "?") {
                char32_t point = byte & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
                for (std::size_t k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
                static constexpr char hex[] = "0123456789ABCDEF";
                std::string name = "U+";
                for (int shift = point > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) name += hex[(point >> shift) & 0xF];
                (missing += missing.empty() ? "" : " ") += name;
            }
            i += length;
        }
        return missing;
    }

    // A comment ";Keyword" right at the start of a line: how cfgd writes a
    // switch that is off. Reported when the record has the switch on all the
    // same.
    void look_at_off_form(std::size_t n, std::size_t semicolon) {
        const std::string_view word = word_at(semicolon + 1, lines_[n].end);
        if (word.empty()) return;
        const std::string folded_word = folded(word);
        const field_row* field = index_.cfgd_field(folded_word);
        if (field == nullptr) field = index_.cfgc_field(folded_word);
        if (field == nullptr || field->encoding == field_encoding::text) return;
        if (field->format != value_format::toggle && !is_switch_reading(field->reading)) return;
        ++report_.candidate_lines;
        if (input_.record.byte(field->offset) == 0) return;

        const lookup_event* event = field->cfgc_keyword.empty() ? nullptr : lookup_of(field->cfgc_keyword);
        const bool default_on = field->default_number != 0 && field->reading != cfgc_reading::window_general_flag;
        if (event != nullptr && event->found && !default_on) {
            audit_finding& finding = add(finding_kind::shadowed, n, semicolon, word, field);
            describe_place(finding, *event->found, field->cfgc_keyword);
            finding.written = "off";
            return;
        }
        audit_finding& finding = add(finding_kind::not_read, n, semicolon, word, field);
        if (event != nullptr && event->found) describe_place(finding, *event->found, field->cfgc_keyword);
        finding.written = "off";
        finding.other = std::string(field->cfgc_keyword);
    }

    // The nearest keyword of a word that names none; a member of the word's
    // own numbered family is none (Schedule_J is no misspelt Schedule_A).
    std::string_view nearest_keyword(const std::string& word) {
        if (const auto it = nearest_.find(word); it != nearest_.end()) return it->second;
        std::vector<std::string_view> nearest = nearest_keywords(word);
        if (family_of(word)) {
            const std::string stem = word.substr(0, word.rfind('_') + 1);
            std::erase_if(nearest, [&](std::string_view keyword) {
                return keyword.size() == word.size() && folded(keyword).starts_with(stem);
            });
        }
        return nearest_.emplace(word, nearest.empty() ? std::string_view() : nearest.front()).first->second;
    }

    // Whether cfgc found no line for a field, which then has its built-in
    // value.
    // Whether the record holds, in the field's bytes, what `value` would
    // store there (the value read in the form cfgd writes it).
    bool holds_already(const field_row& field, std::string_view value) const {
        // A switch's keyword alone, as cfgd writes a switch that is on.
        if (value.empty() && field.format == value_format::toggle) value = "on";
        const std::span<const std::uint8_t> now = input_.record.bytes(field.offset, field.width);
        std::vector<std::uint8_t> block(input_.record.block_bytes().begin(), input_.record.block_bytes().end());
        prm_record asked{std::span<std::uint8_t>(block)};
        if (parse_field(field, value, asked)) return false;
        const std::span<const std::uint8_t> then = asked.bytes(field.offset, field.width);
        return std::equal(now.begin(), now.end(), then.begin(), then.end());
    }

    bool gets_built_in(const field_row& field) const {
        if (field.cfgc_keyword.empty()) return false;
        const lookup_event* event = lookup_of(field.cfgc_keyword);
        return event == nullptr || !event->found;
    }

    // --- the file as a whole

    // The lines past the bound, counted while the file was read: one
    // finding, at the first of them, stands for them all.
    void look_past_bound() {
        const lines_past_bound& past = input_.past_bound;
        report_.candidate_lines += past.keyword_lines;
        if (past.keyword_lines == 0) return;
        audit_finding finding;
        finding.kind = finding_kind::past_end;
        finding.level = finding_kind_level(finding.kind);
        finding.line = past.first_line;
        finding.column = past.first_column;
        finding.other_line = past.bound_line;
        finding.other_column = past.bound_column;
        finding.lines = past.keyword_lines;
        finding.last_line = past.last_line;
        report_.findings.push_back(std::move(finding));
    }

    void check_end_marker() {
        static constexpr std::string_view marker = "<ENDKESTREL>";
        const std::string_view text = input_.text.view();
        const auto found = std::search(text.begin(), text.end(), marker.begin(), marker.end(),
                                       [](char a, char b) { return char_upper(a) == b; });
        if (found != text.end()) return;
        audit_finding finding;
        finding.kind = finding_kind::end_marker;
        finding.level = finding_kind_level(finding.kind);
        report_.findings.push_back(finding);
    }

    // Why cfgc would not make the directory: the DOS error code that stops
    // it, or 0 when it would be made. cfgc's walk (make_directory_path) is
    // followed level by level with the layer's own checks of entering and of
    // making a directory (the same resolution, the same names refused, the
    // same rights), and nothing is made: a level that would be made counts
    // as made for the levels after it. A level that cannot be made because
    // the one before it is missing is stopped by what stopped that one.
    static std::uint8_t why_not_made(const std::string& path) {
        directory_mark mark;
        if (!mark.held()) return last_dos_error.code != 0 ? last_dos_error.code : code_path_not_found;
        if (const auto colon = path.find(':'); colon != std::string::npos && colon > 0) {
            if (drive_select(static_cast<std::uint8_t>(char_upper(path[colon - 1]) - 'A')) == 0) return code_invalid_drive;
            mark.note_named_drive();
        }
        directory_plan plan;
        std::uint8_t stopped = 0;  // what stops the level just looked at; 0 when it is there or would be made
        for (std::size_t at = 0; at <= path.size(); ++at) {
            if (at < path.size() && path[at] != '\\' && path[at] != '/') continue;
            const std::string prefix = path.substr(0, at);
            // The empty level before a leading backslash, and a drive alone,
            // are passed over.
            if (prefix.empty() || (prefix.size() == 2 && prefix[1] == ':')) {
                stopped = 0;
                continue;
            }
            if (dir_change_check(prefix.c_str(), plan) == 0) {
                stopped = 0;
                continue;
            }
            const std::uint8_t code = dir_make_check(prefix.c_str(), plan);
            stopped = code == code_path_not_found && stopped != 0 ? stopped : code;
        }
        return stopped;
    }

    // What cfgc's test of a directory (directory_exists) would find: 0 when
    // it enters it, 3 when it is missing, else why it could not look.
    static std::uint8_t enter_code(const std::string& path) {
        directory_mark mark;
        if (!mark.held()) return last_dos_error.code != 0 ? last_dos_error.code : code_path_not_found;
        if (path.size() >= 2 && path[1] == ':') {
            // A drive that is not mapped: the change names no directory.
            if (drive_select(static_cast<std::uint8_t>(char_upper(path[0]) - 'A')) == 0) return code_path_not_found;
            mark.note_named_drive();
            if (path.size() == 2) return 0;
        }
        return dir_change_check(path.c_str(), directory_plan{});
    }

    void check_directories() {
        for (std::size_t i = 0; i < directory_fields.size(); ++i) {
            const field_row& row = directory_fields[i];
            const std::string path(input_.record.text(row.offset, row.make_limit));
            if (path.empty()) continue;
            const std::uint8_t looked = enter_code(path);
            if (looked == 0) continue;
            audit_finding finding;
            finding.kind = finding_kind::dir;
            finding.path = path;
            // A directory that cannot be looked at (other than missing) is
            // said as such: cfgc would try to make it, and what it met first.
            finding.unseen = looked != code_path_not_found;
            finding.dos_code = finding.unseen ? looked : why_not_made(path);
            finding.level = finding.unseen || finding.dos_code != 0 ? finding_level::error : finding_level::note;
            finding.field = index_.cfgd_field(folded(row.cfgd_keyword));
            if (const lookup_event* event = row.cfgc_keyword.empty() ? nullptr : lookup_of(row.cfgc_keyword);
                event != nullptr && event->found) {
                const std::size_t position = file_position(*event->found);
                finding.line = line_of(position) + 1;
                finding.column = column_of(position);
                finding.word = std::string(word_at(position, lines_[finding.line - 1].end));
            }
            report_.findings.push_back(std::move(finding));
        }
    }

    const audit_input& input_;
    const keyword_index& index_;
    std::vector<file_line> lines_;
    // Places in the load area (under 65534) and in the control text, or
    // no_place; 16 bits each, for files of tens of thousands of bytes.
    static constexpr std::uint16_t no_place = 0xFFFF;
    std::vector<std::uint16_t> area_of_file_;
    std::vector<std::uint16_t> text_of_area_;
    std::unordered_map<std::string, const lookup_event*> first_lookup_;
    std::unordered_map<std::size_t, const lookup_event*> found_at_;
    std::unordered_map<std::string, std::string_view> nearest_;
    std::size_t cut_line_ = static_cast<std::size_t>(-1);  // the line the bound cuts; none when it cuts none
    audit_report report_;
};

}  // namespace

std::string_view finding_kind_name(finding_kind kind) {
    switch (kind) {
        case finding_kind::unknown: return "unknown";
        case finding_kind::not_read: return "not-read";
        case finding_kind::other_name: return "other-name";
        case finding_kind::shadowed: return "shadowed";
        case finding_kind::hidden: return "hidden";
        case finding_kind::first_line: return "first-line";
        case finding_kind::past_end: return "past-end";
        case finding_kind::lone_cr: return "lone-cr";
        case finding_kind::range: return "range";
        case finding_kind::baud: return "baud";
        case finding_kind::cut: return "cut";
        case finding_kind::end_marker: return "end-marker";
        case finding_kind::dir: return "dir";
        case finding_kind::trailing_blank: return "trailing-blank";
        case finding_kind::not_decimal: return "not-decimal";
        case finding_kind::request_word: return "request-word";
        case finding_kind::utf8: return "utf-8";
        case finding_kind::switch_value: return "switch-value";
        case finding_kind::bound: return "bound";
    }
    return "?";
}

std::string_view finding_kind_summary(finding_kind kind) {
    switch (kind) {
        case finding_kind::unknown: return "No program knows the keyword";
        case finding_kind::not_read: return "cfgc does not read the keyword, or cannot set what the line asks";
        case finding_kind::other_name: return "cfgc reads the setting under another keyword";
        case finding_kind::shadowed: return "cfgc finds the keyword earlier in the file";
        case finding_kind::hidden: return "A blank or tab before the keyword, or a tab after it, hides the line";
        case finding_kind::first_line: return "cfgc never reads the first line";
        case finding_kind::past_end: return "The line lies beyond the bytes cfgc reads";
        case finding_kind::lone_cr: return "A CR without LF before the line makes cfgc drop it";
        case finding_kind::range: return "A number the field does not hold as written";
        case finding_kind::baud: return "No speed of the table, or not the speed written";
        case finding_kind::cut: return "A text longer than its field is cut";
        case finding_kind::end_marker: return "No <EndKestrel> macro in the file";
        case finding_kind::dir: return "A directory that does not exist";
        case finding_kind::trailing_blank: return "Blanks before a comment stay at the end of the text";
        case finding_kind::not_decimal: return "A number not in decimal is read as its decimal digits";
        case finding_kind::request_word: return "A word of IEMSI_Requests that sets no request";
        case finding_kind::utf8: return "Text in UTF-8, which Kestrel shows in code page 437";
        case finding_kind::switch_value: return "A switch takes no value: cfgc drops it";
        case finding_kind::bound: return "The bound of the bytes cfgc reads cuts the line";
    }
    return "?";
}

finding_level finding_kind_level(finding_kind kind) {
    switch (kind) {
        case finding_kind::range:
        case finding_kind::baud:
        case finding_kind::cut:
        case finding_kind::trailing_blank:
        case finding_kind::not_decimal:
        case finding_kind::request_word:
        case finding_kind::utf8:
        case finding_kind::bound:
            return finding_level::warning;
        // The missing end marker loses no line: cfgc warns of it, and
        // reads every line as it would with the marker.
        case finding_kind::end_marker:
        case finding_kind::dir:
            return finding_level::note;
        default:
            return finding_level::error;
    }
}

std::string_view finding_level_name(finding_level level) {
    switch (level) {
        case finding_level::note: return "note";
        case finding_level::warning: return "warning";
        case finding_level::error: return "error";
    }
    return "?";
}

std::optional<finding_level> finding_level_named(std::string_view name) {
    for (const finding_level level : {finding_level::note, finding_level::warning, finding_level::error})
        if (finding_level_name(level) == name) return level;
    return std::nullopt;
}

std::size_t audit_report::lines_not_read_as_written() const {
    std::vector<std::size_t> lines;
    std::size_t more_past_end = 0;  // the lines a past-end finding stands for besides its own
    for (const audit_finding& finding : findings) {
        if (finding.line == 0 || finding.level == finding_level::note || finding.kind == finding_kind::dir ||
            finding.kind == finding_kind::end_marker)
            continue;
        lines.push_back(finding.line);
        if (finding.kind == finding_kind::past_end) more_past_end += finding.lines - 1;
    }
    std::sort(lines.begin(), lines.end());
    return static_cast<std::size_t>(std::unique(lines.begin(), lines.end()) - lines.begin()) + more_past_end;
}

audit_report audit_control_file(const control_text& text, const prm_record& record, const control_read_trace& trace,
                                bool check_directories) {
    const audit_input input{trace.file, trace.read, trace.read_from, trace.past_bound, text,
                            trace.origin, record, trace.lookups.events(), check_directories};
    return auditor(input).run();
}

std::size_t count_unread_lines(const control_text& text, const prm_record& record, const control_read_trace& trace) {
    return audit_control_file(text, record, trace, false).lines_not_read_as_written();
}
