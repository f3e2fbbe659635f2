// The whole control file that cfgd writes for a record: the prologue, then
// the eighteen sections in their order.
#pragma once

#include "disassembler/ctl_file.h"
#include "record/prm_record.h"

void write_control_file(const prm_record& record, ctl_output& out);
