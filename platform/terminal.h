// The controlling terminal: keyboard raw mode and its restoration.
#pragma once

// Puts standard input, when it is a terminal, into raw mode (no echo, no line
// buffering); restored by terminal_raw_leave, at exit and on every signal
// that ends or stops the program.
void terminal_raw_enter();
void terminal_raw_leave();
