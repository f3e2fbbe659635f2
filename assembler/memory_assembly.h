// cfgc's work on a control file, done in memory: what cfgc would make of
// it, for the companion tools. Nothing is written and no directory is made.
#pragma once

#include <cstdint>
#include <span>

#include "assembler/control_text.h"
#include "record/prm_record.h"

// Reads the bytes of a control file into `text` as the loader reads a file,
// zeroes the image and runs every stage of the parse pass but the creation
// of directories. The DOS stand-in must be started: the directory fields
// are completed from its current directory, as cfgc's are. `origin`, when
// given, is as for normalise_control_text.
void assemble_in_memory(std::span<const char> file, control_text& text, prm_record& record,
                        std::span<std::uint32_t> origin = {});
