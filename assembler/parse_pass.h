// The parse pass: thirteen stages that fill the parameter record from the
// control text and the built-in tables, run in this order.
#pragma once

void parse_control_text();

void window_stage();             // 1: window table, separator line
void port_table_stage();         // 2: record bytes 0-3, serial-port table
void iemsi_stage();              // 3: IEMSI strings, request set, software name, EMSI
void handshake_text_stage();     // 4: passwords .. dial modifiers
void options_stage();            // 5: colours, flags, numbers, port, baud, file names, KeyRef
void options_copy();             // 6: the options block into the record
void automation_stage();         // 7: key-translation names, triggers, answer, schedules, menus
void builtin_tables_fill();      // 8: protocol menu names, macro command names, ANSI sequences
void key_macro_stage();          // 9: the 139 key macros
void external_protocol_stage();  // 10: external protocols, then the utility commands
void modem_string_stage();       // 11: modem commands and responses
void directory_stage();          // 12: directory fields, then missing directories created
void builtin_fill();             // 13a: help lines, packed logo
void banner_store();             // 13b: signature byte and banner, the last store
