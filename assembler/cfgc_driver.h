// One cfgc run: start-up, load, parse, write, end-marker check, exit.
#pragma once

#include "assembler/control_text.h"
#include "assembler/unread_lines_hint.h"

// Runs the assembler on the command line `argc`, `argv` from start to exit;
// never returns (exit code 0). `count_unread_lines`, when given, counts the
// lines of the control file not read as written for the hint on a watched
// standard error.
[[noreturn]] void cfgc_run(int argc, char** argv, unread_line_counter count_unread_lines = nullptr);

// Upper-cases the control text in place and, when it holds no
// "<ENDKESTREL>", prints the two warning lines.
void end_marker_check(control_text& text);
