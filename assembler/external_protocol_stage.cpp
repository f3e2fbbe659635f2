#include "assembler/parse_pass.h"

// Not built yet.
void external_protocol_stage() {}
