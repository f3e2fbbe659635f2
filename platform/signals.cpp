#include "platform/signals.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/host_state.h"
#include "platform/scope_guard.h"

namespace {

bool routed = false;

// What the layers above registered; the handlers read them.
std::atomic<void (*)()> terminal_restore_action{nullptr};
std::atomic<void (*)()> terminal_resume_action{nullptr};
std::atomic<void (*)(bool)> break_action{nullptr};
static_assert(std::atomic<void (*)()>::is_always_lock_free && std::atomic<void (*)(bool)>::is_always_lock_free);

void restore_terminal() {
    if (const auto restore = terminal_restore_action.load()) restore();
}
void resume_terminal() {
    if (const auto resume = terminal_resume_action.load()) resume();
}

// Each handler leaves errno as the code it interrupted had it.
void on_break(int signal_number) {
    const scope_guard keep_errno([error = errno] { errno = error; });
    const auto action = break_action.load();
    if (action == nullptr) signals_end_program(signal_number);
    action(signal_number == SIGINT);
}

void on_end(int signal_number) { signals_end_program(signal_number); }

void unblock(int signal_number) {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal_number);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

// Stops the program by the default action of `signal_number`; this handler
// is in place again when the program continues.
void stop_by_default(int signal_number) {
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    struct sigaction ours {};
    sigaction(signal_number, &stop, &ours);
    const scope_guard put_back_handler([&ours, signal_number] { sigaction(signal_number, &ours, nullptr); });
    unblock(signal_number);
    raise(signal_number);
}

void on_stop(int signal_number) {
    const scope_guard keep_errno([error = errno] { errno = error; });
    restore_terminal();
    stop_by_default(signal_number);
    // Here after SIGCONT, or at once where the stop was not carried out (an
    // orphaned process group is not stopped by SIGTSTP).
    resume_terminal();
}

void on_continue(int) {
    const scope_guard keep_errno([error = errno] { errno = error; });
    resume_terminal();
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

void signals_on_terminal(void (*restore)(), void (*resume)()) {
    terminal_restore_action = restore;
    terminal_resume_action = resume;
}

void signals_on_break(void (*on_break)(bool ctrl_c)) { break_action = on_break; }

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
    restore_terminal();
    host_files_end_terminal_line_now();
    // An output file half written stays as it was: its temporary file goes,
    // and so do the private ones, and the program started beside this one.
    host_files_unlink_staged_now();
    host_private_files_remove_now();
    host_program_pass_signal_now(signal_number);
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
