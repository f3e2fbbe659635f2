// How host signals reach the program: Ctrl-C and Ctrl-Break become their
// interrupts; ending, stopping and continuing keep the terminal usable.
// The layers above say what each of these does (one-way: this unit calls
// what they register and includes none of them). Only platform/ includes
// this.
#pragma once

#include <signal.h>

// What the terminal does (terminal.h): `restore` puts it back as the program
// found it, `resume` brings the program's modes back after a stop. Both run
// inside signal handlers.
void signals_on_terminal(void (*restore)(), void (*resume)());
// What a break does (interrupts.h): Ctrl-C (true) or Ctrl-Break (false).
// Without one, a break ends the program as the host's default would.
void signals_on_break(void (*on_break)(bool ctrl_c));

// Installs the signal handlers once (later calls do nothing):
//   SIGINT  -> the break, Ctrl-C          SIGQUIT -> the break, Ctrl-Break
//   SIGTERM, SIGHUP: the terminal is put back, then the program ends by the signal
//   SIGTSTP: the terminal is put back, then the program stops
//   SIGCONT: the program's terminal modes come back
// A signal that the program was started with ignored stays ignored.
void signals_route();

// Puts the terminal back and ends the program by the default action of
// `signal_number`.
[[noreturn]] void signals_end_program(int signal_number);

// The signals that stand for asynchronous interrupts (held back between
// interrupts_disable and interrupts_enable).
void signals_asynchronous(sigset_t& set);
