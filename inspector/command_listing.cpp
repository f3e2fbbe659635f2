/*
 * Prints cfgi's command line as one JSON object when the hidden --list-commands flag is given.
 * add_command_listing registers the flag, and its callback hands the finished app to
 * print_listing. print_listing describes the program itself through command_entry and adds an
 * entry for each subcommand in a non-empty group, plus the control file keywords. command_entry
 * sorts each shown option into a named option (option_entry) or a positional argument
 * (positional_entry).
 */
#include "inspector/command_listing.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "inspector/keyword_table.h"

namespace {

// Hidden options (an empty group) are left out, as the help leaves them.
bool shown(const CLI::Option* option) { return !option->get_group().empty(); }

nlohmann::json option_entry(const CLI::Option& option) {
    nlohmann::json names = nlohmann::json::array();
    // Short names get one dash and long names two, short ones first: names o and out give ["-o",
    // "--out"].
    for (const std::string& name : option.get_snames()) names.push_back("-" + name);
    for (const std::string& name : option.get_lnames()) names.push_back("--" + name);
    const bool takes_value = option.get_expected_min() > 0;  // a flag may be given a value, never needs one
    return {{"names", names},
            {"value", takes_value ? nlohmann::json(option.get_type_name()) : nlohmann::json(nullptr)},
            {"help", option.get_description()}};
}

nlohmann::json positional_entry(const CLI::Option& option) {
    return {{"name", option.get_name()},
            {"kind", option.get_type_name()},
            {"many", option.get_items_expected_max() > 1},
            {"required", option.get_required()},
            {"help", option.get_description()}};
}

nlohmann::json command_entry(const CLI::App& command) {
    nlohmann::json options = nlohmann::json::array(), positionals = nlohmann::json::array();
    for (const CLI::Option* option : command.get_options(shown)) {
        if (option->nonpositional())
            options.push_back(option_entry(*option));
        else
            positionals.push_back(positional_entry(*option));
    }
    return {{"name", command.get_name()},
            {"help", command.get_description()},
            {"options", options},
            {"positionals", positionals}};
}

void print_listing(const CLI::App& app) {
    nlohmann::json commands = nlohmann::json::array();
    // Subcommands in an empty group are hidden and left out, just as hidden options are.
    for (const CLI::App* command : app.get_subcommands([](const CLI::App* sub) { return !sub->get_group().empty(); }))
        commands.push_back(command_entry(*command));
    nlohmann::json keywords = nlohmann::json::array();
    for (const keyword_row& row : keyword_rows()) keywords.push_back(row.keyword);
    // The program's own entry is the top-level object, and the commands and keywords are added
    // beside its fields.
    nlohmann::json listing = command_entry(app);
    listing["commands"] = commands;
    listing["keywords"] = keywords;
    // Indents by one space and keeps non-ASCII text as UTF-8; invalid UTF-8 in a description is
    // replaced instead of making dump throw.
    std::cout << listing.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace

void add_command_listing(CLI::App& app) {
    app.add_flag_callback(
           "--list-commands",
           [&app] {
               print_listing(app);
               throw CLI::Success();  // before the check that a command is named
           },
           "print the commands, options and keywords as JSON (read by the build)")
        ->group("");
}
