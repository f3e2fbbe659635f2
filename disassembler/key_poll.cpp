/*
 * Polls the keyboard without blocking, giving DOS its idle call each time.
 */
#include "disassembler/key_poll.h"

#include "platform/keyboard.h"

std::uint16_t key_poll() {
    dos_idle();
    if (!bios_key_waiting()) return 0;
    return bios_key_read();
}
