#include <array>
#include <cstdint>

#include "assembler/parse_pass.h"
#include "assembler/working_blocks.h"
#include "record/options_block.h"

// Record bytes 0-3 are cleared; the options block starts from its built-in
// default here, the first stage that fills it, and receives the fixed
// serial-port table (I/O base, then interrupt line, for ports 1 to 8).
void port_table_stage() {
    constexpr std::array<std::uint8_t, 4> cleared{};
    copy_into_record(0, cleared);

    options_block_reset();
    std::uint16_t offset = serial_port_table_offset;
    for (const serial_port_entry& port : serial_port_table) {
        options_put_word(offset, port.io_base);
        options_put_word(static_cast<std::uint16_t>(offset + 2), port.irq);
        offset = static_cast<std::uint16_t>(offset + 4);
    }
}
