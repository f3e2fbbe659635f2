#include "assembler/parse_pass.h"

// Not built yet.
void port_table_stage() {}
