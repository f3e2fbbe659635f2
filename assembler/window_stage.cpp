#include "assembler/parse_pass.h"

// Not built yet.
void window_stage() {}
