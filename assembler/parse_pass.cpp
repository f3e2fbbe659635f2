#include "assembler/parse_pass.h"

// The stages write disjoint fields, except that the options block is copied
// into the record only after every stage that fills it (2, 3 and 5), and the
// signature and banner close the record last.
void parse_control_text() {
    window_stage();
    port_table_stage();
    iemsi_stage();
    handshake_text_stage();
    options_stage();
    options_copy();
    automation_stage();
    builtin_tables_fill();
    key_macro_stage();
    external_protocol_stage();
    modem_string_stage();
    directory_stage();
    builtin_fill();
    banner_store();
}
