#include "platform/terminal.h"

// Placeholder until the terminal layer lands.
void terminal_raw_enter() {}
void terminal_raw_leave() {}
