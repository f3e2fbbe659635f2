#include "platform/terminal.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include "platform/host_calls.h"
#include "platform/host_state.h"
#include "platform/scope_guard.h"
#include "platform/signals.h"

namespace {

constexpr char alternate_on[] = "\x1b[?1049h\x1b[H\x1b[2J";
constexpr char alternate_off[] = "\x1b[0m\x1b[?25h\x1b[?1049l";

// What the terminal had when the program found it. Signal handlers read
// these, so they are plain data set up before any mode is changed.
termios found_saved{};   // the controlling terminal at the start of the run
termios input_saved{};   // standard input when raw mode was entered
termios screen_saved{};  // the controlling terminal when a key was read from it

// What the program wants, and what is in force right now (a stop puts the
// terminal back without changing what the program wants).
volatile std::sig_atomic_t quiet_wanted = 0;
volatile std::sig_atomic_t quiet_applied = 0;
volatile std::sig_atomic_t input_raw_wanted = 0;
volatile std::sig_atomic_t input_raw_applied = 0;
volatile std::sig_atomic_t alternate_wanted = 0;
volatile std::sig_atomic_t alternate_applied = 0;
volatile std::sig_atomic_t screen_raw_wanted = 0;
volatile std::sig_atomic_t screen_raw_applied = 0;
volatile std::sig_atomic_t repaint_pending = 0;
volatile std::sig_atomic_t prompt_pending = 0;
bool quiet_lent = false;

int screen_fd = -2;  // -2: not opened yet
void (*alternate_repaint)() = nullptr;  // draws the alternate screen again
bool screen_disabled = false;
bool restore_registered = false;

// Who makes a terminal call. The program's own flow goes through the
// wrappers, so that fault rules reach it. Putting the terminal back runs
// inside signal handlers (and at exit), where the fault table, with its
// counters and its matching of names, is no safe thing to use: that path
// calls the table's entries themselves.
enum class caller : unsigned char { program, signal_handler };

// A write that fails leaves the rest of these bytes undrawn: the program
// goes on as if they had been shown.
void write_all(int fd, const char* bytes, std::size_t count, caller from) {
    while (count > 0) {
        const ssize_t written = from == caller::program ? host_write(fd, bytes, count, host_terminal_path)
                                                        : host_calls.write(fd, bytes, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
}

bool set_modes(int fd, const termios& modes, const char* file, caller from) {
    const int result = from == caller::program ? host_tcsetattr(fd, TCSANOW, &modes, file)
                                               : host_calls.tcsetattr(fd, TCSANOW, &modes);
    return result == 0;
}

void make_raw(termios& modes) {
    modes.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | IEXTEN));
    modes.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL | INLCR));
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
}

// Whether the program runs in the terminal's foreground. Only then may it
// change the terminal's modes: a background job that tries is stopped
// (SIGTTOU), and keys typed go to the foreground job, not to it. Left out of
// the host table: a query that fails only when handed a descriptor that is
// no terminal, and safe inside a signal handler.
bool in_foreground(int fd) { return tcgetpgrp(fd) == getpgrp(); }

// The run's own modes of the controlling terminal: as found, without echo.
void apply_quiet(caller from) {
    termios quiet = found_saved;
    quiet.c_lflag &= static_cast<tcflag_t>(~(ECHO | ECHONL));
    if (set_modes(screen_fd, quiet, host_terminal_path, from)) quiet_applied = 1;
}

void apply_input_raw(caller from) {
    termios raw = input_saved;
    make_raw(raw);
    if (set_modes(STDIN_FILENO, raw, host_input_name, from)) input_raw_applied = 1;
}

void apply_screen_raw(caller from) {
    termios raw = screen_saved;
    make_raw(raw);
    if (set_modes(screen_fd, raw, host_terminal_path, from)) screen_raw_applied = 1;
}

void apply_alternate(caller from) {
    if (screen_fd < 0) return;
    write_all(screen_fd, alternate_on, sizeof alternate_on - 1, from);
    alternate_applied = 1;
}

void restore_at_exit() { terminal_restore(); }

// Every change of the terminal goes through here first: the way back is set
// up before the way in.
void prepare_restore() {
    if (restore_registered) return;
    restore_registered = true;
    std::atexit(restore_at_exit);
    signals_on_terminal(terminal_restore, terminal_resume);
    signals_route();
}

}  // namespace

void terminal_quiet_enter() {
    if (quiet_wanted) return;
    const int fd = terminal_screen_fd();
    if (fd < 0 || !in_foreground(fd) || host_tcgetattr(fd, &found_saved, host_terminal_path) != 0) return;
    prepare_restore();
    quiet_wanted = 1;
    apply_quiet(caller::program);
}

void terminal_raw_enter() {
    if (input_raw_wanted || !host_isatty(STDIN_FILENO, host_input_name)) return;
    if (host_tcgetattr(STDIN_FILENO, &input_saved, host_input_name) != 0) return;
    prepare_restore();
    input_raw_wanted = 1;
    apply_input_raw(caller::program);
}

void terminal_raw_leave() {
    if (!input_raw_wanted) return;
    input_raw_wanted = 0;
    if (input_raw_applied) set_modes(STDIN_FILENO, input_saved, host_input_name, caller::program);
    input_raw_applied = 0;
}

int terminal_screen_fd() {
    if (screen_disabled) return -1;
    if (screen_fd == -2) screen_fd = host_open(host_terminal_path, O_RDWR | O_NOCTTY, 0, host_terminal_path);
    return screen_fd;
}

bool terminal_draws() {
    if (terminal_screen_fd() < 0) return false;
    // The environment is read once: a program does not change its own TERM.
    static const bool addresses_cursor = [] {
        const char* const type = std::getenv("TERM");
        return type == nullptr || std::string_view(type) != "dumb";
    }();
    return addresses_cursor;
}

// The screen changes: what was shown on the old one is no concern of the new.
void terminal_screen_disable() {
    screen_disabled = true;
    screen_fd = -2;
    alternate_wanted = 0;
    alternate_applied = 0;
    quiet_wanted = 0;
    quiet_applied = 0;
}

void terminal_screen_use(int fd) {
    terminal_screen_disable();
    screen_disabled = false;
    screen_fd = fd;
}

void terminal_screen_write(const char* bytes, std::size_t count) {
    const int fd = terminal_screen_fd();
    if (fd >= 0) write_all(fd, bytes, count, caller::program);
}

void terminal_alternate_enter(void (*repaint)()) {
    if (alternate_wanted || terminal_screen_fd() < 0) return;
    alternate_repaint = repaint;
    prepare_restore();
    alternate_wanted = 1;
    apply_alternate(caller::program);
}

void terminal_alternate_leave() {
    if (!alternate_wanted) return;
    alternate_wanted = 0;
    if (alternate_applied) write_all(screen_fd, alternate_off, sizeof alternate_off - 1, caller::program);
    alternate_applied = 0;
}

bool terminal_alternate_active() { return alternate_wanted != 0; }

int terminal_key_read() {
    const int fd = terminal_screen_fd();
    if (fd < 0 || host_tcgetattr(fd, &screen_saved, host_terminal_path) != 0) return -1;
    prepare_restore();
    screen_raw_wanted = 1;
    apply_screen_raw(caller::program);
    const scope_guard put_back([] {
        screen_raw_wanted = 0;
        if (screen_raw_applied) set_modes(screen_fd, screen_saved, host_terminal_path, caller::program);
        screen_raw_applied = 0;
    });
    // A key that cannot be read is no key: the terminal has nothing more.
    unsigned char key = 0;
    return host_read(fd, &key, 1, host_terminal_path) == 1 ? key : -1;
}

void terminal_lend() {
    quiet_lent = quiet_wanted != 0;
    quiet_wanted = 0;
    if (quiet_applied && screen_fd >= 0) set_modes(screen_fd, found_saved, host_terminal_path, caller::program);
    quiet_applied = 0;
}

void terminal_take_back() {
    if (!quiet_lent) return;
    quiet_lent = false;
    if (screen_fd < 0 || !in_foreground(screen_fd) || host_tcgetattr(screen_fd, &found_saved, host_terminal_path) != 0)
        return;
    quiet_wanted = 1;
    apply_quiet(caller::program);
}

void terminal_restore() {
    if (alternate_applied && screen_fd >= 0)
        write_all(screen_fd, alternate_off, sizeof alternate_off - 1, caller::signal_handler);
    alternate_applied = 0;
    if (input_raw_applied) set_modes(STDIN_FILENO, input_saved, host_input_name, caller::signal_handler);
    input_raw_applied = 0;
    if (screen_raw_applied && screen_fd >= 0)
        set_modes(screen_fd, screen_saved, host_terminal_path, caller::signal_handler);
    screen_raw_applied = 0;
    // Last: the modes above were taken while the echo was off.
    if (quiet_applied && screen_fd >= 0) set_modes(screen_fd, found_saved, host_terminal_path, caller::signal_handler);
    quiet_applied = 0;
}

// Runs inside the handlers of SIGTSTP and SIGCONT. Whoever had the terminal
// meanwhile (the shell, another program; a SIGSTOP leaves no chance to put
// it back first) may have changed its modes and drawn over the screen: every
// mode the program wants is set again, and its screen drawn again whole.
void terminal_resume() {
    // Continued in the background (bg): the terminal is the foreground's.
    if (screen_fd >= 0 && !in_foreground(screen_fd)) return;
    if (quiet_wanted) apply_quiet(caller::signal_handler);
    if (input_raw_wanted) {
        apply_input_raw(caller::signal_handler);
        prompt_pending = 1;  // the program waits for a key: its question is shown again
    }
    if (screen_raw_wanted) apply_screen_raw(caller::signal_handler);
    if (alternate_wanted) {
        apply_alternate(caller::signal_handler);
        repaint_pending = 1;
    }
}

void terminal_service() {
    if (prompt_pending) {
        prompt_pending = 0;
        host_files_show_terminal_line_again();
    }
    if (!repaint_pending) return;
    repaint_pending = 0;
    if (alternate_repaint != nullptr) alternate_repaint();
}
