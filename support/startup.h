// Start-up and exit of both programs: command line, DOS version, saved
// directory, interrupt hooks and their flags.
#pragma once

#include <array>
#include <cstdint>

struct command_args_state {
    std::int16_t last_arg_index;            // -1 when there is no argument
    std::array<char, 128> texts;            // the argument texts, one after the other
    std::array<const char*, 32> table;      // entry 0: first argument after the program name
};
extern command_args_state command_args;

struct break_flags_state {
    volatile std::uint8_t key_event;
    volatile std::uint8_t ctrl_break;
    volatile std::uint8_t ctrl_c;
    volatile std::uint8_t critical_error;
};
extern break_flags_state break_flags;

// Returns 1; ends the program through program_exit when it cannot set up.
int library_start();
[[noreturn]] void program_exit();
