#include "assembler/parse_pass.h"

// Not built yet.
void modem_string_stage() {}
