// cfgc's work on a control file, done in memory: what cfgc would make of
// it, for the companion tools. Nothing is written and no directory is made.
#pragma once

#include <vector>

#include "assembler/control_read_trace.h"
#include "assembler/control_text.h"
#include "record/prm_record.h"

// Reads the bytes of a control file into `text` as the loader reads a file,
// zeroes the image and runs every stage of the parse pass but the creation
// of directories. Returns what it read and every lookup it made (the file's
// bytes included). The DOS stand-in must be started: the directory fields
// are completed from its current directory, as cfgc's are.
control_read_trace assemble_in_memory(std::vector<char> file, control_text& text, prm_record& record);
