// One cfgc run: start-up, load, parse, write, end-marker check, exit.
#pragma once

#include "assembler/control_text.h"

// Runs the assembler from start to exit; never returns (exit code 0).
[[noreturn]] void cfgc_run();

// Upper-cases the control text in place and, when it holds no
// "<ENDKESTREL>", prints the two warning lines.
void end_marker_check(control_text& text);
