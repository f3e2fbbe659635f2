#include "platform/host_program.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/host_calls.h"
#include "platform/host_state.h"
#include "platform/signals.h"
#include "platform/terminal.h"

extern char** environ;

namespace {

// The program started and not yet waited for; read by signal handlers.
volatile std::sig_atomic_t running_program = 0;

}  // namespace

host_program_end host_program_run(const std::vector<std::string>& arguments) {
    host_program_end end;
    if (arguments.empty()) {
        end.error = EINVAL;
        return end;
    }
    // A signal that ends this program ends the started one too, and takes
    // this program's temporary files with it.
    signals_route();
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // Ctrl-C and Ctrl-\ are held back until this program ignores them, and
    // the signals that end it until it knows the program to pass them on to;
    // the started program begins with the signal mask this one had.
    sigset_t held;
    sigset_t previous;
    sigemptyset(&held);
    for (const int signal_number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) sigaddset(&held, signal_number);
    sigprocmask(SIG_BLOCK, &held, &previous);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &previous);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    terminal_lend();
    pid_t child = 0;
    const int error = host_spawn(&child, argv[0], nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        sigprocmask(SIG_SETMASK, &previous, nullptr);
        terminal_take_back();
        end.error = error;
        return end;
    }
    end.started = true;
    running_program = child;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction old_interrupt {};
    struct sigaction old_quit {};
    sigaction(SIGINT, &ignore, &old_interrupt);
    sigaction(SIGQUIT, &ignore, &old_quit);
    sigprocmask(SIG_SETMASK, &previous, nullptr);  // a break held back was dropped by ignoring it

    int status = 0;
    if (host_waitpid(child, &status, 0) != child) {
        // Its end cannot be learnt: it is ended, and counts as failed.
        end.error = errno;
        host_calls.kill(child, SIGTERM);
        while (host_calls.waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    } else if (WIFEXITED(status)) {
        end.exited = true;
        end.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        end.signal = WTERMSIG(status);
    }
    running_program = 0;
    sigaction(SIGINT, &old_interrupt, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    terminal_take_back();
    return end;
}

void host_program_pass_signal_now(int signal_number) {
    if (running_program > 0) host_calls.kill(static_cast<pid_t>(running_program), signal_number);
}
