// cfgi apply: a control file in the form cfgd writes it applied onto an
// existing record, exactly the lines it holds, all of them or none.
#include "inspector/commands.h"

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "inspector/control_apply.h"
#include "inspector/exit_status.h"
#include "inspector/field_json.h"
#include "inspector/output_style.h"
#include "inspector/record_update.h"

namespace {

struct apply_options {
    std::string control;
    std::string file = "KES.PRM";
    std::string output;
    bool dry_run = false;
    bool json = false;
};

std::string problem_text(const std::string& file, const apply_problem& problem) {
    return file + ":" + std::to_string(problem.line) + ":" + std::to_string(problem.column) + ": error: " + problem.message;
}

int run_apply(const apply_options& options) {
    std::string why;
    const auto control = read_host_file(options.control, why);
    if (!control) {
        std::cerr << "cfgi apply: " << why << '\n';
        return exit_trouble;
    }
    auto source = load_record_to_change(options.file, why);
    if (!source) {
        std::cerr << "cfgi apply: " << why << '\n';
        return exit_trouble;
    }
    std::vector<std::uint8_t> changed = source->block;
    const prm_record before = source->record();
    prm_record after{std::span<std::uint8_t>(changed)};
    const apply_result result = apply_control_file(std::string_view(control->data(), control->size()), after);
    for (const apply_problem& problem : result.problems) std::cerr << problem_text(options.control, problem) << '\n';
    const bool applied = result.problems.empty();
    if (!applied)
        std::cerr << "cfgi apply: " << result.problems.size() << (result.problems.size() == 1 ? " line" : " lines")
                  << " cannot be applied; nothing written\n";

    const std::string output = options.output.empty() ? options.file : options.output;
    const bool changes = changed != source->block;
    const bool writes = applied && !options.dry_run && (changes || !options.output.empty());
    std::optional<std::string> failure;
    if (writes) {
        changed.resize(source->file_size);
        failure = write_record_file(output, changed);
        if (failure)
            std::cerr << "cfgi apply: " << output << ": not written: " << *failure << "; "
                      << (options.output.empty() ? "the record is as it was" : "nothing was written") << '\n';
    }
    if (options.json) {
        nlohmann::json errors = nlohmann::json::array();
        for (const apply_problem& problem : result.problems)
            errors.push_back({{"line", problem.line}, {"column", problem.column}, {"message", problem.message}});
        nlohmann::json out{{"schema", json_schema},
                           {"file", options.file},
                           {"control_file", options.control},
                           {"output", writes && !failure ? nlohmann::json(output) : nlohmann::json(nullptr)},
                           {"dry_run", options.dry_run},
                           {"changes", applied ? changes_json(before, after) : nlohmann::json::array()},
                           {"errors", std::move(errors)}};
        std::cout << out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    } else if (applied) {
        const output_style style = output_style::for_standard_output();
        for (const std::string& line : change_lines(before, after, style)) std::cout << line << '\n';
        for (const std::string& note : change_notes(before, after)) std::cerr << "cfgi apply: " << note << '\n';
    }
    return applied && !failure ? exit_clean : exit_trouble;
}

}  // namespace

void add_apply_command(CLI::App& app, int& status) {
    auto options = std::make_shared<apply_options>();
    CLI::App* command = app.add_subcommand(
        "apply", "Apply the lines of a control file, in the form cfgd writes it, onto an existing parameter record: "
                 "exactly the settings it holds, nothing else; print each change or \"no change\".");
    command->add_option("CONTROL-FILE", options->control,
                        "the control file (a host path): \"Keyword value\" lines, \";Keyword\" for a switch that is "
                        "off, comments and blank lines; every file cfgd writes, and cfgc's spellings too")
        ->required();
    command->add_option("RECORD", options->file, "the parameter record to change (default KES.PRM in the current folder)");
    command->add_flag("-n,--dry-run", options->dry_run, "print the changes, write nothing");
    command->add_option("-o,--output", options->output,
                        "write the changed record to this file instead; RECORD stays as it is");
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
    command->callback([options, &status] { status = run_apply(*options); });
}
