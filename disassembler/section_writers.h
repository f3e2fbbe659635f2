// The eighteen section writers of the control file, in the order the
// driver calls them. Each appends one section (its banner, comments and
// keyword lines) to KES.CTL; none takes an argument or has a result.
#pragma once

// Options and colours (options block, window records 0, 48 and 49).
void write_port_setup();
void write_dialing_options();
void write_protocol_options();
void write_general_options();
void write_pointer_options();
void write_colour_options();

// Directories, modem strings, handshake data.
void write_sub_directories();
void write_modem_setup();
void write_handshake_setup();

// Triggers, schedules, auto answer with the external protocols, user menus.
void write_auto_engage();
void write_auto_log_on();
void write_event_schedules();
void write_auto_answer();
void write_user_menus();

// The key macro table.
void write_alt_keys();
void write_ctrl_keys();
void write_other_keys();
void write_function_keys();
