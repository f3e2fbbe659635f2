// The controlling terminal: keyboard raw mode, the screen the video mirror
// draws on, and putting both back on every way out.
#pragma once

#include <cstddef>

// While the program runs with a controlling terminal, the keys typed there
// are not echoed over its screen: ECHO is off from this call until the end
// of the run (put back on every way out, and while the program is stopped).
// A program started in the background leaves the terminal alone.
void terminal_quiet_enter();

// Puts standard input, when it is a terminal, into raw mode (no echo, no line
// buffering; Ctrl-C and Ctrl-\ still become signals); restored by
// terminal_raw_leave, at exit and on every signal that ends or stops the
// program.
void terminal_raw_enter();
void terminal_raw_leave();

// The controlling terminal, opened once; -1 when the program has none or
// drawing on it is switched off.
int terminal_screen_fd();
// Whether the screen can be drawn on: there is a controlling terminal, and
// it can address the cursor (TERM is not "dumb"). A terminal that cannot
// still reads keys and shows plain lines.
bool terminal_draws();
// Switches drawing on the controlling terminal off (in-process tests read
// the video buffer instead).
void terminal_screen_disable();
// Draws on `fd` in place of the controlling terminal (in-process tests that
// need the screen shown to someone: a descriptor of theirs, /dev/null). The
// caller keeps the descriptor; it is forgotten by the next disable or use.
void terminal_screen_use(int fd);
// Writes all bytes to the controlling terminal.
void terminal_screen_write(const char* bytes, std::size_t count);
// The terminal's alternate screen, entered cleared; leaving it shows the
// normal screen again as it was. `repaint` draws it again whole (after the
// program was stopped and continued, from terminal_service).
void terminal_alternate_enter(void (*repaint)());
void terminal_alternate_leave();
bool terminal_alternate_active();
// Reads one key from the controlling terminal in raw mode; -1 when there is
// no terminal or it has nothing more to read.
int terminal_key_read();

// While another program has the terminal (one this program starts and
// waits for): the terminal has the modes the program found it in, and none
// of the program's own come back after a stop. Taken back, the program's
// modes are set again over what the terminal has then.
void terminal_lend();
void terminal_take_back();

// Puts the terminal back as the program found it: normal screen, default
// colours, the modes of standard input. Safe inside a signal handler; runs
// at exit.
void terminal_restore();
// Brings the program's modes back after a stop (SIGCONT), whatever happened
// to the terminal meanwhile; the screen is drawn again whole by
// terminal_service.
void terminal_resume();
// Does what a signal left for the program's own flow (after a stop: the
// alternate screen drawn again by its repaint, and the question of a
// program that waits for a key shown again); called by the waits and the
// video writes.
void terminal_service();
