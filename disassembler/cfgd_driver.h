// One cfgd run: start-up, banner and prompt, KES.PRM to KES.CTL, exit.
#pragma once

// Runs the disassembler on the command line `argc`, `argv` (it takes no
// argument) from start to exit; never returns (exit code 0).
[[noreturn]] void cfgd_run(int argc, char** argv);

// Waits for the answer to "Continue? (Y/n)": true for Y or Enter, false for
// N or Esc; every other key is ignored. Nothing is echoed.
bool await_answer();

// Loads KES.PRM and, when it is accepted, writes KES.CTL: the prologue and
// every section. Closes KES.CTL and releases the image block in every case.
void disassemble_prm();
