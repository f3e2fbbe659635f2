// The interrupt hooks of a program run (divide error, keyboard, timer tick,
// Ctrl-Break, Ctrl-C, critical error) and the interrupt-controller mask.
// Each install or save sets its own flag; each restore acts only on its flag.
#pragma once

#include <cstdint>

#include "platform/interrupts.h"

void hooks_install();
void hooks_remove();
void interrupt_mask_save();
void interrupt_mask_restore();

// Set by hooks_install (and left set by hooks_remove, which runs once).
extern std::uint8_t hooks_installed;
// The handler that was in `number` (one of the six hooked vectors) before
// hooks_install; nullptr for any other vector or before the install.
interrupt_handler hooks_previous(std::uint8_t number);

// Counted by the timer hook: two up, one down (it stops at 0). Neither
// program reads them; the error box sets the down-counter to 0.
struct tick_counters_state {
    volatile std::uint8_t up_byte;
    volatile std::uint16_t up_word;
    volatile std::uint16_t down_word;
};
extern tick_counters_state tick_counters;
