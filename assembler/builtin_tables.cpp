#include "assembler/field_stores.h"
#include "assembler/parse_pass.h"
#include "record/builtin_texts.h"

// Protocol menu names, macro command names (slots 32 and 72 stay zero) and
// the ANSI sequences in caret form; nothing in the control text changes them.
void builtin_tables_fill() {
    store_builtin_area(protocol_menu_names);
    store_builtin_area(macro_command_names);
    store_builtin_area(ansi_sequences);
}
