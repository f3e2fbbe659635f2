#include "assembler/parse_pass.h"

// Not built yet.
void automation_stage() {}
