// cfgi: the companion of cfgc and cfgd on this host. It shows what the DOS
// programs do silently: what cfgc makes of a control file, what a record
// holds, what changed.
#include <iostream>

#include "inspector/command_listing.h"
#include "inspector/commands.h"
#include "inspector/display_text.h"
#include "inspector/exit_status.h"
#include "inspector/standard_streams.h"
#include "platform/host.h"

namespace {
constexpr const char* version_text = "cfgi 1.0 (Kestrel 1.86 parameter files)";
}

int main(int argc, char** argv) {
    // The DOS stand-in: control files are assembled with the drive map the
    // programs would see from here.
    host_start(argc, argv, exit_trouble);
    standard_streams streams;

    CLI::App app{"cfgi: look inside Kestrel control files (KES.CTL) and parameter records (KES.PRM).", "cfgi"};
    app.set_version_flag("--version", version_text);
    app.require_subcommand(1);
    app.footer("Paths are host paths. Run 'cfgi COMMAND --help' for a command's options.");
    int status = exit_clean;
    add_check_command(app, status);
    add_show_command(app, status);
    add_diff_command(app, status);
    add_preview_command(app, status);
    add_keywords_command(app, status);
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
