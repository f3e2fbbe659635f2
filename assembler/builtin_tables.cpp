#include "assembler/parse_pass.h"

// Not built yet.
void builtin_tables_fill() {}
