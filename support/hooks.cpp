#include "support/hooks.h"

#include <array>

#include "support/critical_error.h"
#include "support/startup.h"

std::uint8_t hooks_installed = 0;

namespace {

struct hook {
    std::uint8_t number;
    interrupt_handler handler;
};

std::array<interrupt_handler, 4> previous{};  // by the place of the vector in `hooks`

// The handler that was in a hooked vector before the install.
interrupt_handler previous_of(std::uint8_t number);

void keyboard_hook(interrupt_frame& registers) {
    break_flags.key_event = 1;
    previous_of(interrupt_keyboard)(registers);
}

// The break is kept as a flag; the previous handler never hears of it.
void ctrl_break_hook(interrupt_frame&) { break_flags.ctrl_break = 1; }
void ctrl_c_hook(interrupt_frame&) { break_flags.ctrl_c = 1; }

// In the order they are taken over; `previous` follows it.
constexpr std::array<hook, 4> hooks{{
    {interrupt_keyboard, keyboard_hook},
    {interrupt_ctrl_break, ctrl_break_hook},
    {interrupt_ctrl_c, ctrl_c_hook},
    {interrupt_critical_error, critical_error_hook},
}};

interrupt_handler previous_of(std::uint8_t number) {
    for (std::size_t i = 0; i < hooks.size(); ++i)
        if (hooks[i].number == number) return previous[i];
    return nullptr;
}

}  // namespace

void hooks_install() {
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        interrupts_disable();
        previous[i] = interrupt_vector_get(hooks[i].number);
        interrupt_vector_set(hooks[i].number, hooks[i].handler);
        interrupts_enable();
    }
    hooks_installed = 1;
}

void hooks_remove() {
    if (!hooks_installed) return;
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        interrupts_disable();
        interrupt_vector_set(hooks[i].number, previous[i]);
        interrupts_enable();
    }
}

interrupt_handler hooks_previous(std::uint8_t number) { return hooks_installed ? previous_of(number) : nullptr; }
