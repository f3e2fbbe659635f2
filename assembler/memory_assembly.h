// cfgc's work on a control file, done in memory: what cfgc would make of
// it, for the companion tools. Nothing is written and no directory is made.
#pragma once

#include <span>

#include "assembler/control_loader.h"
#include "assembler/control_read_trace.h"
#include "assembler/control_text.h"
#include "record/prm_record.h"

// Takes the bytes of a control file in pieces into `text` as the loader
// reads a file (the lines past the bound only counted, so that a file of
// any size costs the same memory), then zeroes the image and runs every
// stage of the parse pass but the creation of directories. The DOS stand-in
// must be started: the directory fields are completed from its current
// directory, as cfgc's are.
class memory_assembly {
public:
    explicit memory_assembly(control_text& text);
    memory_assembly(const memory_assembly&) = delete;
    memory_assembly& operator=(const memory_assembly&) = delete;

    // The next bytes of the file.
    void take(std::span<const char> piece) { reading_.take(piece); }
    // Whether the bytes taken reach past the bytes cfgc reads.
    bool past_bound() const { return reading_.past_bound(); }
    // Assembles what was taken into `record`: what was read and every
    // lookup made.
    control_read_trace finish(prm_record& record);

private:
    control_text& text_;
    control_read_trace trace_;
    traced_reading reading_;
};

// The same for a file at hand whole.
control_read_trace assemble_in_memory(std::span<const char> file, control_text& text, prm_record& record);
