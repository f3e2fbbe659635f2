// The commands of cfgi, each added to the command line with the place where
// it leaves the exit status.
#pragma once

#include <CLI/CLI.hpp>

void add_check_command(CLI::App& app, int& status);
void add_show_command(CLI::App& app, int& status);
void add_diff_command(CLI::App& app, int& status);
void add_preview_command(CLI::App& app, int& status);
void add_keywords_command(CLI::App& app, int& status);
void add_get_command(CLI::App& app, int& status);
void add_set_command(CLI::App& app, int& status);
void add_apply_command(CLI::App& app, int& status);
void add_edit_command(CLI::App& app, int& status);
