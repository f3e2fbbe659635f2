#include "assembler/parse_pass.h"

// Not built yet.
void key_macro_stage() {}
