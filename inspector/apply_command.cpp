// cfgi apply: a control file in the form cfgd writes it applied onto an
// existing record, exactly the lines it holds, all of them or none.
#include "inspector/argument_kinds.h"
#include "inspector/commands.h"

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "inspector/control_apply.h"
#include "inspector/display_text.h"
#include "inspector/exit_status.h"
#include "inspector/host_file.h"
#include "inspector/record_update.h"

namespace {

// The parsed arguments of one apply run. file defaults to KES.PRM in the current folder; an empty
// output means the changed record goes back to file itself, while a named one leaves file as it
// is.
struct apply_options {
    std::string control;
    std::string file = "KES.PRM";
    std::string output;
    bool dry_run = false;
    bool json = false;
};

std::string problem_text(const std::string& file, const apply_problem& problem) {
    return escaped_bytes(file) + ":" + std::to_string(problem.line) + ":" + std::to_string(problem.column) + ": error: " + problem.message;
}

// Reads the control file (refused beyond applied_file_limit bytes) and then the record; a failure
// of either prints the reason and returns exit_trouble before any line is looked at.
int run_apply(const apply_options& options, const output_style& style) {
    std::string why;
    const auto control = read_whole_host_file(options.control, applied_file_limit, why);
    if (!control) {
        std::cerr << "cfgi apply: " << why << '\n';
        return exit_trouble;
    }
    auto source = load_record_to_change(options.file, why);
    if (!source) {
        std::cerr << "cfgi apply: " << why << '\n';
        return exit_trouble;
    }
    // The lines are applied to a copy of the record's bytes, so source->block keeps the record as
    // it was and finish_record_change gets both the before and the after.
    std::vector<std::uint8_t> changed = source->block;
    prm_record after{std::span<std::uint8_t>(changed)};
    const apply_result result = apply_control_file(std::string_view(control->data(), control->size()), after);
    // Every problem is printed, not only the first, so one run names every line that needs
    // changing.
    for (const apply_problem& problem : result.problems) std::cerr << problem_text(options.control, problem) << '\n';
    // All or nothing: a single problem leaves applied false, which goes to finish_record_change
    // together with the changed bytes.
    const bool applied = result.problems.empty();
    if (!applied)
        std::cerr << "cfgi apply: " << result.problems.size() << (result.problems.size() == 1 ? " line" : " lines")
                  << " cannot be applied; nothing written\n";
    // The errors array is built on every run and is empty when all lines apply; it goes with
    // control_file into the extra fields of the JSON report.
    nlohmann::json errors = nlohmann::json::array();
    for (const apply_problem& problem : result.problems)
        errors.push_back({{"line", problem.line}, {"column", problem.column}, {"message", problem.message}});
    return finish_record_change({"apply", options.file, options.output, options.dry_run, options.json, style}, *source, changed,
                                applied, {{"control_file", options.control}, {"errors", std::move(errors)}});
}

}  // namespace

void add_apply_command(CLI::App& app, cfgi_run& run) {
    // The options live in a shared_ptr the callback captures, because CLI11 keeps the callback
    // after this function returns; run is captured by reference and must outlive parsing.
    auto options = std::make_shared<apply_options>();
    CLI::App* command = app.add_subcommand(
        "apply", "Apply the lines of a control file, in the form cfgd writes it, onto an existing parameter record: "
                 "exactly the settings it holds, nothing else; print each change or \"no change\".");
    command->add_option("CONTROL-FILE", options->control,
                        "the control file (a host path; - reads standard input): \"Keyword value\" lines, \";Keyword\" for a switch that is "
                        "off, comments and blank lines; every file cfgd writes, and cfgc's spellings too")
        ->type_name(control_file_argument)
        ->required();
    command->add_option("RECORD", options->file, "the parameter record to change (default KES.PRM in the current folder)")
        ->type_name(record_only_argument);
    command->add_flag("-n,--dry-run", options->dry_run, "print the changes, write nothing");
    command->add_option("-o,--output", options->output,
                        "write the changed record to this file instead; RECORD stays as it is")
        ->type_name(record_only_argument);
    command->add_flag("--json", options->json,
                      "print {\"schema\", \"file\", \"control_file\", \"output\", \"dry_run\", \"changes\": "
                      "[{\"keyword\", \"offset\", \"width\", \"value\", \"previous\"}], \"errors\": [{\"line\", "
                      "\"column\", \"message\"}]}");
    command->footer(
        "Exit status: 0 when every line is applied (or would be, with --dry-run), 2 when a line cannot be applied "
        "(each is named at FILE:LINE:COL: an unknown keyword with the nearest ones, a value its field cannot take "
        "with what it takes, a keyword given twice with both lines) or a file cannot be read or written; then "
        "nothing is written.\nA line whose value is what the record holds changes nothing; a line that is not "
        "there changes nothing either (deleting a line does not empty its field). Otherwise \";\" starts a "
        "comment, as for cfgc.");
    // CLI11 calls this only when apply is the subcommand given, after its options are parsed; the
    // result reaches the exit status through run.status.
    command->callback([options, &run] { run.status = run_apply(*options, run.style()); });
}
