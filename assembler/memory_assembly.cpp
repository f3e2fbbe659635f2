/*
 * Reads a control file given in memory the way cfgc does: take feeds its pieces to a traced
 * reading of the emptied text's load area. Finish then normalises the bytes read, zeroes the
 * record and runs the parse stages with lookups recorded.
 */
#include "assembler/memory_assembly.h"

#include <utility>

#include "assembler/parse_pass.h"

namespace {

// The load area of a text emptied first, as the loader empties it.
std::span<char> cleared_load_area(control_text& text) {
    text.clear();
    return text.load_area();
}

}  // namespace

// reading_ is declared after trace_, so the trace it is given already exists when it is built.
memory_assembly::memory_assembly(control_text& text) : text_(text), reading_(cleared_load_area(text), trace_) {}

control_read_trace memory_assembly::finish(prm_record& record) {
    const std::size_t count = reading_.finish();
    trace_.origin.assign(count, 0);
    normalise_control_text(text_, count, trace_.origin);

    record.fill(0, prm_size, 0);
    // Lookups are observed only while the stages run, and observation ends before the trace is
    // moved out.
    text_.observe(&trace_.lookups);
    for (const parse_stage& stage : parse_stages)
        if (stage.run != directory_creation_stage) stage.run(text_, record);
    text_.observe(nullptr);
    return std::move(trace_);
}

control_read_trace assemble_in_memory(std::span<const char> file, control_text& text, prm_record& record) {
    memory_assembly assembly(text);
    assembly.take(file);
    return assembly.finish(record);
}
