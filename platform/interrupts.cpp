#include "platform/interrupts.h"

#include <signal.h>

#include <array>
#include <atomic>

#include "platform/critical_prompt.h"
#include "platform/dos_host.h"
#include "platform/signals.h"

namespace {

void no_action(interrupt_frame&) {}
// DOS's own critical-error handler: its prompt, answered in AL.
void dos_critical_prompt(interrupt_frame& registers) {
    registers.ax = static_cast<std::uint16_t>((registers.ax & 0xFF00) | critical_prompt_answer());
}
// A break raises its interrupt.
void raise_break(bool ctrl_c) { interrupt_raise(ctrl_c ? interrupt_ctrl_c : interrupt_ctrl_break); }
// Without hooks, a break ends the program as the host's default would.
void default_ctrl_break(interrupt_frame&) { signals_end_program(SIGQUIT); }
void default_ctrl_c(interrupt_frame&) { signals_end_program(SIGINT); }

interrupt_handler layer_handler(std::uint8_t number) {
    switch (number) {
        case interrupt_ctrl_break: return default_ctrl_break;
        case interrupt_ctrl_c: return default_ctrl_c;
        case interrupt_critical_error: return dos_critical_prompt;
        default: return no_action;
    }
}

// Signal handlers read the table, so each entry is a lock-free atomic;
// nullptr stands for the layer's own handler.
std::array<std::atomic<interrupt_handler>, 256> vectors{};
static_assert(std::atomic<interrupt_handler>::is_always_lock_free);

// DOS offers a critical error to INT 24h with the error (0 = write-protected
// .. 0Ch = general failure, i.e. extended code - 19) in DI and the choice
// coming back in AL: 0 ignore, 1 retry, 2 abort, 3 fail.
constexpr std::uint8_t first_critical_code = 19;

int raise_critical_error(std::uint8_t code) {
    interrupt_frame registers{};
    registers.di = static_cast<std::uint16_t>(code >= first_critical_code ? code - first_critical_code : 0x0C);
    interrupt_raise(interrupt_critical_error, registers);
    return (registers.ax & 0xFF) == critical_retry ? critical_retry : critical_fail;
}

int blocked_depth = 0;

}  // namespace

interrupt_handler interrupt_vector_get(std::uint8_t number) {
    const interrupt_handler handler = vectors[number].load();
    return handler ? handler : layer_handler(number);
}

void interrupt_vector_set(std::uint8_t number, interrupt_handler handler) {
    const interrupt_handler own = layer_handler(number);
    if (handler == nullptr) handler = own;
    vectors[number].store(handler);
    if (number == interrupt_ctrl_c || number == interrupt_ctrl_break) {
        signals_on_break(raise_break);
        signals_route();
    }
    // The DOS stand-in offers its critical errors to INT 24h once a program
    // has hooked it; before that a failing call simply fails.
    if (number == interrupt_critical_error)
        host_set_critical_error_handler(handler == own ? nullptr : raise_critical_error);
}

void interrupt_raise(std::uint8_t number, interrupt_frame& registers) { interrupt_vector_get(number)(registers); }

void interrupt_raise(std::uint8_t number) {
    interrupt_frame registers{};
    interrupt_raise(number, registers);
}

void interrupt_vectors_reset() {
    for (unsigned n = 0; n < vectors.size(); ++n) interrupt_vector_set(static_cast<std::uint8_t>(n), nullptr);
}

void interrupts_disable() {
    if (blocked_depth++ > 0) return;
    sigset_t events;
    signals_asynchronous(events);
    sigprocmask(SIG_BLOCK, &events, nullptr);
}

void interrupts_enable() {
    if (blocked_depth == 0 || --blocked_depth > 0) return;
    sigset_t events;
    signals_asynchronous(events);
    sigprocmask(SIG_UNBLOCK, &events, nullptr);
}
