// cfgi set: fields of a record set to values given in the form cfgd writes
// them, all together or none.
#include "inspector/argument_kinds.h"
#include "inspector/commands.h"

#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "inspector/control_apply.h"
#include "inspector/exit_status.h"
#include "inspector/record_update.h"
#include "record/keyword_lookup.h"

namespace {

// Filled by CLI11 while the command line is parsed and read only by run_set, which the callback
// calls after parsing; `assignments` keeps the order given, and that order decides which text
// counts as the first of a duplicate.
struct set_options {
    std::string file;
    std::vector<std::string> assignments;
    std::string output;
    bool dry_run = false;
    bool json = false;
};

// Every assignment applied onto `record`; the messages of those refused.
std::vector<std::string> assign_all(const std::vector<std::string>& assignments, prm_record& record) {
    // The messages are collected rather than returned at the first refusal, so one call reports
    // every bad assignment, in the order given.
    std::vector<std::string> refused;
    // Keyed by the resolved field row, not by the text, so two texts that spell one field
    // differently still collide; the value is the first text that named the field, kept for the
    // duplicate message.
    std::map<const field_row*, std::string> given;
    for (const std::string& text : assignments) {
        const keyword_assignment assignment = split_assignment(text);
        // A null field means split_assignment found no field for the keyword; the assignment is
        // refused and nothing of it touches the record.
        if (assignment.field == nullptr) {
            refused.push_back(unknown_keyword_message(assignment.keyword));
            continue;
        }
        const std::string name(companion_name(*assignment.field));
        if (!assignment.has_value) {
            refused.push_back(name + ": no value; give KEYWORD=VALUE");
            continue;
        }
        // try_emplace stores nothing when the field is already present; then `fresh` is false and
        // `earlier` points at the first text. Example: Baud=2400 then baud=19200 refuses the
        // second, quoting both. The first one has already been applied to `record`.
        if (const auto [earlier, fresh] = given.try_emplace(assignment.field, text); !fresh) {
            refused.push_back(name + " is given twice (" + earlier->second + ", " + text + "); only one can be set");
            continue;
        }
        // assign_field writes into `record` and returns a reason when the value does not fit.
        // Assignments applied before a refusal stay in `record`; that does no harm, because
        // nothing is written unless the refused list ends empty.
        if (auto why = assign_field(*assignment.field, assignment.value, record)) refused.push_back(name + ": " + *why);
    }
    return refused;
}

int run_set(const set_options& options, const output_style& style) {
    std::string why;
    auto source = load_record_to_change(options.file, why);
    if (!source) {
        std::cerr << "cfgi set: " << why << '\n';
        return exit_trouble;
    }
    // The assignments go into this copy, and the source's own block stays as it was loaded: it is
    // the before state the change lines are computed against.
    std::vector<std::uint8_t> changed = source->block;
    // `after` is built on the bytes of `changed`, so every assignment made through it lands in
    // `changed`, the buffer finish_record_change writes.
    prm_record after{std::span<std::uint8_t>(changed)};
    const std::vector<std::string> refused = assign_all(options.assignments, after);
    for (const std::string& message : refused) std::cerr << "cfgi set: " << message << '\n';
    // An empty refused list is the `accepted` flag, so one refused assignment means nothing is
    // written; the refusals also go into the JSON output as "errors".
    return finish_record_change({"set", options.file, options.output, options.dry_run, options.json, style}, *source, changed,
                                refused.empty(), {{"errors", refused}});
}

}  // namespace

void add_set_command(CLI::App& app, cfgi_run& run) {
    // The options live in a shared_ptr because they must outlive this function: CLI11 fills them
    // during parsing, and the callback holds its own copy of the pointer.
    auto options = std::make_shared<set_options>();
    CLI::App* command = app.add_subcommand(
        "set", "Set fields of a parameter record to values given in the form cfgd writes them, and print each "
               "change (Baud: 2400 -> 19200) or \"no change\". Every field can be set, also those cfgc does not "
               "read; all values of one call are set together, or none is.");
    command->add_option("RECORD", options->file, "the parameter record to change (a host path)")
        ->type_name(record_only_argument)
        ->required();
    // Each positional word after RECORD is collected into `assignments`; at least one is required.
    command->add_option("KEYWORD=VALUE", options->assignments,
                        "a keyword in any case and in either program's spelling (CTRL-MINUS is CTRL--, "
                        "IEMSI_Request_Bits the request word cfgc builds from an IEMSI_Requests line), and its "
                        "value as cfgd writes it: a number, a speed of the table, on or off, a text (^M where cfgd "
                        "writes carets)")
        ->type_name(assignment_argument)
        ->required();
    command->add_flag("-n,--dry-run", options->dry_run, "print the changes, write nothing");
    command->add_option("-o,--output", options->output,
                        "write the changed record to this file instead; RECORD stays as it is")
        ->type_name(record_only_argument);
    command->add_flag("--json", options->json,
                      "print {\"schema\", \"file\", \"output\", \"dry_run\", \"changes\": [{\"keyword\", \"offset\", "
                      "\"width\", \"value\", \"previous\"}], \"errors\"}");
    command->footer(
        "Exit status: 0 when the values are set (or would be, with --dry-run), 2 when a keyword names no field, a "
        "value does not fit its field (the message says what the field takes), or the record cannot be read or "
        "written; then nothing is written.\nThe record is replaced only once the new one is complete; a "
        "read-only record is refused, and its mode is kept.");
    // Runs after parsing; the command's exit status is handed back through `run.status` rather
    // than returned.
    command->callback([options, &run] { run.status = run_set(*options, run.style()); });
}
