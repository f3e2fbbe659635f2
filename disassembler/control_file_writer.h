// The whole control file that cfgd writes for a record: the prologue, then
// every section of ctl_sections in its order.
#pragma once

#include <string>

#include "disassembler/ctl_file.h"
#include "disassembler/ctl_sections.h"
#include "record/prm_record.h"

void write_control_file(const prm_record& record, ctl_output& out);
// One section: its blocks and its rows' lines, in order.
void write_section(const prm_record& record, ctl_output& out, const ctl_section& section);

// The bytes of the control file cfgd writes for the record, made in memory.
std::string control_file_bytes(const prm_record& record);
