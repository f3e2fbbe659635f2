// The answer to cfgd's prompt, polled through the BIOS keyboard.
#pragma once

#include <cstdint>

// Gives DOS its idle call, then asks whether a key is waiting and, if one
// is, reads it. 0 when no key is waiting, else the BIOS key word (scan code
// high, character low).
std::uint16_t key_poll();
