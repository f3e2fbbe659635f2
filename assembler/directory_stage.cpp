#include "assembler/parse_pass.h"

// Not built yet.
void directory_stage() {}
