// The command-line words of a program run, split from the DOS command tail.
#pragma once

#include <cstdint>
#include <span>

// Clears command_args and fills it from a command tail as the PSP holds it:
// a length byte, the text, a CR. Blanks and tabs separate the words, a CR
// ends the tail; words that find no room in the 128-byte text area or the
// 32-entry table are left out.
void command_args_split(std::span<const std::uint8_t> tail);
