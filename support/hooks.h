// The interrupt hooks of a program run: keyboard, Ctrl-Break, Ctrl-C and
// critical error. The install sets its flag; the restore acts only on it.
#pragma once

#include <cstdint>

#include "platform/interrupts.h"

void hooks_install();
void hooks_remove();

// Set by hooks_install (and left set by hooks_remove, which runs once).
extern std::uint8_t hooks_installed;
// The handler that was in `number` (one of the hooked vectors) before
// hooks_install; nullptr for any other vector or before the install.
interrupt_handler hooks_previous(std::uint8_t number);
