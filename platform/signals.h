// How host signals reach the program: Ctrl-C and Ctrl-Break become their
// interrupts; ending, stopping and continuing keep the terminal usable.
// Only platform/ includes this.
#pragma once

#include <signal.h>

// Installs the signal handlers once (later calls do nothing):
//   SIGINT  -> interrupt 23h (Ctrl-C)     SIGQUIT -> interrupt 1Bh (Ctrl-Break)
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
