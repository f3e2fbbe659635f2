// The parse pass: the stages that fill the parameter record from the
// control text and the built-in tables, as one table in the order they run.
//
// Each stage gets the control text and the record it fills. The stages write
// disjoint fields, except that the options block starts from its built-in
// default in the port-table stage before the IEMSI and options stages patch
// it, and the banner closes the record last; every other order is the
// program's own.
#pragma once

#include <array>
#include <string_view>

#include "assembler/control_text.h"
#include "record/prm_record.h"

using parse_stage_function = void (*)(const control_text& text, prm_record& record);

struct parse_stage {
    std::string_view name;
    parse_stage_function run;
};

void window_stage(const control_text& text, prm_record& record);               // window table, separator line
void port_table_stage(const control_text& text, prm_record& record);           // bytes 0-3, options default, ports
void iemsi_stage(const control_text& text, prm_record& record);                // IEMSI, request set, software name, EMSI
void handshake_text_stage(const control_text& text, prm_record& record);       // passwords .. dial modifiers
void options_stage(const control_text& text, prm_record& record);              // colours .. KeyRef
void automation_stage(const control_text& text, prm_record& record);           // triggers, answer, schedules, menus
void builtin_tables_stage(const control_text& text, prm_record& record);       // protocol and macro names, ANSI
void key_macro_stage(const control_text& text, prm_record& record);            // the 139 key macros
void external_protocol_stage(const control_text& text, prm_record& record);    // external protocols, utility commands
void modem_string_stage(const control_text& text, prm_record& record);         // modem commands and responses
void directory_field_stage(const control_text& text, prm_record& record);      // the nine directory paths
void directory_creation_stage(const control_text& text, prm_record& record);   // missing directories made
void help_and_logo_stage(const control_text& text, prm_record& record);        // help lines, packed logo
void banner_stage(const control_text& text, prm_record& record);               // signature and banner

inline constexpr std::array<parse_stage, 14> parse_stages{{
    {"window", window_stage},
    {"port table", port_table_stage},
    {"iemsi", iemsi_stage},
    {"handshake texts", handshake_text_stage},
    {"options", options_stage},
    {"automation", automation_stage},
    {"built-in tables", builtin_tables_stage},
    {"key macros", key_macro_stage},
    {"external protocols", external_protocol_stage},
    {"modem strings", modem_string_stage},
    {"directory fields", directory_field_stage},
    {"directory creation", directory_creation_stage},
    {"help and logo", help_and_logo_stage},
    {"banner", banner_stage},
}};

// The stage of a name; nullptr when there is none.
const parse_stage* parse_stage_named(std::string_view name);

// Runs every stage in order.
void parse_control_text(const control_text& text, prm_record& record);
