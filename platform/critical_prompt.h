// DOS's own critical-error handler, as the stand-in gives it: the handler a
// program's INT 24h hook finds as the previous one. Only platform/ includes
// this.
#pragma once

#include "platform/interrupts.h"

// Asks "Abort, Retry, Fail?" on the controlling terminal and answers with
// the key pressed (AL = 2 abort, 1 retry, 3 fail); without a terminal, or
// when it has no more keys, the answer is fail.
void critical_prompt(interrupt_frame& registers);
