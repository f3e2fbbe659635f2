#include "support/hooks.h"

#include <array>

#include "support/critical_error.h"
#include "support/startup.h"

std::uint8_t hooks_installed = 0;
tick_counters_state tick_counters{};

namespace {

struct hook {
    std::uint8_t number;
    interrupt_handler handler;
};

std::array<interrupt_handler, 6> previous{};  // by the place of the vector in `hooks`
std::uint8_t saved_mask = 0;
std::uint8_t mask_saved = 0;

// The handler that was in a hooked vector before the install.
interrupt_handler previous_of(std::uint8_t number);

// A divide error cannot happen in this code: no division here has a divisor
// that can be 0, and a host division by zero would not return to the
// program anyway. The vector is still taken over, as every program run does,
// and the hook returns at once, so that the program goes on.
void divide_error_hook(interrupt_frame&) {}

void keyboard_hook(interrupt_frame& registers) {
    break_flags.key_event = 1;
    previous_of(interrupt_keyboard)(registers);
}

void timer_hook(interrupt_frame& registers) {
    tick_counters.up_byte = static_cast<std::uint8_t>(tick_counters.up_byte + 1);
    tick_counters.up_word = static_cast<std::uint16_t>(tick_counters.up_word + 1);
    if (tick_counters.down_word != 0) tick_counters.down_word = static_cast<std::uint16_t>(tick_counters.down_word - 1);
    previous_of(interrupt_user_tick)(registers);
}

// The break is kept as a flag; the previous handler never hears of it.
void ctrl_break_hook(interrupt_frame&) { break_flags.ctrl_break = 1; }
void ctrl_c_hook(interrupt_frame&) { break_flags.ctrl_c = 1; }

// In the order they are taken over; `previous` follows it.
constexpr std::array<hook, 6> hooks{{
    {interrupt_divide_error, divide_error_hook},
    {interrupt_keyboard, keyboard_hook},
    {interrupt_user_tick, timer_hook},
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

void interrupt_mask_save() {
    saved_mask = pic_mask_read();
    mask_saved = 1;
}

void interrupt_mask_restore() {
    if (mask_saved) pic_mask_write(saved_mask);
}
