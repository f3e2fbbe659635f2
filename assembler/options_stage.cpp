// The options block: its built-in default and the serial-port table (the
// port-table stage), then the values the control text gives (the options
// stage). The IEMSI stage, between the two, stores the request word.
#include <cstdint>

#include "assembler/field_reader.h"
#include "assembler/parse_pass.h"
#include "record/options_block.h"

// Record bytes 0-3 are cleared; the options block starts from its built-in
// default here, the first stage that fills it, and receives the fixed
// serial-port table (I/O base, then interrupt line, for ports 1 to 8).
void port_table_stage(const control_text&, prm_record& record) {
    record.fill(0, 4, 0);
    record.put_bytes(options_base, options_default);
    std::uint16_t offset = serial_port_table_offset;
    for (const serial_port_entry& port : serial_port_table) {
        record.put_word(offset, port.io_base);
        record.put_word(offset + 2u, port.irq);
        offset = static_cast<std::uint16_t>(offset + 4);
    }
}

// Colours, presence flags, screen blanking, scroll-back size, port, baud,
// lock-baud, the file names and the phone list, the key reference, in this
// order. Presence flags are found anywhere in the control text (also inside
// a value) and only ever set.
void options_stage(const control_text& text, prm_record& record) {
    for (const field_row* row : options_stage_order) {
        // The fixed file names go in right before the phone list's name.
        if (row->reading == cfgc_reading::line_file_name)
            for (const fixed_text& name : fixed_file_names) record.store_text(name.offset, name.text, name.width);
        read_field(text, record, *row);
    }
}
