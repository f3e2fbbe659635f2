// cfgi --list-commands, an option the help does not show: cfgi's commands,
// their options and arguments, and every keyword of the control file, as
// one JSON object. The build makes the shell completion scripts from it, so
// that a new command or option is offered without further work.
#pragma once

#include <CLI/CLI.hpp>

// Adds the option to cfgi's command line; call it once every command is added.
void add_command_listing(CLI::App& app);
