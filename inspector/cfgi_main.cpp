// cfgi: the companion of cfgc and cfgd on this host. It shows what the DOS
// programs do silently (what cfgc makes of a control file, what a record
// holds, what changed) and changes a record safely.
#include <array>
#include <iostream>
#include <memory>
#include <string_view>

#include "inspector/command_listing.h"
#include "inspector/commands.h"
#include "inspector/display_text.h"
#include "inspector/exit_status.h"
#include "inspector/help_format.h"
#include "inspector/nearest_name.h"
#include "inspector/standard_streams.h"
#include "platform/host.h"

namespace {

// The project's version, as the build and the package give it.
constexpr const char* version_text = "cfgi " KES_VERSION;

struct command_entry {
    std::string_view name;
    void (*add)(CLI::App& app, cfgi_run& run);
};
// The commands, in the order the help lists them.
constexpr std::array<command_entry, 9> commands{{
    {"check", add_check_command},
    {"show", add_show_command},
    {"diff", add_diff_command},
    {"preview", add_preview_command},
    {"keywords", add_keywords_command},
    {"get", add_get_command},
    {"set", add_set_command},
    {"apply", add_apply_command},
    {"edit", add_edit_command},
}};

// The first word of a command line that is no option: the command it names,
// or a misspelling of one. --color's value, given apart, is no command.
std::string_view first_word(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--color") {
            ++i;
            continue;
        }
        if (!word.starts_with("-")) return word;
    }
    return {};
}

// The commands a command line needs: the one it names, when it names one
// (the others would only cost their set-up), else all of them, for the
// help, the version and the message that says what is wrong.
void add_commands(CLI::App& app, cfgi_run& run, std::string_view named) {
    for (const command_entry& command : commands) {
        if (command.name != named) continue;
        command.add(app, run);
        return;
    }
    for (const command_entry& command : commands) command.add(app, run);
}

// --color, for every command: before the command or after it (each command
// passes the options it does not know to cfgi itself).
void add_colour_option(CLI::App& app, cfgi_run& run) {
    app.add_option_function<std::string>(
           "--color",
           [&run](const std::string& choice) {
               run.colour = choice == "always"  ? colour_choice::always
                            : choice == "never" ? colour_choice::never
                                                : colour_choice::automatic;
           },
                   "colour in the output: auto (on a terminal, unless TERM is dumb or NO_COLOR is set), always, "
                   "or never")
        ->check(CLI::IsMember({"auto", "always", "never"}))
        ->type_name(colour_choice_words)
        ->option_text(colour_choice_words);
}

std::vector<std::string> option_names(const CLI::App& command) {
    std::vector<std::string> names;
    for (const CLI::Option* option : command.get_options([](const CLI::Option* o) { return !o->get_group().empty(); }))
        for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
    return names;
}

// The first option the command line gives that neither the command nor
// cfgi knows, as given (without a value after '=').
std::string unknown_option(const CLI::App& app, const CLI::App& command, int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        if (word == "--") break;
        if (!word.starts_with("-") || word == "-") continue;
        word = word.substr(0, word.find('='));
        if (command.get_option_no_throw(word) == nullptr && app.get_option_no_throw(word) == nullptr) return word;
    }
    return {};
}

// A wrong command line, as people expect it told: the command it is for,
// what is wrong (with the nearest name for a misspelt command or option),
// the command's usage line and where to read more.
void tell_usage_error(const CLI::App& app, const CLI::ParseError& error, int argc, char** argv) {
    const std::vector<CLI::App*> named = app.get_subcommands();
    const CLI::App& command = named.empty() ? app : *named.front();
    const std::string name = named.empty() ? "cfgi" : "cfgi " + command.get_name();
    std::string what = error.what();
    if (named.empty() && !first_word(argc, argv).empty()) {
        const std::string word(first_word(argc, argv));
        std::vector<std::string> names;
        for (const command_entry& entry : commands) names.emplace_back(entry.name);
        const std::string nearest = nearest_name(word, names);
        what = "unknown command '" + word + "'" + (nearest.empty() ? "" : "; did you mean '" + nearest + "'?");
    } else if (const std::string option = unknown_option(app, command, argc, argv); !option.empty()) {
        std::vector<std::string> names = option_names(command);
        if (&command != &app)
            for (const std::string& global : option_names(app)) names.push_back(global);
        const std::string nearest = option.starts_with("--") ? nearest_name(option, names) : std::string();
        what = "unknown option '" + option + "'" + (nearest.empty() ? "" : "; did you mean '" + nearest + "'?");
    } else if (named.empty() && error.get_name() == "RequiredError") {
        what = "a command is required";
    }
    std::cerr << name << ": " << escaped_bytes(what) << '\n'
              << wrapped_help(help_width()).make_usage(&command, name) << "Run '" << name
              << " --help' for more information.\n";
}

}  // namespace

int main(int argc, char** argv) {
    // The DOS stand-in: control files are assembled with the drive map the
    // programs would see from here.
    host_start(argc, argv, exit_trouble);
    standard_streams streams;

    CLI::App app{"cfgi: look inside Kestrel control files (KES.CTL) and parameter records (KES.PRM), and change "
                 "records safely.",
                 "cfgi"};
    app.formatter(std::make_shared<wrapped_help>(help_width()));
    app.set_version_flag("--version", version_text);
    app.require_subcommand(1);
    app.fallthrough();  // the commands pass cfgi's own options on to it
    app.footer("Paths are host paths; - is standard input. Run 'cfgi COMMAND --help' for a command's options.");
    cfgi_run run;
    add_colour_option(app, run);
    add_commands(app, run, first_word(argc, argv));
    for (CLI::App* command : app.get_subcommands({})) command->group("Commands");
    add_command_listing(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version are no errors; everything else is a wrong command
        // line, whose message may quote an argument (a file name) and shows
        // it escaped.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return streams.finish(app.exit(error));
        tell_usage_error(app, error, argc, argv);
        return streams.finish(exit_trouble);
    }
    return streams.finish(run.status);
}
