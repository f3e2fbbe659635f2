#include "assembler/parse_pass.h"

// Not built yet.
void banner_store() {}
