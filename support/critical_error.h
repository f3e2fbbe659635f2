// The program's critical-error handler (INT 24h): a banner straight into
// video memory, then DOS's own prompt, then retry or fail.
#pragma once

#include "platform/interrupts.h"

// Answers with AL = 1 (retry) when the previous handler chose retry and
// AL = 3 (fail) for every other choice, so the program keeps control.
void critical_error_hook(interrupt_frame& registers);
