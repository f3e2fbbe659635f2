#include "platform/signals.h"

#include <unistd.h>

#include <cerrno>

#include "platform/host_state.h"
#include "platform/interrupts.h"
#include "platform/terminal.h"

namespace {

bool routed = false;

void on_break(int signal_number) {
    const int saved_errno = errno;
    interrupt_raise(signal_number == SIGINT ? interrupt_ctrl_c : interrupt_ctrl_break);
    errno = saved_errno;
}

void on_end(int signal_number) { signals_end_program(signal_number); }

void unblock(int signal_number) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal_number);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void on_stop(int signal_number) {
    const int saved_errno = errno;
    terminal_restore();
    // Stop by the default action; the handler comes back after SIGCONT.
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    struct sigaction ours {};
    sigaction(signal_number, &stop, &ours);
    unblock(signal_number);
    raise(signal_number);
    sigaction(signal_number, &ours, nullptr);
    // Here after SIGCONT, or at once where the stop was not carried out (an
    // orphaned process group is not stopped by SIGTSTP).
    terminal_resume();
    errno = saved_errno;
}

void on_continue(int) {
    const int saved_errno = errno;
    terminal_resume();
    errno = saved_errno;
}

void route(int signal_number, void (*handler)(int)) {
    struct sigaction old {};
    if (sigaction(signal_number, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Host calls that a signal interrupts go on, as DOS calls do after INT 23h.
    action.sa_flags = SA_RESTART;
    sigaction(signal_number, &action, nullptr);
}

}  // namespace

void signals_route() {
    if (routed) return;
    routed = true;
    route(SIGINT, on_break);
    route(SIGQUIT, on_break);
    route(SIGTERM, on_end);
    route(SIGHUP, on_end);
    route(SIGTSTP, on_stop);
    route(SIGCONT, on_continue);
}

void signals_end_program(int signal_number) {
    terminal_restore();
    // An output file half written stays as it was: its temporary file goes.
    host_files_unlink_staged_now();
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
    unblock(signal_number);
    raise(signal_number);
    _exit(128 + signal_number);  // a signal whose default action does not end the program
}

void signals_asynchronous(sigset_t& set) {
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGQUIT);
}
