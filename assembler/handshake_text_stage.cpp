#include "assembler/parse_pass.h"

// Not built yet.
void handshake_text_stage() {}
