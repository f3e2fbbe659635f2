// The commands of cfgi, each added to the command line with the run it
// belongs to: where it leaves the exit status, and the choices of the
// command line that every command follows.
#pragma once

#include <CLI/CLI.hpp>

#include "inspector/exit_status.h"
#include "inspector/output_style.h"

struct cfgi_run {
    int status = exit_clean;
    colour_choice colour = colour_choice::automatic;  // --color, given before or after the command

    // How standard output looks for this run.
    output_style style() const { return output_style::for_standard_output(colour); }
};

void add_check_command(CLI::App& app, cfgi_run& run);
void add_show_command(CLI::App& app, cfgi_run& run);
void add_diff_command(CLI::App& app, cfgi_run& run);
void add_preview_command(CLI::App& app, cfgi_run& run);
void add_keywords_command(CLI::App& app, cfgi_run& run);
void add_get_command(CLI::App& app, cfgi_run& run);
void add_set_command(CLI::App& app, cfgi_run& run);
void add_apply_command(CLI::App& app, cfgi_run& run);
void add_edit_command(CLI::App& app, cfgi_run& run);
