#include "platform/terminal.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/signals.h"
#include "platform/video_mirror.h"

namespace {

constexpr char alternate_on[] = "\x1b[?1049h\x1b[H\x1b[2J";
constexpr char alternate_off[] = "\x1b[0m\x1b[?25h\x1b[?1049l";

// What the terminal had when the program found it. Signal handlers read
// these, so they are plain data set up before any mode is changed.
termios input_saved{};
termios screen_saved{};

// What the program wants, and what is in force right now (a stop puts the
// terminal back without changing what the program wants).
volatile std::sig_atomic_t input_raw_wanted = 0;
volatile std::sig_atomic_t input_raw_applied = 0;
volatile std::sig_atomic_t alternate_wanted = 0;
volatile std::sig_atomic_t alternate_applied = 0;
volatile std::sig_atomic_t screen_raw_wanted = 0;
volatile std::sig_atomic_t screen_raw_applied = 0;
volatile std::sig_atomic_t repaint_pending = 0;

int screen_fd = -2;  // -2: not opened yet
bool screen_disabled = false;
bool restore_registered = false;

void write_all(int fd, const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(fd, bytes, count);
        if (written < 0) {
            if (errno == EINTR) continue;
            return;
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
}

void make_raw(termios& modes) {
    modes.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | IEXTEN));
    modes.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL | INLCR));
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
}

void apply_input_raw() {
    termios raw = input_saved;
    make_raw(raw);
    if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) input_raw_applied = 1;
}

void apply_screen_raw() {
    termios raw = screen_saved;
    make_raw(raw);
    if (tcsetattr(screen_fd, TCSANOW, &raw) == 0) screen_raw_applied = 1;
}

void apply_alternate() {
    if (screen_fd < 0) return;
    write_all(screen_fd, alternate_on, sizeof alternate_on - 1);
    alternate_applied = 1;
}

void restore_at_exit() { terminal_restore(); }

// Every change of the terminal goes through here first: the way back is set
// up before the way in.
void prepare_restore() {
    if (restore_registered) return;
    restore_registered = true;
    std::atexit(restore_at_exit);
    signals_route();
}

}  // namespace

void terminal_raw_enter() {
    if (input_raw_wanted || !isatty(STDIN_FILENO)) return;
    if (tcgetattr(STDIN_FILENO, &input_saved) != 0) return;
    prepare_restore();
    input_raw_wanted = 1;
    apply_input_raw();
}

void terminal_raw_leave() {
    if (!input_raw_wanted) return;
    input_raw_wanted = 0;
    if (input_raw_applied) tcsetattr(STDIN_FILENO, TCSANOW, &input_saved);
    input_raw_applied = 0;
}

int terminal_screen_fd() {
    if (screen_disabled) return -1;
    if (screen_fd == -2) screen_fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    return screen_fd;
}

void terminal_screen_disable() { screen_disabled = true; }

void terminal_screen_write(const char* bytes, std::size_t count) {
    const int fd = terminal_screen_fd();
    if (fd >= 0) write_all(fd, bytes, count);
}

void terminal_alternate_enter() {
    if (alternate_wanted || terminal_screen_fd() < 0) return;
    prepare_restore();
    alternate_wanted = 1;
    apply_alternate();
}

void terminal_alternate_leave() {
    if (!alternate_wanted) return;
    alternate_wanted = 0;
    if (alternate_applied) write_all(screen_fd, alternate_off, sizeof alternate_off - 1);
    alternate_applied = 0;
}

bool terminal_alternate_active() { return alternate_wanted != 0; }

int terminal_key_read() {
    const int fd = terminal_screen_fd();
    if (fd < 0 || tcgetattr(fd, &screen_saved) != 0) return -1;
    prepare_restore();
    screen_raw_wanted = 1;
    apply_screen_raw();
    unsigned char key = 0;
    ssize_t got;
    do {
        got = ::read(fd, &key, 1);
    } while (got < 0 && errno == EINTR);
    screen_raw_wanted = 0;
    if (screen_raw_applied) tcsetattr(fd, TCSANOW, &screen_saved);
    screen_raw_applied = 0;
    return got == 1 ? key : -1;
}

void terminal_restore() {
    if (alternate_applied && screen_fd >= 0) write_all(screen_fd, alternate_off, sizeof alternate_off - 1);
    alternate_applied = 0;
    if (input_raw_applied) tcsetattr(STDIN_FILENO, TCSANOW, &input_saved);
    input_raw_applied = 0;
    if (screen_raw_applied && screen_fd >= 0) tcsetattr(screen_fd, TCSANOW, &screen_saved);
    screen_raw_applied = 0;
}

void terminal_resume() {
    if (input_raw_wanted && !input_raw_applied) apply_input_raw();
    if (screen_raw_wanted && !screen_raw_applied) apply_screen_raw();
    if (alternate_wanted && !alternate_applied) {
        apply_alternate();
        repaint_pending = 1;
    }
}

void terminal_service() {
    if (!repaint_pending) return;
    repaint_pending = 0;
    video_mirror_repaint();
}
