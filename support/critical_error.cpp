/*
 * Handles a DOS critical error by drawing a two-line banner at the screen's top-left, letting the
 * handler that was in place before the install ask the user, and reducing its answer to retry or
 * fail.
 */
#include "support/critical_error.h"

#include "support/dos.h"
#include "support/hooks.h"
#include "support/screen.h"
#include "support/startup.h"

namespace {

constexpr std::uint8_t choice_retry = 1;
constexpr std::uint8_t choice_fail = 3;

}  // namespace

void critical_error_hook(interrupt_frame& registers) {
    // Its carriage returns and line feeds put the two lines on rows 1 and 2.
    static constexpr char banner[] =
        "\r\n ZEL Programming  --  Critical  Error  Handler \r\n lending temporary control to operating system ";
    if (hooks_installed) screen_write_at(banner, 0, 0);

    // With no previous handler, as before the install, the answer is fail.
    std::uint8_t choice = choice_fail;
    if (const interrupt_handler previous = hooks_previous(interrupt_critical_error)) {
        previous(registers);
        choice = static_cast<std::uint8_t>(registers.ax & 0xFF);
    }

    break_flags.critical_error = 1;
    dos_error_record();
    const std::uint8_t answer = choice == choice_retry ? choice_retry : choice_fail;
    registers.ax = static_cast<std::uint16_t>((registers.ax & 0xFF00) | answer);
}
