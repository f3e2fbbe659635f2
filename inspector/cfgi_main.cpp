// cfgi: the companion of cfgc and cfgd on this host. It shows what the DOS
// programs do silently (what cfgc makes of a control file, what a record
// holds, what changed) and changes a record safely.
#include <iostream>

#include "inspector/commands.h"
#include "inspector/exit_status.h"
#include "platform/host.h"

namespace {
constexpr const char* version_text = "cfgi 1.0 (Kestrel 1.86 parameter files)";
}

int main(int argc, char** argv) {
    // The DOS stand-in: control files are assembled with the drive map the
    // programs would see from here.
    host_start(argc, argv, exit_trouble);

    CLI::App app{"cfgi: look inside Kestrel control files (KES.CTL) and parameter records (KES.PRM), and change "
                 "records safely.",
                 "cfgi"};
    app.set_version_flag("--version", version_text);
    app.require_subcommand(1);
    app.footer("Paths are host paths. Run 'cfgi COMMAND --help' for a command's options.");
    int status = exit_clean;
    add_check_command(app, status);
    add_show_command(app, status);
    add_diff_command(app, status);
    add_preview_command(app, status);
    add_keywords_command(app, status);
    add_get_command(app, status);
    add_set_command(app, status);
    add_apply_command(app, status);
    add_edit_command(app, status);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version are no errors; everything else is a wrong command line.
        const int code = app.exit(error);
        return code == 0 ? exit_clean : exit_trouble;
    }
    return status;
}
