// cfgi diff: the fields in which two records differ, by name, with both
// values in the form cfgd writes them.
#include "inspector/argument_kinds.h"
#include "inspector/commands.h"

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "inspector/display_text.h"
#include "inspector/exit_status.h"
#include "inspector/field_changes.h"
#include "inspector/field_json.h"
#include "inspector/field_values.h"
#include "inspector/host_file.h"
#include "inspector/output_style.h"
#include "inspector/record_areas.h"
#include "inspector/record_source.h"
#include "record/prm_image.h"

namespace {

struct diff_options {
    std::string a;
    std::string b;
    bool json = false;
    bool all = false;
    file_kind unnamed = file_kind::record;
};

// The differing bytes of one area: from the first to the last of them.
struct byte_change {
    std::uint32_t first;
    std::uint32_t last;
    std::uint32_t count;           // the bytes that differ between the two
    const field_row* field;  // the field the bytes lie in, when one does
    const prm_map_row* row;        // else the row of the record map
};

std::vector<field_change> changed_fields(const prm_record& a, const prm_record& b) {
    std::vector<field_change> changes;
    for (const field_row& field : field_catalogue()) {
        std::string value_a = shown_value(field, a);
        std::string value_b = shown_value(field, b);
        if (value_a != value_b) changes.push_back({&field, std::move(value_a), std::move(value_b)});
    }
    return changes;
}

// The bytes that differ and that no changed field accounts for, one range
// for each row of the record map (areas without a keyword) or field (bytes
// that cfgd's form does not show: a switch holding 2 instead of 1, bytes
// behind a text's end).
std::vector<byte_change> changed_bytes(const prm_record& a, const prm_record& b, const std::vector<field_change>& fields) {
    std::set<const field_row*> told;
    for (const field_change& change : fields) told.insert(change.field);
    std::vector<byte_change> changes;
    for (std::uint32_t at = 0; at < prm_size; ++at) {
        if (a.byte(at) == b.byte(at)) continue;
        const field_row* field = field_at(static_cast<std::uint16_t>(at));
        if (field != nullptr && told.contains(field)) continue;
        const prm_map_row* row = field == nullptr ? prm_map_row_of(at) : nullptr;
        if (!changes.empty() && changes.back().field == field && changes.back().row == row) {
            changes.back().last = at;
            ++changes.back().count;
            continue;
        }
        changes.push_back({at, at, 1, field, row});
    }
    return changes;
}

std::string place_of(const byte_change& change) {
    if (change.field != nullptr) return "inside " + field_label(*change.field) + ", whose value reads the same";
    return change.row != nullptr ? std::string(change.row->contents) : std::string();
}

int run_diff(const diff_options& options, const output_style& style) {
    std::string why;
    if (options.a == standard_input_name && options.b == standard_input_name) {
        std::cerr << "cfgi diff: A and B cannot both be standard input (-)\n";
        return exit_trouble;
    }
    auto a = load_record_source(options.a, why, options.unnamed);
    if (!a) {
        std::cerr << "cfgi diff: " << why << '\n';
        return exit_trouble;
    }
    auto b = load_record_source(options.b, why, options.unnamed);
    if (!b) {
        std::cerr << "cfgi diff: " << why << '\n';
        return exit_trouble;
    }
    const prm_record record_a = a->record();
    const prm_record record_b = b->record();
    const std::vector<field_change> fields = changed_fields(record_a, record_b);
    // The records are equal only when every byte is: bytes no field shows
    // differently count as much as the fields.
    const std::vector<byte_change> bytes = changed_bytes(record_a, record_b, fields);
    std::size_t outside = 0;
    for (const byte_change& change : bytes) outside += change.count;
    const bool equal = fields.empty() && bytes.empty();

    if (options.json) {
        nlohmann::json out{{"a", options.a}, {"b", options.b}, {"equal", equal}, {"bytes_outside_fields", outside}};
        nlohmann::json list = nlohmann::json::array();
        for (const field_change& change : fields)
        {
            // A's value to B's, as set and apply give a change: previous, then value.
            nlohmann::json item = field_json(*change.field, record_b);
            item["previous"] = field_json_value(*change.field, record_a);
            list.push_back(std::move(item));
        }
        out["fields"] = std::move(list);
        if (options.all) {
            nlohmann::json areas = nlohmann::json::array();
            for (const byte_change& change : bytes)
                areas.push_back({{"first", change.first},
                                 {"last", change.last},
                                 {"bytes", change.count},
                                 {"area", place_of(change)}});
            out["areas"] = std::move(areas);
        }
        print_json_document(std::move(out));
        return equal ? exit_clean : exit_findings;
    }

    for (const field_change& change : fields) std::cout << change_line(field_label(*change.field), change, style) << '\n';
    if (options.all) {
        for (const byte_change& change : bytes)
            std::cout << "bytes " << change.first << ".." << change.last << " (" << place_of(change)
                      << "): " << change.count << (change.count == 1 ? " byte differs" : " bytes differ") << '\n';
    } else if (outside > 0) {
        std::cout << outside << (outside == 1 ? " byte differs" : " bytes differ")
                  << (fields.empty() ? " where no field reads differently" : " outside the fields shown")
                  << " (--all lists them)\n";
    }
    return equal ? exit_clean : exit_findings;
}

}  // namespace

void add_diff_command(CLI::App& app, cfgi_run& run) {
    auto options = std::make_shared<diff_options>();
    CLI::App* command = app.add_subcommand(
        "diff", "Name the fields in which two records differ, with both values as cfgd writes them "
                "(Baud: 2400 -> 19200).");
    command->add_option("A", options->a, "the first record: a parameter record, or a control file (name ending in .CTL) "
                                         "assembled in memory as cfgc would; - reads standard input (for A or B, "
                                         "not both)")
        ->type_name(record_argument)
        ->required();
    command->add_option("B", options->b, "the second record, the same way")->type_name(record_argument)->required();
    add_kind_option(*command, options->unnamed);
    command->add_flag("--all", options->all,
                      "also compare the areas that no keyword names, and bytes that cfgd's form does not show, "
                      "by byte range");
    command->add_flag("--json", options->json, "print the differences as one JSON object");
    command->footer(
        "Exit status: 0 when the records are equal byte for byte, 1 when they differ (also only in bytes that no "
        "field shows differently: their count is said), 2 when a file cannot be read or is no record, or standard "
        "output cannot be written.\nNothing is written.");
    command->callback([options, &run] { run.status = run_diff(*options, run.style()); });
}
