#include "support/startup.h"

#include <array>
#include <cstdlib>

#include "platform/dos_host.h"
#include "support/command_tail.h"
#include "support/dos.h"
#include "support/hooks.h"
#include "support/text.h"

break_flags_state break_flags{};

namespace {

constexpr std::uint16_t best_fit = 1;

// What library_start has set up, each with its own flag, so that
// program_exit undoes exactly that.
std::uint16_t saved_strategy = 0;
bool strategy_saved = false;
std::array<char, 70> saved_directory{};
bool directory_saved = false;

// Prints the reason for a failed set-up step, without a line end, and ends.
[[noreturn]] void set_up_failed() {
    if (const char* reason = dos_error_text(); reason != nullptr)
        file_write(reason, text_length(reason), console_handle);
    program_exit();
}

}  // namespace

int library_start() {
    if (dos_version().major < 3) {
        // The message goes out with its terminating NUL: 36 bytes.
        static constexpr char too_old[] = "DOS version 3 and recent required\r\n";
        static_assert(sizeof too_old == 36);
        file_write(too_old, sizeof too_old, console_handle);
        program_exit();
    }

    const dos_result<std::uint16_t> strategy = dos_get_strategy();
    if (strategy.error != 0) set_up_failed();
    saved_strategy = strategy.value;
    strategy_saved = true;
    if (dos_set_strategy(best_fit) != 0) set_up_failed();

    hooks_install();

    command_args_split(dos_command_tail());

    // The flag goes up only with a directory to go back to.
    if (dir_current(saved_directory.data()) == nullptr) set_up_failed();
    directory_saved = true;
    return 1;
}

void program_exit() {
    hooks_remove();
    if (directory_saved) dir_restore(saved_directory.data());
    if (strategy_saved) dos_set_strategy(saved_strategy);
    std::exit(0);
}
