#include "assembler/parse_pass.h"
#include "assembler/working_blocks.h"

// After every stage that fills the options block (port table, IEMSI
// request set, options), the whole block goes into the record.
void options_copy() { copy_into_record(options_base, options_block); }
