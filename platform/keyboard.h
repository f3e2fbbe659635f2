// The keyboard as the BIOS and DOS offer it (INT 16h functions 01h and 00h,
// INT 28h), stood in by standard input.
//
// A key is a BIOS key word: the scan code in the high byte, the character in
// the low byte (0 for keys without a character: arrows, function keys, Home,
// End, PgUp, PgDn, Ins, Del).
//
// - Standard input a terminal: it is in raw mode (no echo, no line
//   buffering) from the first keyboard call until keyboard_release or the
//   program's end, and always put back (platform/terminal.h). Escape
//   sequences become the key words of their keys; an Esc with no further
//   byte within about 50 ms is the Esc key (27); Enter is 13.
// - Standard input anything else: each byte is one key; a line feed counts
//   as Enter (13). The end of the input, or input that cannot be read,
//   counts as Esc, so a wait for an answer always ends; input that cannot
//   be read is also said on standard error.
//
// Every key that reaches the buffer raises the keyboard interrupt (09h).
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr std::uint16_t key_escape = 0x011B;
inline constexpr std::uint16_t key_enter = 0x1C0D;
// Extended keys: character 0, the scan code of the key in the high byte.
inline constexpr std::uint16_t key_home = 0x4700;
inline constexpr std::uint16_t key_up = 0x4800;
inline constexpr std::uint16_t key_page_up = 0x4900;
inline constexpr std::uint16_t key_left = 0x4B00;
inline constexpr std::uint16_t key_right = 0x4D00;
inline constexpr std::uint16_t key_end = 0x4F00;
inline constexpr std::uint16_t key_down = 0x5000;
inline constexpr std::uint16_t key_page_down = 0x5100;

// INT 16h function 01h: true when a key is waiting (it stays in the buffer).
bool bios_key_waiting();
// INT 16h function 00h: takes the next key from the buffer, waiting for one
// when none is there.
std::uint16_t bios_key_read();
// INT 28h, the DOS idle call: lets the host sleep briefly (about 10 ms, less
// when input arrives), so that a program polling for a key never spins.
void dos_idle();

// Ends the wait for keys: a terminal leaves raw mode. The next keyboard call
// enters it again.
void keyboard_release();
// Empties the buffer and forgets the end of the input (in-process tests).
void keyboard_reset();

// The key word of one terminal escape sequence, the leading Esc included
// ("\x1b[A", "\x1bOP", "\x1b[15~", "\x1b[1;5C", "\x1bx" for Alt-X); 0 for a
// sequence that names no key of the PC keyboard. Modifiers of arrows and
// function keys are dropped except Shift, Ctrl and Alt on F1..F12, which
// give their own scan codes as on the PC.
std::uint16_t keyboard_decode_sequence(std::string_view sequence);
// The key word of one byte as a key (not Esc-led): letters, digits and
// punctuation with the scan code of their key on a US keyboard, control
// characters with that of their letter, CR as Enter, bytes 128..255 with
// scan code 0.
std::uint16_t keyboard_decode_byte(std::uint8_t byte);
