// cfgi show: every field of a record by name, in the sections and the
// order of the control file cfgd writes, with the value cfgd writes for
// it, marked where it is not the built-in value.
#include "inspector/argument_kinds.h"
#include "inspector/commands.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "inspector/ctl_listing.h"
#include "inspector/display_text.h"
#include "inspector/exit_status.h"
#include "inspector/field_json.h"
#include "inspector/field_values.h"
#include "inspector/hex_runs.h"
#include "inspector/output_style.h"
#include "inspector/record_areas.h"
#include "inspector/record_source.h"
#include "disassembler/control_file_writer.h"

namespace {

// Without a FILE argument the record is KES.PRM; `unnamed` is the kind passed to
// load_record_source, and add_kind_option sets it.
struct show_options {
    std::string file = "KES.PRM";
    bool json = false;
    bool all = false;
    bool ctl = false;
    file_kind unnamed = file_kind::record;
};

// Titles of the two sections that show adds itself, after cfgd's own sections.
constexpr std::string_view cfgc_only_title = "Read by cfgc only (cfgd writes no line)";
constexpr std::string_view areas_title = "Areas without a keyword";

// One row of the listing; `field` is null for a line of cfgd's listing that has no field row, and
// such a row is treated as non-text.
struct shown_field {
    const field_row* field;
    std::string keyword;
    std::string value;    // as cfgd writes it
    std::string builtin;  // the same for the record cfgc makes from an empty control file
    // The comparison is on the written texts, not on the bytes, so two byte patterns that cfgd
    // writes alike count as the same value.
    bool differs() const { return value != builtin; }
};

struct shown_section {
    std::string title;
    std::vector<shown_field> fields;
};

// The fields in cfgd's sections and order, then those only cfgc reads.
std::vector<shown_section> shown_sections(const prm_record& record, const prm_record& builtin) {
    // The value cfgd writes for each keyword of the record. An assignment into the map would keep
    // the last of any repeated keyword.
    std::map<std::string, std::string> written;  // cfgd's keywords are unique
    for (const listed_section& section : list_control_file(record))
        for (const listed_line& line : section.lines) written[line.keyword] = line.value;

    // The built-in record gives the order: its baud code has a speed, so
    // cfgd writes every line for it (for a record without one, cfgd writes
    // no Baud line, and the field's value says why).
    std::vector<shown_section> sections;
    // The built-in record's listing decides the sections and the order and set of lines; the
    // record's own values are then looked up by keyword.
    for (const listed_section& section : list_control_file(builtin)) {
        shown_section shown{section.title, {}};
        for (const listed_line& line : section.lines) {
            const auto found = written.find(line.keyword);
            // The record's value is the text cfgd writes for the keyword. When cfgd wrote no such
            // line for the record (for example Baud with a code that has no speed), it is the
            // field's shown_value. A line with no field gets an empty text.
            std::string value = found != written.end() ? found->second
                                : line.field != nullptr ? shown_value(*line.field, record)
                                                        : std::string();
            shown.fields.push_back({line.field, line.keyword, std::move(value), line.value});
        }
        sections.push_back(std::move(shown));
    }
    // Every catalogue field without a cfgd keyword goes here, labelled by field_label, with both
    // values from shown_value.
    shown_section cfgc_only{std::string(cfgc_only_title), {}};
    for (const field_row& field : field_catalogue())
        if (field.cfgd_keyword.empty())
            cfgc_only.fields.push_back({&field, field_label(field), shown_value(field, record), shown_value(field, builtin)});
    sections.push_back(std::move(cfgc_only));
    return sections;
}

std::span<const std::uint8_t> area_bytes(const prm_record& record, const record_area& area) {
    // The range is inclusive at both ends, so an area with first 10 and last 17 gives 8 bytes.
    return record.bytes(area.first, std::size_t{area.last} - area.first + 1);
}

bool area_differs(const prm_record& record, const prm_record& builtin, const record_area& area) {
    const auto ours = area_bytes(record, area), builtins = area_bytes(builtin, area);
    // The four-iterator std::equal also compares the lengths of the two spans.
    return !std::equal(ours.begin(), ours.end(), builtins.begin(), builtins.end());
}

bool is_text(const shown_field& field) { return field.field != nullptr && field.field->encoding == field_encoding::text; }

// The keyword column: as wide as cfgd's longest keyword, or the section's.
std::size_t keyword_width(const shown_section& section) {
    // Starting from the longest cfgd keyword of the whole catalogue gives every cfgd section the
    // same value column; a section with a longer label widens only its own.
    std::size_t width = 0;
    for (const field_row& field : field_catalogue()) width = std::max(width, field.cfgd_keyword.size());
    for (const shown_field& field : section.fields) width = std::max(width, field.keyword.size());
    return width;
}

void print_text(const show_options& options, const std::vector<shown_section>& sections, const prm_record& record,
                const prm_record& builtin, const output_style& style) {
    std::size_t count = 0, differing = 0;
    bool first = true;
    for (const shown_section& section : sections) {
        // Sections are separated by one blank line, with none before the first.
        if (!first) std::cout << '\n';
        first = false;
        std::cout << style.paint(section.title, tint::bold) << '\n';
        const std::size_t width = keyword_width(section);
        for (const shown_field& field : section.fields) {
            ++count;
            const bool differs = field.differs();
            if (differs) ++differing;
            // Both prefixes are four columns wide ("  * " or four spaces), so the keywords line up
            // whether or not a row is marked.
            std::string line = differs ? "  " + style.paint("*", tint::yellow) + " " : "    ";
            line += field.keyword;
            // An empty value that matches the built-in leaves the keyword alone on its line, with
            // no padding after it.
            if (!field.value.empty() || differs) {
                // Pads the keyword to the column, then adds one space and the value. Example: with
                // a width of 12, the keyword Baud gets 8 spaces.
                line += std::string(width > field.keyword.size() ? width - field.keyword.size() : 0, ' ');
                line += ' ' + terminal_text(field.value);
            }
            if (differs) {
                // A text field's built-in value is quoted so that an empty or space-filled text is
                // still visible; other values are shown bare.
                const std::string builtin_value =
                    is_text(field) ? "\"" + terminal_text(field.builtin) + "\"" : terminal_text(field.builtin);
                line += "  " + style.paint("(built-in: " + builtin_value + ")", tint::dim);
            }
            std::cout << line << '\n';
        }
    }
    if (options.all) {
        // Each area's hex lines are numbered from the area's first offset, so they show positions
        // within the record.
        std::cout << '\n' << style.paint(std::string(areas_title) + " (hex; \"8 x 00\" is 8 bytes 00)", tint::bold) << '\n';
        for (const record_area& area : areas_without_keyword()) {
            const bool differs = area_differs(record, builtin, area);
            std::cout << (differs ? "  " + style.paint("*", tint::yellow) + " " : "    ") << "bytes " << area.first
                      << ".." << area.last << ": " << area.name << '\n';
            for (const std::string& line : hex_lines(area_bytes(record, area), area.first))
                std::cout << "      " << line << '\n';
        }
    }
    // The count covers every row of every section, the cfgc-only ones included.
    std::cout << '\n'
              << differing << " of " << count << " fields differ from the built-in defaults"
              << (differing > 0 ? " (marked *)" : "") << ".\n";
}

void print_json(const show_options& options, const record_source& source, const std::vector<shown_section>& sections,
                const prm_record& record, const prm_record& builtin) {
    // The kind tells whether the input was a parameter record or a control file that was assembled
    // into one.
    nlohmann::json out{{"file", options.file},
                       {"kind", source.from_control_file() ? "control file" : "parameter record"}};
    nlohmann::json list = nlohmann::json::array();
    std::size_t count = 0, differing = 0;
    for (const shown_section& section : sections) {
        nlohmann::json fields = nlohmann::json::array();
        for (const shown_field& field : section.fields) {
            ++count;
            if (field.differs()) ++differing;
            // Rows with a field use field_json for the record. Rows without one get the same keys,
            // with null offset and width and the listed text converted to UTF-8.
            nlohmann::json item = field.field != nullptr ? field_json(*field.field, record)
                                                         : nlohmann::json{{"keyword", field.keyword},
                                                                          {"offset", nullptr},
                                                                          {"width", nullptr},
                                                                          {"value", utf8_text(field.value)}};
            // The built-in value is computed the same way as "value", from the field when there is
            // one or from the listed text otherwise.
            item["default"] = field.field != nullptr ? field_json_value(*field.field, builtin)
                                                     : nlohmann::json(utf8_text(field.builtin));
            // This uses the same text comparison as the listing, so "differing" matches the count
            // the text output gives.
            item["differs"] = field.differs();
            fields.push_back(std::move(item));
        }
        list.push_back({{"title", section.title}, {"fields", std::move(fields)}});
    }
    out["sections"] = std::move(list);
    out["fields"] = count;
    out["differing"] = differing;
    if (options.all) {
        nlohmann::json areas = nlohmann::json::array();
        for (const record_area& area : areas_without_keyword())
            areas.push_back({{"first", area.first},
                             {"last", area.last},
                             {"area", area.name},
                             {"bytes", hex_string(area_bytes(record, area))},
                             {"differs", area_differs(record, builtin, area)}});
        // Present only with --all, so without it the object has no "areas" key at all.
        out["areas"] = std::move(areas);
    }
    print_json_document(std::move(out));
}

int run_show(const show_options& options, const output_style& style) {
    std::string why;
    // A file that cannot be loaded gives a message and exit_trouble before anything is printed on
    // standard output.
    auto source = load_record_source(options.file, why, options.unnamed);
    if (!source) {
        std::cerr << "cfgi show: " << why << '\n';
        return exit_trouble;
    }
    if (options.ctl) {
        // The control file is written with write, not as formatted text, so its bytes (CR LF line
        // ends included) reach standard output unchanged; no defaults are assembled on this path.
        const std::string control_file = control_file_bytes(source->record());
        std::cout.write(control_file.data(), static_cast<std::streamsize>(control_file.size()));
        std::cout.flush();
        return exit_clean;
    }
    // The built-in directories are the current folder's; without a DOS name
    // for it they stay empty, and the listing says why.
    if (const std::string unnamed = current_folder_unnamed(); !unnamed.empty())
        std::cerr << "cfgi show: the current folder has no DOS name (" << unnamed
                  << "): the built-in directories are taken as empty\n";
    // Assembling the defaults depends on the current folder, which is why the warning about its
    // DOS name is printed first.
    record_source defaults = assemble_defaults();
    // Both records are taken from `source` and `defaults`, which stay alive until the listing is
    // printed.
    const prm_record record = source->record();
    const prm_record builtin = defaults.record();
    const std::vector<shown_section> sections = shown_sections(record, builtin);
    if (options.json)
        print_json(options, *source, sections, record, builtin);
    else
        print_text(options, sections, record, builtin, style);
    return exit_clean;
}

}  // namespace

void add_show_command(CLI::App& app, cfgi_run& run) {
    auto options = std::make_shared<show_options>();
    CLI::App* command = app.add_subcommand(
        "show", "List every field of a record by name, in the sections and the order of the control file cfgd "
                "writes, with the value cfgd writes for it; '*' marks a value that is not the built-in default.");
    command->add_option("FILE", options->file, record_file_help)->type_name(record_argument);
    add_kind_option(*command, options->unnamed);
    // The two flag handles are kept only so that --ctl can exclude them.
    CLI::Option* all = command->add_flag("--all", options->all, "also list the areas of the record that no keyword names, in hex");
    CLI::Option* json = command->add_flag("--json", options->json, "print the listing as one JSON object");
    // --ctl prints nothing but the control file, so CLI11 rejects it when combined with --all or
    // --json.
    command->add_flag("--ctl", options->ctl,
                      "print the control file cfgd would write for the record, byte for byte (CR LF line ends), "
                      "without its question and without writing a file: cfgi show --ctl > BACKUP.CTL")
        ->excludes(all)
        ->excludes(json);
    command->footer(
        "Exit status: 0 when the record is listed, 2 when the file cannot be read or is no record, or standard "
        "output cannot be written.\n"
        "Nothing is written. The built-in defaults are what cfgc makes of an empty control file in the current "
        "folder. Control characters are shown as escapes (\\e, \\r, \\x01, a backslash as \\\\), DOS code page "
        "characters as UTF-8.");
    command->callback([options, &run] { run.status = run_show(*options, run.style()); });
}
