// cfgi check: what cfgc does with every line of a control file.
#include "inspector/commands.h"

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "audit/control_audit.h"
#include "inspector/argument_kinds.h"
#include "inspector/display_text.h"
#include "inspector/exit_status.h"
#include "inspector/field_values.h"
#include "inspector/output_style.h"
#include "inspector/record_source.h"
#include "record/field_codec.h"
#include "record/keyword_lookup.h"
#include "record/prm_image.h"
#include "record/options_block.h"
#include "record/window_record.h"
#include "support/dos.h"

namespace {

struct check_options {
    std::string file = "KES.CTL";
    bool json = false;
    bool verbose = false;
};

std::string window_name(std::uint16_t window) {
    if (window == window_fon) return "Fon";
    if (window == window_dial) return "Dial";
    return "general";
}

// The keyword of record 0 that a Fon or Dial field without a keyword of its
// own follows.
std::string_view general_keyword(const field_row& field) {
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
    std::string value = field.format == value_format::toggle && written.empty() ? "on" : written;
    std::vector<std::uint8_t> scratch(prm_size, 0);
    prm_record record{std::span<std::uint8_t>(scratch)};
    if (value.empty() || parse_field(field, value, record)) value = "VALUE";
    std::string assignment = std::string(companion_name(field)) + "=" + value;
    if (assignment.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-=.,:/+") !=
        std::string::npos) {
        std::string quoted = "'";
        for (const char c : assignment) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        assignment = quoted + "'";
    }
    return "cfgi set KES.PRM " + assignment;
}

std::string message_of(const audit_finding& finding, const prm_record& record) {
    const field_row* field = finding.field;
    const std::string& word = finding.word;
    const std::string stored = field != nullptr ? field_value(*field, record, true) : std::string();
    const std::string keyword = field != nullptr && !field->cfgc_keyword.empty() ? std::string(field->cfgc_keyword) : word;
    switch (finding.kind) {
        case finding_kind::unknown:
            return "no program knows " + word + (finding.other.empty() ? "" : "; did you mean " + finding.other + "?");
        case finding_kind::not_read:
            if (field != nullptr && is_window_field(*field) && field->cfgc_keyword.empty())
                return "cfgc does not read " + word + "; the " + window_name(window_place_of(field->offset).window) + " window takes " +
                       std::string(general_keyword(*field)) + "'s setting (" + stored + "); " +
                       how_to_set(*field, finding.written) + " sets it";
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
        case finding_kind::other_name:
            return "cfgc reads this setting as " + finding.other + ", not as " + word + "; this line is not read";
        case finding_kind::shadowed:
            if (finding.written == "off")
                return word + " is on all the same: cfgc finds " + keyword + " " + where(finding);
            return "cfgc takes " + keyword + " from " + where(finding) + ", not from this line";
        case finding_kind::hidden:
            if (finding.column > 1)
                return std::string("the line begins with a ") + (finding.written == "\t" ? "tab" : "blank") +
                       ", so cfgc does not find " + word + " here";
            if (finding.written == "\t") return "a tab follows " + word + "; cfgc finds it only with a blank after it";
            return "cfgc does not find " + word + " here";
        case finding_kind::first_line:
            return "cfgc never reads " + word + " on the first line; put a comment line first";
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
            if (field != nullptr && field->reading == cfgc_reading::line_port)
                return "Port takes 1 to " + std::to_string(field->read_limit) +
                       " (only the first character counts); KES.PRM gets " + stored;
            if (field != nullptr && field->reading == cfgc_reading::exact_word)
                return word + " takes at most " + std::to_string(field->read_limit) + "; KES.PRM gets " + stored;
            const std::string written = "\"" + finding.written + "\"";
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
        case finding_kind::baud: {
            const std::string speed = field != nullptr ? field_value(*field, record) : std::string();
            if (finding.written.find(speed) != std::string::npos)
                return "\"" + finding.written + "\" is no speed of the table; cfgc takes " + speed + " from it";
            return "no speed of the table in \"" + finding.written + "\"; KES.PRM keeps " + speed;
        }
        case finding_kind::cut:
            if (field != nullptr && field->reading == cfgc_reading::line_trigger)
                return "caret translation keeps " + std::to_string(field->read_limit) + " characters: \"" +
                       finding.kept + "\"";
            if (field != nullptr && field->reading == cfgc_reading::line_directory)
                return "the path is cut at " + std::to_string(field->read_limit) + " characters: KES.PRM gets \"" +
                       finding.kept + "\"";
            return "cut to the field's " + std::to_string(finding.limit) + " characters: KES.PRM gets \"" +
                   finding.kept + "\"";
        case finding_kind::end_marker:
            return "No <EndKestrel> MACRO found: cfgc warns that this .CTL file is in error";
        case finding_kind::dir:
            if (finding.unseen)
                return finding.path + " cannot be looked at: " +
                       std::string(dos_error_text_of(finding.dos_code) ? dos_error_text_of(finding.dos_code) : "");
            if (finding.dos_code == 0) return finding.path + " does not exist; cfgc creates it";
            return finding.path + " does not exist and cannot be created: " +
                   std::string(dos_error_text_of(finding.dos_code) ? dos_error_text_of(finding.dos_code) : "");
    }
    return {};
}

std::string read_message(const audit_read& read, const prm_record& record) {
    if (read.field == nullptr) return read.word + " is read";
    return read.word + " is read into " + std::string(read.field->name()) + " at offset " +
           std::to_string(read.field->offset) + ": " + field_value(*read.field, record, true);
}

int run_check(const check_options& options, const output_style& style) {
    std::string why;
    std::optional<record_source> source = assemble_control_file(options.file, why, true);
    if (!source) {
        std::cerr << "cfgi check: " << why << '\n';
        return exit_trouble;
    }
    const prm_record record = source->record();
    const audit_report report = audit_control_file(*source->text, record, source->trace);

    if (options.json) {
        nlohmann::json findings = nlohmann::json::array();
        const auto entry = [&](std::size_t line, std::size_t column, std::string_view kind, const std::string& message) {
            nlohmann::json item{{"file", options.file}, {"kind", kind}, {"message", message}};
            item["line"] = line == 0 ? nlohmann::json(nullptr) : nlohmann::json(line);
            item["column"] = line == 0 ? nlohmann::json(nullptr) : nlohmann::json(column);
            findings.push_back(item);
        };
        for (const audit_finding& finding : report.findings)
            entry(finding.line, finding.column, finding_kind_name(finding.kind), utf8_text(message_of(finding, record)));
        if (options.verbose)
            for (const audit_read& read : report.read) entry(read.line, read.column, "read", utf8_text(read_message(read, record)));
        std::cout << findings.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        return report.findings.empty() ? exit_clean : exit_findings;
    }

    // The file's name and every message, which quote the file's own bytes,
    // are shown escaped, the code page characters as UTF-8: nothing in them
    // acts on a terminal or ends a line.
    const std::string shown_file = escaped_bytes(options.file);
    const auto place = [&](std::size_t line, std::size_t column) {
        std::string text = shown_file + ":";
        if (line != 0) text += std::to_string(line) + ":" + std::to_string(column) + ":";
        return style.paint(text, tint::bold);
    };
    // Findings and read lines in line order, gathered and written at once.
    std::string lines;
    lines.reserve(100 * (report.findings.size() + (options.verbose ? report.read.size() : 0)));
    const std::string note_label = style.paint("note:", tint::cyan);
    const std::string read_label = style.paint("[read]", tint::dim);
    const std::string warning_label = style.paint("warning:", tint::magenta);
    std::size_t next_read = 0;
    const auto print_read_up_to = [&](std::size_t line) {
        if (!options.verbose) return;
        for (; next_read < report.read.size() && (line == 0 || report.read[next_read].line <= line); ++next_read) {
            const audit_read& read = report.read[next_read];
            for (const std::string& piece :
                 {place(read.line, read.column), note_label, terminal_text(read_message(read, record)), read_label})
                (lines += piece) += ' ';
            lines.back() = '\n';
        }
    };
    for (const audit_finding& finding : report.findings) {
        print_read_up_to(finding.line == 0 ? 0 : finding.line);
        for (const std::string& piece :
             {place(finding.line, finding.column), warning_label, terminal_text(message_of(finding, record)),
              style.paint("[" + std::string(finding_kind_name(finding.kind)) + "]", tint::dim)})
            (lines += piece) += ' ';
        lines.back() = '\n';
    }
    print_read_up_to(0);
    std::cout << lines;

    std::ostringstream summary;
    summary << shown_file << ": " << report.candidate_lines << (report.candidate_lines == 1 ? " line" : " lines")
            << " looked at, ";
    if (report.findings.empty())
        summary << "every one read as written";
    else
        summary << report.findings.size() << (report.findings.size() == 1 ? " finding" : " findings") << ", "
                << report.lines_not_read_as_written() << " not read as written";
    std::cout << summary.str() << '\n';
    return report.findings.empty() ? exit_clean : exit_findings;
}

}  // namespace

void add_check_command(CLI::App& app, cfgi_run& run) {
    auto options = std::make_shared<check_options>();
    CLI::App* command = app.add_subcommand(
        "check", "Tell, for every line of a control file, what cfgc does with it: which lines it ignores and why, "
                 "which it reads otherwise than written, and which directories it would create.");
    command->add_option("FILE", options->file, "the control file, whatever its name (default KES.CTL in the current folder); - reads standard input")
        ->type_name(control_file_argument);
    command->add_flag("--json", options->json, "print the findings as one JSON array");
    command->add_flag("--verbose,-v", options->verbose, "also list every line that is read, with its field and value");
    command->footer(
        "Exit status: 0 when nothing is found, 1 when something is, 2 when the file cannot be read or standard "
        "output cannot be written.\n"
        "Control bytes of the file and its name are shown escaped (\\e, \\r, a backslash as \\\\), except in JSON; "
        "the file's code page characters as UTF-8, in JSON too.\n"
        "Nothing is written: the file is assembled in memory with cfgc's own code.");
    command->callback([options, &run] { run.status = run_check(*options, run.style()); });
}
