/*
 * Writes the prologue block, then walks each section of ctl_sections in order and, within each
 * section, each part's comment block before that part's rows. control_file_bytes runs the same
 * walk into an in-memory output and copies the gathered bytes into a string.
 */
#include "disassembler/control_file_writer.h"

#include "disassembler/ctl_emitter.h"

void write_section(const prm_record& record, ctl_output& out, const ctl_section& section) {
    for (const ctl_part& part : section.parts) {
        if (!part.block.empty()) write_block(out, part.block);
        write_field_lines(out, record, part.rows);
    }
}

void write_control_file(const prm_record& record, ctl_output& out) {
    write_block(out, ctl_prologue);
    for (const ctl_section& section : ctl_sections()) write_section(record, out, section);
}

std::string control_file_bytes(const prm_record& record) {
    ctl_output out = ctl_in_memory();
    // Reserving 8192 bytes only saves regrowth up to that size; a longer file still grows pending
    // as it goes.
    out.pending.reserve(2 * ctl_write_size);
    write_control_file(record, out);
    return std::string(out.pending.begin(), out.pending.end());
}
