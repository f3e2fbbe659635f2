#include "assembler/parse_pass.h"

// Not built yet.
void options_stage() {}
