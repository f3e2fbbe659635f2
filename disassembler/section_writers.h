// The eighteen section writers of the control file, in the order the
// driver calls them. Each reads the record and appends one section (its
// banner, comments and keyword lines) to the control file.
#pragma once

#include "disassembler/ctl_file.h"
#include "record/prm_record.h"

// Options and colours (options block, window records 0, 48 and 49).
void write_port_setup(const prm_record& record, ctl_output& out);
void write_dialing_options(const prm_record& record, ctl_output& out);
void write_protocol_options(const prm_record& record, ctl_output& out);
void write_general_options(const prm_record& record, ctl_output& out);
void write_pointer_options(const prm_record& record, ctl_output& out);
void write_colour_options(const prm_record& record, ctl_output& out);

// Directories, modem strings, handshake data.
void write_sub_directories(const prm_record& record, ctl_output& out);
void write_modem_setup(const prm_record& record, ctl_output& out);
void write_handshake_setup(const prm_record& record, ctl_output& out);

// Triggers, schedules, auto answer with the external protocols, user menus.
void write_auto_engage(const prm_record& record, ctl_output& out);
void write_auto_log_on(const prm_record& record, ctl_output& out);
void write_event_schedules(const prm_record& record, ctl_output& out);
void write_auto_answer(const prm_record& record, ctl_output& out);
void write_user_menus(const prm_record& record, ctl_output& out);

// The key macro table.
void write_alt_keys(const prm_record& record, ctl_output& out);
void write_ctrl_keys(const prm_record& record, ctl_output& out);
void write_other_keys(const prm_record& record, ctl_output& out);
void write_function_keys(const prm_record& record, ctl_output& out);
