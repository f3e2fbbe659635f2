#include "assembler/field_stores.h"
#include "assembler/parse_pass.h"
#include "assembler/record_store.h"
#include "record/key_table.h"

// Every key reads its own line into its own slot, in the stage's order of
// key families. The line-anchored lookup keeps F1 from matching CTRL-F1 or
// F10; a key without a line gets an empty slot. Four keys are read under
// their assembler names only (CTRL-MINUS, CTRL-LBRKT, CTRL-RBRKT,
// CTRL-SLASH).
void key_macro_stage() {
    for (const key_slot_range& range : key_stage_order)
        for (std::uint16_t slot = range.first; slot <= range.last; ++slot)
            store_text(key_slot_offset(slot), line_value(key_slots[slot].cfgc), key_slot_size);
}
