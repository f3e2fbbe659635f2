#include "assembler/parse_pass.h"

// Not built yet.
void iemsi_stage() {}
