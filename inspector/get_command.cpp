// cfgi get: the values of fields named by their keywords, each in the form
// cfgd writes it, one line each.
#include "inspector/argument_kinds.h"
#include "inspector/commands.h"

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "inspector/control_apply.h"
#include "inspector/display_text.h"
#include "inspector/exit_status.h"
#include "inspector/field_json.h"
#include "inspector/output_style.h"
#include "inspector/record_source.h"
#include "record/field_codec.h"
#include "record/keyword_lookup.h"

namespace {

// unnamed is the kind assumed when the file does not make its kind plain; add_kind_option sets it,
// and load_record_source receives it.
struct get_options {
    std::string file = "KES.PRM";
    std::vector<std::string> keywords;
    bool json = false;
    file_kind unnamed = file_kind::record;
};

int run_get(const get_options& options, const output_style& style) {
    std::vector<const field_row*> fields;
    bool unknown = false;
    // Every keyword is looked up before the file is opened, so one run names all unknown keywords.
    // A null is pushed for each, but the return below comes first.
    for (const std::string& keyword : options.keywords) {
        const field_row* field = field_named(keyword);
        if (field == nullptr) {
            std::cerr << "cfgi get: " << unknown_keyword_message(keyword) << '\n';
            unknown = true;
        }
        fields.push_back(field);
    }
    // An unknown keyword stops the command before any file is read.
    if (unknown) return exit_trouble;
    std::string why;
    auto source = load_record_source(options.file, why, options.unnamed);
    if (!source) {
        std::cerr << "cfgi get: " << why << '\n';
        return exit_trouble;
    }
    const prm_record record = source->record();
    if (options.json) {
        nlohmann::json list = nlohmann::json::array();
        // Fields come in the order they were named, and a keyword named twice appears twice.
        for (const field_row* field : fields) list.push_back(field_json(*field, record));
        print_json_document({{"file", options.file}, {"fields", std::move(list)}});
        return exit_clean;
    }
    for (const field_row* field : fields) {
        const field_text value = format_field(*field, record);
        // A baud code with no speed is warned of on standard error. A line is still printed, so
        // each keyword has exactly one output line.
        if (!value.line())
            std::cerr << "cfgi get: " << companion_name(*field) << ": code " << unsigned{record.byte(field->offset)}
                      << " has no speed; cfgd writes no line for it\n";
        // Control and code page characters are made readable only on a terminal; a pipe or file
        // gets the bytes as they are.
        std::cout << (style.terminal ? terminal_text(value.view()) : std::string(value.view())) << '\n';
    }
    return exit_clean;
}

}  // namespace

void add_get_command(CLI::App& app, cfgi_run& run) {
    auto options = std::make_shared<get_options>();
    CLI::App* command = app.add_subcommand(
        "get", "Print the value of each field named, in the form cfgd writes it (on or off for a switch), one line "
               "each.");
    command->add_option("RECORD", options->file, record_file_help)->type_name(record_argument)->required();
    command->add_option("KEYWORD", options->keywords,
                        "a keyword, in any case and in either program's spelling (CTRL-MINUS is CTRL--); "
                        "IEMSI_Request_Bits is the request word cfgc builds from an IEMSI_Requests line")
        ->type_name(keyword_argument)
        ->required();
    add_kind_option(*command, options->unnamed);
    command->add_flag("--json", options->json,
                      "print {\"schema\", \"file\", \"fields\": [{\"keyword\", \"offset\", \"width\", \"value\"}]}");
    command->footer(
        "Exit status: 0 when every value is printed, 2 when a keyword names no field (the nearest keywords are "
        "named) or the file cannot be read or is no record.\nNothing is written. On a terminal control characters "
        "are shown as ^X and DOS code page characters as UTF-8; into a pipe or file the bytes go as they are.");
    command->callback([options, &run] { run.status = run_get(*options, run.style()); });
}
