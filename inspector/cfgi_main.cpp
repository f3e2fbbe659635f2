// cfgi: the companion of cfgc and cfgd on this host. It shows what the DOS
// programs do silently (what cfgc makes of a control file, what a record
// holds, what changed) and changes a record safely.
#include <array>
#include <iostream>
#include <string_view>

#include "inspector/command_listing.h"
#include "inspector/commands.h"
#include "inspector/display_text.h"
#include "inspector/exit_status.h"
#include "inspector/standard_streams.h"
#include "platform/host.h"

namespace {

constexpr const char* version_text = "cfgi 1.0 (Kestrel 1.86 parameter files)";

struct command_entry {
    std::string_view name;
    void (*add)(CLI::App& app, int& status);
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

// The commands a command line needs: the one it names first, when it names
// one (the others would only cost their set-up), else all of them, for the
// help, the version and the message that says what is wrong.
void add_commands(CLI::App& app, int& status, int argc, char** argv) {
    const std::string_view first = argc > 1 ? argv[1] : "";
    for (const command_entry& command : commands) {
        if (command.name != first) continue;
        command.add(app, status);
        return;
    }
    for (const command_entry& command : commands) command.add(app, status);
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
    app.set_version_flag("--version", version_text);
    app.require_subcommand(1);
    app.footer("Paths are host paths. Run 'cfgi COMMAND --help' for a command's options.");
    int status = exit_clean;
    add_commands(app, status, argc, argv);
    add_command_listing(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version are no errors; everything else is a wrong command
        // line, whose message may quote an argument (a file name) and shows
        // it escaped.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return streams.finish(app.exit(error));
        std::cerr << escaped_bytes(error.what()) << "\nRun with --help for more information.\n";
        return streams.finish(exit_trouble);
    }
    return streams.finish(status);
}
